/*
 * Applies the launch options, then hooks permission answers into the input phase of the frame.
 * Options left empty change nothing, so the default data folder and credential store stay in
 * force.
 */
#include "engine/platform/DeviceServices.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileCredentialStore.h"
#include "engine/platform/Permissions.h"

namespace engine::platform {

void startDeviceServices(const LaunchOptions& options) {
    if (!options.dataDir.empty()) DataFolder::setOverride(options.dataDir);
    if (!options.devCredentialsFile.empty()) {
        CredentialStore::setCurrent(std::make_shared<FileCredentialStore>(options.devCredentialsFile));
    }
    hookPermissionAnswers();
}

void hookPermissionAnswers() {
    Runtime::instance().addHook(Phase::Input, "permissions", [] {
        Permissions& permissions = Permissions::current();
        if (!permissions.hasPending()) return;
        Runtime& rt = Runtime::instance();
        rt.broadcastFocus(false);
        // Delivered between the two broadcasts, so code that looks at its permissions on regaining
        // focus already finds the answer.
        permissions.deliverPending();
        rt.broadcastFocus(true);
    }, [] { return Permissions::current().hasPending(); });
}

}  // namespace engine::platform
