#include "app/scenes.h"

#include "engine/core/Scene.h"

// Every scene and template of the app, by name and resource path.
void registerAppScenes() {}
