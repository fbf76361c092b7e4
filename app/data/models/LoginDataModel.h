#pragma once
// A scene component of the login screens that holds nothing.

#include "engine/core/Component.h"

class LoginDataModel : public engine::Component {
public:
    void Start() override {}
    void Update() override {}
};
