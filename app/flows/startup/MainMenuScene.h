#pragma once

// "Scene_MainMenu": the loading panel of the start-up check, its error pop-up and update prompt.
void registerMainMenuScene();
