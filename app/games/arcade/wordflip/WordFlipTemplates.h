#pragma once

// WordFlip's screens ("FlipGame2D_Mobile", "WordFlipGame_Mobile" with its six poles), the poles'
// turning animations and the card of the card form.
void registerWordFlipTemplates();
