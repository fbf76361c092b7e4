#pragma once

// "Scene_GameSettings", where the app starts: the settings component, set up from the launch options.
void registerGameSettingsScene();
