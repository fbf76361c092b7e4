#pragma once

// Racer's two screens ("Racer", "Racer2D"), its obstacles, cactus, crash sound, description letter
// and the car's intro animation.
void registerRacerTemplates();
