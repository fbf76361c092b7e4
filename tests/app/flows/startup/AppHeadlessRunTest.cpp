// The app binary itself, headless, against the local server: with content stored by an earlier run
// it checks that content and moves on from the source-language scene to the login scene.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/data/LanguageDataManager.h"
#include "engine/json/Json.h"
#include "tests/app/flows/startup/StartupFlowFixture.h"

namespace startuptest {
namespace {

// The stream's state is not checked, so a file that cannot be opened gives an empty string instead
// of an error.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Works on its own copy of the text. The pattern must not be empty, because an empty one matches
// at every position and the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that itself contains the
    // pattern is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The app binary of the build that this test binary belongs to.
std::filesystem::path appBinary() {
    const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // With the test binary in /b/tests, this tries /b/tests/app/quorvia first and then
    // /b/app/quorvia. If neither exists, the empty path returned below makes the test skip.
    for (const auto& candidate : {exe / "app" / "quorvia", exe.parent_path() / "app" / "quorvia"}) {
        if (std::filesystem::exists(candidate)) return candidate;
    }
    return {};
}

std::filesystem::path repositoryRoot() {
    return std::filesystem::path(QUORVIA_SOURCE_DIR);
}

class AppHeadlessRun : public StartupFlowTest {};

TEST_F(AppHeadlessRun, StoredContentTakesTheAppOnToLogin) {
    const auto binary = appBinary();
    if (binary.empty()) GTEST_SKIP() << "the app binary is not built";
    const auto documents = repositoryRoot() / "server" / "content" / "documents";
    auto languages = engine::json::fromJson<std::shared_ptr<SourceLanguagesDataModel>>(readFile(documents / "sourcelanguages.json"));
    auto appText = engine::json::fromJson<std::shared_ptr<AppTextDataModel>>(readFile(documents / "apptext-ENG.json"));
    ASSERT_TRUE(languages.ok() && appText.ok());
    // Stored through the managers of this process before the app starts, because the app is a
    // separate process and shares only the data folder with it.
    LanguageDataManager::instance().setSourceLanguages(languages.value());
    LanguageDataManager::instance().setAppText(appText.value());

    std::string settings = readFile(repositoryRoot() / "assets" / "Settings" / "localGameSettings.json");
    settings = replaceAll(settings, "http://127.0.0.1:8765", server->baseAddress());
    // The quotes belong to the pattern, so only the complete value is exchanged and not a longer
    // one that begins the same way.
    settings = replaceAll(settings, "\"local_\"", std::string("\"") + prefix + "\"");
    const std::string settingsFile = dataFolder + "/settings.json";
    write(settingsFile, settings);

    // Single quotes keep paths with spaces in one piece. Standard error is joined to standard
    // output because popen reads only the latter, and the scene lines are searched for in the
    // joined text.
    const std::string command = "'" + binary.string() + "' --headless --frames 360 --data-dir '" + dataFolder +
                                "' --settings '" + settingsFile + "' --dev-credentials '" + dataFolder +
                                "/credentials.json' 2>&1";
    FILE* app = ::popen(command.c_str(), "r");
    ASSERT_NE(app, nullptr);
    std::string output;
    std::array<char, 4096> buffer{};
    while (size_t read = std::fread(buffer.data(), 1, buffer.size(), app)) output.append(buffer.data(), read);
    // The loop above has read to the end of the pipe, so the app cannot be stuck on a full one
    // here. pclose waits for the exit, and its status is 0 only for a normal end with exit code 0.
    const int status = ::pclose(app);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Loading scene Scene_SourceSelect"), std::string::npos) << output;
    EXPECT_NE(output.find("Loading scene Scene_Login"), std::string::npos) << output;
    EXPECT_EQ(requestsTo(content("checksourcelanguages")), 1u);
    EXPECT_EQ(requestsTo(content("checkapptext")), 1u);
}

}  // namespace
}  // namespace startuptest
