#pragma once
// Asks for one runtime permission ("android.permission.RECORD_AUDIO", "android.permission.CAMERA",
// "android.permission.READ_EXTERNAL_STORAGE") and answers once: at once when it was granted
// earlier, else when the app regains focus after the system's dialog. It removes itself after
// answering.

#include <functional>
#include <string>

#include "engine/core/Component.h"

class AndroidPermissionGranter : public engine::Component {
public:
    using Del = std::function<void(bool granted)>;

    Del callback_;
    std::string permissionType_;
    bool wasUsed_ = false;

    void Request(const std::string& permissionType, Del callback);

    void OnApplicationFocus(bool hasFocus) override;
};
