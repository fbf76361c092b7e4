#pragma once
// Balloons' templates: the canvas screen, the scene with its walls and entry edge, the balloon and
// its pivot, the two bursts and the skyline.

void registerBalloonsTemplates();
