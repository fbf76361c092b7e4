#pragma once

// WordSpin's screen, wheel segment and ball.
void registerWordSpinTemplates();
