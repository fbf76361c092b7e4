#pragma once

// Registers every scene builder and template builder of the app with the engine.
void registerAppScenes();
