/*
 * Starts the language and user data sessions before it loads the scene, steps the harness three
 * times and reports success only if the flow component can then be found. The other helpers look
 * that component up anew on each call and errorBody uses it unchecked, so a test needs a
 * successful openLogin first.
 */
#pragma once
// The login scene against the local server: opening it with the stored data, and reading its flow
// component and error dialog.

#include <string>

#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/startup/FSMLoginComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "tests/app/flows/startup/StartupFlowFixture.h"

namespace startuptest {

class LoginSceneTest : public StartupFlowTest {
protected:
    bool openLogin() {
        LanguageDataManager::instance().startSession();
        UserDataManager::instance().startSession();
        if (!harness->loadScene("Scene_Login")) return false;
        harness->step(3);
        return flow() != nullptr;
    }

    static FSMLoginComponent* flow() { return engine::GameObject::findObjectOfType<FSMLoginComponent>(); }
    static bool active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    static std::string errorBody() {
        auto* popUp = flow()->errorDialog->getComponentInChildren<PopUpDialogControllerStandard>(true);
        return popUp && popUp->uiBodyText ? popUp->uiBodyText->text() : "<none>";
    }
    bool driveUntilErrorShown() {
        return driveUntil([] { return flow() && active(flow()->errorDialog); });
    }
};

}  // namespace startuptest
