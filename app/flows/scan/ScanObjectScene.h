#pragma once

// "Scene_ScanObject": the camera behind the crop frame, the shutter, the analysing panel, the
// results sheet, the scan-language lists and the scan's pop-ups.
void registerScanObjectScene();
