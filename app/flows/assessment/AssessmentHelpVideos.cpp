/*
 * Finds a help video among the app's resources and starts it full screen, or logs an error and
 * returns false.
 */
#include "app/flows/assessment/AssessmentHelpVideos.h"

#include <filesystem>

#include "app/data/UserDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/video/FullScreenMovie.h"

namespace assessment_help {

bool playHelpVideo(const std::string& fileName) {
    const std::filesystem::path name(fileName);
    // "intro.mp4" is looked up as "Video/intro" with the extension ".mp4"; a folder in the name is
    // dropped, as stem() keeps the last part only.
    const auto file = engine::Resources::findFile("Video/" + name.stem().string(), {name.extension().string()});
    if (!file) {
        engine::Debug::logError("Missing help video " + fileName);
        return false;
    }
    engine::FullScreenMovie::play("file://" + file->string(), UserDataManager::instance().getVideoBGColour().toColor(),
                                  engine::FullScreenMovieControlMode::CancelOnInput);
    return true;
}

}  // namespace assessment_help
