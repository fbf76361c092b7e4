/*
 * Checks which links Browser hands to its launcher and what it answers. The fixture installs a
 * launcher that records the arguments and reports success, so no real browser starts, and removes
 * it afterwards because it is static.
 */
#include "engine/platform/Browser.h"

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        Browser::setLauncherForTests([this](const std::vector<std::string>& argv) {
            launches.push_back(argv);
            return true;
        });
    }
    void TearDown() override { Browser::setLauncherForTests(nullptr); }

    std::vector<std::vector<std::string>> launches;
};

TEST_F(BrowserTest, OpensWebLinksAsOneArgument) {
    const std::string link = "https://example.org/page?a=1&b=$(reboot);rm'\"`id`";
    EXPECT_TRUE(Browser::openUrl(link));
    EXPECT_TRUE(Browser::openUrl("HTTP://example.org"));
    ASSERT_EQ(launches.size(), 2u);
    // The link holds shell characters and quotes, and must still arrive unchanged as one argument.
    EXPECT_EQ(launches[0], (std::vector<std::string>{"xdg-open", link}));
}

TEST_F(BrowserTest, RefusesEveryOtherScheme) {
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "ftp://example.org/f", "mailto:a@b.c",
                            "", "https://", "example.org", "https://exa mple.org", "https://a\nb", " https://a"}) {
        // The recording launcher would return true, so false can only come from the check on the
        // link itself.
        EXPECT_FALSE(Browser::openUrl(url)) << url;
    }
    EXPECT_TRUE(launches.empty());
}

TEST_F(BrowserTest, ReportsALauncherThatFails) {
    // Takes the place of the fixture's launcher, so an accepted link now fails at the launch.
    Browser::setLauncherForTests([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(Browser::openUrl("https://example.org"));
}

}  // namespace
}  // namespace engine::platform
