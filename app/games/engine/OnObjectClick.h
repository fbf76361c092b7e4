#pragma once
// On a button: each tap sends ITouchEvent with the button's object on "GameEngineEvents", 0.1 s later.

#include "engine/core/Component.h"

class OnObjectClick : public engine::Component {
public:
    void Start() override;
    void onTouch();

private:
    engine::Step _send();
};
