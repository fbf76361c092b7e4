#pragma once
// Vevad's templates: the canvas screen, the scene, the dominoes, the top and bottom pieces, the
// strip and the domino sound.

void registerVevadTemplates();
