#pragma once

// WordMatch's screen, its 3D scene, card, camera and first-time screen.
void registerWordMatchTemplates();
