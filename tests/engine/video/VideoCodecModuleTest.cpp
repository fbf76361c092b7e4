// Loading the video codec module: the build's own loads; a missing or broken one is refused with the
// reason, and nothing is left half loaded.

#include <gtest/gtest.h>

#include <fstream>

#include "TestClip.h"
#include "engine/video/VideoCodecModule.h"

namespace engine::video {
namespace {

TEST(VideoCodecModule, TheBuildsModuleLoads) {
    const auto& module = VideoCodecModule::shared();
    ASSERT_NE(module.codecs(), nullptr) << module.error();
    EXPECT_EQ(module.codecs()->version, kCodecsVersion);
    EXPECT_TRUE(module.error().empty());
}

TEST(VideoCodecModule, RefusesWhatIsNotTheModule) {
    const auto garbled = testclip::folder() / "garbled.so";
    std::ofstream(garbled) << "not a shared object";
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {(testclip::folder() / "missing.so").string(), "The video module cannot be loaded: "},
        {garbled.string(), "The video module cannot be loaded: "},
        // A shared object that loads but offers no codecs.
        {"libm.so.6", "The file is not a video module: libm.so.6"},
    };
    for (const auto& c : cases) {
        const VideoCodecModule module(c.path);
        EXPECT_EQ(module.codecs(), nullptr) << c.path;
        EXPECT_EQ(module.error().rfind(c.reason, 0), 0u) << module.error();
    }
}

}  // namespace
}  // namespace engine::video
