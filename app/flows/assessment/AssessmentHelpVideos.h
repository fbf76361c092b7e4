#pragma once
// The assessment's help videos (the practice zone's and the questions' tutorials) are assets of the
// app, made with it into Video/: played full screen from there by their file names.

#include <string>

namespace assessment_help {

// Plays the help video of that file name full screen; a touch cancels it. False, with an error in
// the log, when the app has no such video.
bool playHelpVideo(const std::string& fileName);

}  // namespace assessment_help
