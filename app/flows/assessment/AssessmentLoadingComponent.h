#pragma once
// Three circles that grow and shrink half a second apart while the next question's media arrive.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class AssessmentLoadingComponent : public engine::Component {
public:
    engine::Ref<engine::GameObject> circle1;
    engine::Ref<engine::GameObject> circle2;
    engine::Ref<engine::GameObject> circle3;

    void startAnimation();
    void stopAnimation();

private:
    static void _pulse(engine::GameObject* circle);
};
