#pragma once

// StarWord's screens ("StarWordGame", "StarWordGame2D"), the tutorial panel, the falling objects,
// lasers, planets, the description letter and the ship's animations.
void registerStarWordTemplates();
