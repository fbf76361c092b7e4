#pragma once
// The base of the panels that receive a challenge's option objects.

#include "app/framework/BaseBehaviour.h"

class BaseLessonChallengeOptionPanelComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    // Narrows the panel to 5 % margins on either side.
    virtual void resetMargins();
};
