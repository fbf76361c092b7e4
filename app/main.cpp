// Quorvia: the app's entry point.

#include <cstdio>
#include <string>

#include "app/challenges/CloudSpeechRestClient.h"
#include "app/scenes.h"
#include "engine/core/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/render/Graphics.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = engine::LaunchOptions::parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "quorvia: %s\n%s\n", error.c_str(), engine::LaunchOptions::usage());
        return 2;
    }
    engine::platform::startDeviceServices(*options);
    // Speech recognition is offered only when its address and key are in the environment.
    if (auto speech = CloudSpeechRestClient::fromEnvironment()) engine::platform::CloudSpeechClient::setCurrent(speech);
    // Every frame is drawn (and written to --screenshots), whether or not the scene has a canvas yet.
    engine::Graphics::ensureRegistered();
    registerAppScenes();
    return engine::Application::run(*options, "Scene_GameSettings");
}
