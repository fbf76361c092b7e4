#pragma once

// The builder of "Scene_GameEngine".
void registerGameEngineScene();
