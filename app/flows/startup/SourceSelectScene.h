#pragma once

// "Scene_SourceSelect": the intro, then the slider of the update check, the language list and the
// welcome screen.
void registerSourceSelectScene();
