#pragma once
// The actions of the profile scene's settings panel, which also work on the settings screen: the
// classroom code, "My Languages" and downloading the languages again, each leaving through
// whichever of the two screens the scene has.

#include <memory>

#include "engine/core/Component.h"

class JoinClassComponent;
class JoinClassSuccessComponent;
struct ClassJoinedDataModel;

class SettingsActions : public engine::Component {
public:
    engine::Ref<JoinClassComponent> joinClassPanel;
    engine::Ref<JoinClassSuccessComponent> joinClassSuccessPanel;

    void AddClassroomCode();
    void HideClassroomPanel();
    void GoToMyLanguages();
    void RedownloadLanguages();
    void JoinClassResponse(const std::shared_ptr<ClassJoinedDataModel>& response);

private:
    void _restart();
};
