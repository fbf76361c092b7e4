#pragma once
// Starts the device services for a launch: the data folder, the credential store, and the
// permission answers that arrive when the app regains focus.

#include "engine/core/Application.h"

namespace engine::platform {

void startDeviceServices(const LaunchOptions& options);

// Hooks the permission answers into the frame: a pending request takes the focus away and gives it
// back, as the system's permission dialog does, and the answer arrives with the focus.
void hookPermissionAnswers();

}  // namespace engine::platform
