#pragma once
// The motivation pop-up's template and its supporting pictures' templates.

void registerMotivationTemplates();
