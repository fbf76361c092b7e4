/*
 * Request answers on the spot if the permission is held; otherwise it leaves the callback and
 * permission name for OnApplicationFocus, which reads the result.
 */
#include "app/services/AndroidPermissionGranter.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Permissions.h"

void AndroidPermissionGranter::Request(const std::string& permissionType, Del callback) {
    permissionType_ = permissionType;
    callback_ = std::move(callback);
    auto& permissions = engine::platform::Permissions::current();
    if (permissions.hasPermission(permissionType_)) {
        wasUsed_ = true;
        if (callback_) callback_(true);
        engine::destroy(this);
        return;
    }
    // The answer is read when the focus comes back.
    permissions.request(permissionType_, nullptr);
}

void AndroidPermissionGranter::OnApplicationFocus(bool hasFocus) {
    // Set before the callback runs, this flag keeps a later focus event from answering twice.
    if (wasUsed_) {
        engine::destroy(this);
        return;
    }
    // Losing focus is no answer, and an empty name means nothing was requested.
    if (!hasFocus || permissionType_.empty()) return;
    wasUsed_ = true;
    if (callback_) callback_(engine::platform::Permissions::current().hasPermission(permissionType_));
    engine::destroy(this);
}
