#include "app/scenes.h"

#include "app/services/GameSettingsScene.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "app/ui/TableViewComponent.h"
#include "engine/core/Scene.h"

// Every scene and template of the app, by name and resource path.
void registerAppScenes() {
    registerGameSettingsScene();
    engine::SceneManager::registerScene("Scene_SourceSelect", [] {});  // no flow until the start-up flows exist

    registerPopUpDialogTemplates();
    registerTableViewTemplates();
}
