#pragma once

// "Templates/GameEngine/Game-Intro", "Templates/GameEngine/Pause" and "Templates/GameEngine/Results".
void registerGameEngineTemplates();
