#pragma once
// The app's version, sent with app-server requests and analytics and kept beside the user file.

#include <string>

#include "engine/json/Record.h"

struct BundleVersionDataModel {
    std::string bundleVersion = "6.10.5";
    QUORVIA_JSON_FIELDS(BundleVersionDataModel, bundleVersion)
};
