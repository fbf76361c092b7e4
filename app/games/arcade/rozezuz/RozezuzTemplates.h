#pragma once
// Rozezuz's templates: the canvas screen with the shown word, the shooting-gallery scene, the tin
// with its animations, the letter slot and its housing, the shot and the sounds.

void registerRozezuzTemplates();
