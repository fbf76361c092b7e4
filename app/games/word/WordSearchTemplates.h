#pragma once

// WordSearch's screen, its tiles and its how-to-play overlay.
void registerWordSearchTemplates();
