// The table of every sound the app plays: the app's own clips (made at build time into assets/Audio)
// and the content's, each with the test that hears it where the learner hears it, or, where none does
// yet, what is still to be listened to. A clip added to the assets without a row fails here.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"

namespace {

struct SoundRow {
    const char* sound;    // the resource path of an app clip, or what the content plays
    const char* checkedBy;  // the test that listens for it where the learner would hear it; empty where none does yet
};

constexpr SoundRow kAppSounds[] = {
    {"Audio/Games/GameStart", "GameSoundsTest.PlayGivesTheStartSoundAndTheMusicLoopsOneAfterTheOther"},
    {"Audio/Games/GameBG1", "GameSoundsTest.PlayGivesTheStartSoundAndTheMusicLoopsOneAfterTheOther"},
    {"Audio/Games/GameBG2", "GameSoundsTest.PlayGivesTheStartSoundAndTheMusicLoopsOneAfterTheOther"},
    {"Audio/Games/GameCorrect", "GameSoundsTest.ARightAndAWrongTapSoundTheirOwnEffects"},
    {"Audio/Games/Incorrect", "GameSoundsTest.ARightAndAWrongTapSoundTheirOwnEffects"},
    {"Audio/Games/Pause", "GameSoundsTest.PauseSilencesEffectsAndMusicAndResumeBringsTheMusicBack"},
    {"Audio/Games/OnResults", "GameSoundsTest.TheResultsSoundPlaysAndNothingIsHeardOnceTheSceneHasGone"},
    {"Audio/Games/InCorrect", ""},
    {"Audio/Games/ScoreIncrease", ""},
    {"Audio/Games/WordTap/WordTapHand", ""},
    {"Audio/Games/WordSearch/TileMove", ""},
    {"Audio/Games/WordSearch/TileReveal", ""},
    {"Audio/Games/WordSearch/Reveal", ""},
    {"Audio/Games/Balloon/BalloonPop", ""},
    {"Audio/Games/Basketball/basketball_01", ""},
    {"Audio/Games/Basketball/basketball_02", ""},
    {"Audio/Games/Devozu/quakeRockDestroyed", ""},
    {"Audio/Games/Divez/BubbleSound", ""},
    {"Audio/Games/Domino/dominoSound", ""},
    {"Audio/Games/DuvodUvada/CorrectNut", ""},
    {"Audio/Games/DuvodUvada/IncorrectNut", ""},
    {"Audio/Games/Plane/PlaneHum", ""},
    {"Audio/Games/Plane/planeSound", ""},
    {"Audio/Games/Racer/BlowUp", ""},
    {"Audio/Games/Rocky/Boom", ""},
    {"Audio/Games/Rozezuz/Ricochet", ""},
    {"Audio/Games/Rozezuz/TinHit", ""},
    {"Audio/Games/Sparky/eleBadSpark", ""},
    {"Audio/Games/Sparky/elePlug", ""},
    {"Audio/Games/Vururazi/SpaceShipLOW", ""},
    {"Audio/Lesson/Motivation0", "LessonSoundsTest.TheFanfaresAndTheResultsChimeSoundAndTheLessonLeavesNoSound"},
    {"Audio/Lesson/Motivation1", "LessonSoundsTest.TheFanfaresAndTheResultsChimeSoundAndTheLessonLeavesNoSound"},
    {"Audio/Lesson/Motivation2", "LessonSoundsTest.TheFanfaresAndTheResultsChimeSoundAndTheLessonLeavesNoSound"},
    {"Audio/Lesson/Motivation3", "LessonSoundsTest.TheFanfaresAndTheResultsChimeSoundAndTheLessonLeavesNoSound"},
    {"Audio/UI/KeyboardClick", ""},
};

// Sounds of the content and of the lesson scene's own chimes, which are not asset files.
constexpr SoundRow kOtherSounds[] = {
    {"the word on the lesson's new-word card", "LessonSoundsTest.TheNewWordCardSaysItsWordAndATappedAnswerSoundsItsVerdict"},
    {"the word after a right answer", "LessonSoundsTest.TheNewWordCardSaysItsWordAndATappedAnswerSoundsItsVerdict"},
    {"the lesson's right-answer chime", "LessonSoundsTest.TheNewWordCardSaysItsWordAndATappedAnswerSoundsItsVerdict"},
    {"the lesson's wrong-answer chime", "LessonSoundsTest.AWrongTapSoundsTheIncorrectChimeAndNotTheWord"},
    {"the lesson's results chime", "LessonSoundsTest.TheFanfaresAndTheResultsChimeSoundAndTheLessonLeavesNoSound"},
    {"the word on the journey's cards", ""},
    {"each challenge's audio button and opening audio", ""},
    {"the listening passage, its pause and resume in the assessment", ""},
    {"the assessment's answer sounds", ""},
    {"the object scan's spoken word", ""},
};

TEST(SoundTable, EveryClipTheAppMakesHasARowAndEveryRowsClipLoads) {
    engine::testing::Harness harness;
    std::set<std::string> rows;
    for (const auto& row : kAppSounds) {
        EXPECT_TRUE(rows.insert(row.sound).second) << row.sound << " has two rows";
        auto clip = engine::Resources::load<engine::AudioClip>(row.sound);
        ASSERT_NE(clip, nullptr) << row.sound;
        EXPECT_GT(clip->length(), 0.0f) << row.sound;
    }
    const auto audio = std::filesystem::path(QUORVIA_SOURCE_DIR) / "assets" / "Audio";
    ASSERT_TRUE(std::filesystem::is_directory(audio));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(audio)) {
        if (!entry.is_regular_file()) continue;
        auto path = std::filesystem::relative(entry.path(), audio.parent_path()).replace_extension("").generic_string();
        EXPECT_TRUE(rows.count(path)) << path << " is played by the app but has no row in the sound table";
    }
}

// Where the table names a test, that test must exist, so a renamed or removed one is seen.
TEST(SoundTable, EveryTestTheTableNamesIsOneOfTheSuite) {
    std::set<std::string> tests;
    const auto* unit = ::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit->total_test_suite_count(); ++s) {
        const auto* suite = unit->GetTestSuite(s);
        for (int t = 0; t < suite->total_test_count(); ++t) {
            tests.insert(std::string(suite->name()) + "." + suite->GetTestInfo(t)->name());
        }
    }
    std::vector<SoundRow> all(std::begin(kAppSounds), std::end(kAppSounds));
    all.insert(all.end(), std::begin(kOtherSounds), std::end(kOtherSounds));
    for (const auto& row : all) {
        if (*row.checkedBy) EXPECT_TRUE(tests.count(row.checkedBy)) << row.sound << ": no test " << row.checkedBy;
    }
}

}  // namespace
