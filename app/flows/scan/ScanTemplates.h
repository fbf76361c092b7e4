#pragma once
// The list items of the object-scan scene: the scan-language entry, the language-panel option and
// the simplify panel's word option.

void registerScanTemplates();
