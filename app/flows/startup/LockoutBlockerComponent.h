#pragma once
// The blocker shown when the learner's institution is suspended; its only way out is logging out.

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class LockoutBlockerComponent : public engine::Component {
public:
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> bodyText;
    engine::Ref<engine::Text> logOutText;

    // The school texts, or the workplace texts when `isSchool` is false.
    void showLockoutBlocker(bool isSchool);
    void onLogOut();
};
