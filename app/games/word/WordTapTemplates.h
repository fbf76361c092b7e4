#pragma once

// WordTap's screen, its 3D scene of cards, and the game scene's two 3D cameras.
void registerWordTapTemplates();
