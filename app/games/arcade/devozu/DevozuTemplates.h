#pragma once
// Devozu's templates: the canvas screen, the tower scene and the sound of a rock knocked out.

void registerDevozuTemplates();
