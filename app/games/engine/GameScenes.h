#pragma once

// "Scene_GameEngine" and the templates of the game engine and the word games.
void registerGameScenes();
