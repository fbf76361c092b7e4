// The table of every sound the app plays: the app's own clips (made at build time into assets/Audio)
// and the content's, each with the test that hears it where the learner hears it. A clip added to the
// assets without a row fails here, and so does a row that no test listens to.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"

namespace {

// Both fields point at string literals, so rows can be constexpr and copying one copies two
// pointers. The tests read `sound` in two ways: in kAppSounds it is a path that must load, while
// in kOtherSounds it is plain wording that only shows up in a failure message.
struct SoundRow {
    const char* sound;    // the resource path of an app clip, or what the content plays
    // The full GoogleTest name, suite and test joined by a dot. A parameterised test carries its
    // instantiation prefix in front of the suite and its index after the test, as in
    // "Effects/PlaneSoundsTest." followed by the test name and "/1".
    const char* checkedBy;  // the test that listens for it where the learner would hear it
};

// Each path starts at "Audio/", uses forward slashes and has no extension, because the folder walk
// below builds its paths in that form and compares them exactly. Case counts too: "Incorrect" and
// "InCorrect" are two rows. Many rows may name the same test, but a sound may stand here only
// once.
constexpr SoundRow kAppSounds[] = {
    {"Audio/Games/GameStart", "GameSoundsTest.PlayGivesTheStartSoundAndTheMusicLoopsOneAfterTheOther"},
    {"Audio/Games/GameBG1", "GameSoundsTest.PlayGivesTheStartSoundAndTheMusicLoopsOneAfterTheOther"},
    {"Audio/Games/GameBG2", "GameSoundsTest.PlayGivesTheStartSoundAndTheMusicLoopsOneAfterTheOther"},
    {"Audio/Games/GameCorrect", "GameSoundsTest.ARightAndAWrongTapSoundTheirOwnEffects"},
    {"Audio/Games/Incorrect", "GameSoundsTest.ARightAndAWrongTapSoundTheirOwnEffects"},
    {"Audio/Games/Pause", "GameSoundsTest.PauseSilencesEffectsAndMusicAndResumeBringsTheMusicBack"},
    {"Audio/Games/OnResults", "GameSoundsTest.TheResultsSoundPlaysAndNothingIsHeardOnceTheSceneHasGone"},
    {"Audio/Games/InCorrect", "Effects/VururaziSoundsTest.TheSaucerHumsButNotUnderThePauseAndAWrongCrateSoundsWrong/1"},
    {"Audio/Games/ScoreIncrease", "WordSearchSoundsTest.EachTileTheDragTakesTicksThenTheWordSoundsRightAndTheScoreCountsUp"},
    {"Audio/Games/WordTap/WordTapHand", "GameSoundsTest.EachCardThatComesUpSoundsTheHand"},
    {"Audio/Games/WordSearch/TileMove", "WordSearchSoundsTest.EachTileTheDragTakesTicksThenTheWordSoundsRightAndTheScoreCountsUp"},
    {"Audio/Games/WordSearch/TileReveal", "WordSearchSoundsTest.ASkipRevealsTheWordTileByTileWithASoundForEach"},
    {"Audio/Games/WordSearch/Reveal", "WordSearchSoundsTest.TheAnswerIsRevealedWithItsSoundOnce"},
    {"Audio/Games/Balloon/BalloonPop", "Effects/BalloonsSoundsTest.AMatchedPairPopsAndAMismatchSoundsWrong/1"},
    {"Audio/Games/Basketball/basketball_01", "Effects/BasketballSoundsTest.ABallOnTheRimBouncesWithItsSound/1"},
    {"Audio/Games/Basketball/basketball_02", "Effects/BasketballSoundsTest.ABallOnTheRimBouncesWithItsSound/1"},
    {"Audio/Games/Devozu/quakeRockDestroyed", "Effects/DevozuSoundsTest.TheTappedIntruderCrumblesWithItsSoundOnlyWithEffectsOn/1"},
    {"Audio/Games/Divez/BubbleSound", "Effects/DivezSoundsTest.TheBubblesLoopButNotUnderThePauseNorAfterTheRound/1"},
    {"Audio/Games/Domino/dominoSound", "Taps/VevadSoundsTest.TheTappedDominoClicksAndSoundsItsVerdict/0"},
    {"Audio/Games/DuvodUvada/CorrectNut", "Effects/DuvodUvadaSoundsTest.AWrongAndARightNutSoundTheirOwnCrackOnlyWithEffectsOn/1"},
    {"Audio/Games/DuvodUvada/IncorrectNut", "Effects/DuvodUvadaSoundsTest.AWrongAndARightNutSoundTheirOwnCrackOnlyWithEffectsOn/1"},
    {"Audio/Games/Plane/PlaneHum", "Effects/PlaneSoundsTest.TheSkyHumsButNotUnderThePauseAndEachPlaneFliesInWithItsSound/1"},
    {"Audio/Games/Plane/planeSound", "Effects/PlaneSoundsTest.TheSkyHumsButNotUnderThePauseAndEachPlaneFliesInWithItsSound/1"},
    {"Audio/Games/Racer/BlowUp", "Effects/RacerSoundsTest.ACrashBlowsTheCarUpWithItsSoundOnce/1"},
    {"Audio/Games/Rocky/Boom", "RockyGameTest.TheOtherRocksBurstSilentlyUnderTheRightAnswer"},
    {"Audio/Games/Rozezuz/Ricochet", "Effects/RozezuzSoundsTest.EveryShotRingsAMissSoundsWrongAndAHitRingsTheTin/1"},
    {"Audio/Games/Rozezuz/TinHit", "Effects/RozezuzSoundsTest.EveryShotRingsAMissSoundsWrongAndAHitRingsTheTin/1"},
    {"Audio/Games/Sparky/eleBadSpark", "Effects/SparkySoundsTest.AWrongConnectionSparksAndARightOnePlugsIn/1"},
    {"Audio/Games/Sparky/elePlug", "Effects/SparkySoundsTest.AWrongConnectionSparksAndARightOnePlugsIn/1"},
    {"Audio/Games/Vururazi/SpaceShipLOW", "Effects/VururaziSoundsTest.TheSaucerHumsButNotUnderThePauseAndAWrongCrateSoundsWrong/1"},
    {"Audio/Lesson/Motivation0", "LessonSoundsTest.TheFanfaresAndTheResultsChimeSoundAndTheLessonLeavesNoSound"},
    {"Audio/Lesson/Motivation1", "LessonSoundsTest.TheFanfaresAndTheResultsChimeSoundAndTheLessonLeavesNoSound"},
    {"Audio/Lesson/Motivation2", "LessonSoundsTest.TheFanfaresAndTheResultsChimeSoundAndTheLessonLeavesNoSound"},
    {"Audio/Lesson/Motivation3", "LessonSoundsTest.TheFanfaresAndTheResultsChimeSoundAndTheLessonLeavesNoSound"},
    {"Audio/UI/KeyboardClick", "Writing.EachTappedKeyClicksOnceAsItLands"},
};

// Sounds of the content and of the lesson scene's own chimes, which are not asset files.
constexpr SoundRow kOtherSounds[] = {
    {"the word on the lesson's new-word card", "LessonSoundsTest.TheNewWordCardSaysItsWordAndATappedAnswerSoundsItsVerdict"},
    {"the word after a right answer", "LessonSoundsTest.TheNewWordCardSaysItsWordAndATappedAnswerSoundsItsVerdict"},
    {"the lesson's right-answer chime", "LessonSoundsTest.TheNewWordCardSaysItsWordAndATappedAnswerSoundsItsVerdict"},
    {"the lesson's wrong-answer chime", "LessonSoundsTest.AWrongTapSoundsTheIncorrectChimeAndNotTheWord"},
    {"the lesson's results chime", "LessonSoundsTest.TheFanfaresAndTheResultsChimeSoundAndTheLessonLeavesNoSound"},
    {"the word on the journey's cards", "LearnWordsCarouselTest.TheAudioButtonSaysTheWordOfTheCardInFront"},
    {"the word of the listening challenge (CHALLENGE_5), as it opens and from its audio button",
     "Challenges/LessonChallengeAudioTest.TheWordIsHeardAsTheScreenOpensAndAgainForATapOnItsAudioButton/0"},
    {"the word of the picture listening challenge (CHALLENGE_14), as it opens and from its audio button",
     "Challenges/LessonChallengeAudioTest.TheWordIsHeardAsTheScreenOpensAndAgainForATapOnItsAudioButton/1"},
    {"the word of the listening challenge (CHALLENGE_16), as it opens and from its audio button",
     "Challenges/LessonChallengeAudioTest.TheWordIsHeardAsTheScreenOpensAndAgainForATapOnItsAudioButton/2"},
    {"the word of the writing challenge (CHALLENGE_18), as it opens and from its audio button",
     "Challenges/LessonChallengeAudioTest.TheWordIsHeardAsTheScreenOpensAndAgainForATapOnItsAudioButton/3"},
    {"the listening passage, its pause and resume in the assessment",
     "AssessmentFlowTest.ThePassageIsHeardInItsPlayerAndStopsAndGoesOnWithThePause"},
    {"the assessment's answer sounds (none: it does not judge aloud)", "AssessmentFlowTest.TappedAnswersSoundNoVerdict"},
    {"the object scan's spoken word", "ScanFlowTest.TheTranslationIsSaidAsItArrivesAndEachAudioButtonSaysItsWord"},
    {"the settings screen's music switch, in the game and after a restart",
     "Switches/GameSoundsSettingsTest.TheSwitchMutesOnlyWhatItNamesInTheGameAndAfterARestart/0"},
    {"the settings screen's sound-effects switch, in the game and after a restart",
     "Switches/GameSoundsSettingsTest.TheSwitchMutesOnlyWhatItNamesInTheGameAndAfterARestart/1"},
};

// Compares the table and the folder in both directions. The first loop goes from rows to clips and
// fills `rows`; the second goes from files to rows and only reads it, so the loops can't be
// swapped. A row whose clip is gone fails in the first, a file without a row in the second.
TEST(SoundTable, EveryClipTheAppMakesHasARowAndEveryRowsClipLoads) {
    engine::testing::Harness harness;
    std::set<std::string> rows;
    for (const auto& row : kAppSounds) {
        // insert() returns false in `second` when the path is already in the set, which is how a
        // repeated row shows. The set keeps its one entry, and the loop goes on to the other rows.
        EXPECT_TRUE(rows.insert(row.sound).second) << row.sound << " has two rows";
        auto clip = engine::Resources::load<engine::AudioClip>(row.sound);
        // An assertion, not an expectation, because the next line dereferences the clip. The first
        // clip that does not load therefore ends the test, and the folder is not walked in that
        // run.
        ASSERT_NE(clip, nullptr) << row.sound;
        // A clip can load and still hold no samples; with a length of zero there would be nothing
        // for the listening test to hear.
        EXPECT_GT(clip->length(), 0.0f) << row.sound;
    }
    const auto audio = std::filesystem::path(QUORVIA_SOURCE_DIR) / "assets" / "Audio";
    // Checked first because the directory iterator throws on a folder that does not exist; this
    // way the failure names the condition.
    ASSERT_TRUE(std::filesystem::is_directory(audio));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(audio)) {
        // The walk also yields the folders themselves, such as Games/Plane, which are not sounds.
        // Every regular file counts, whatever its extension, so a file of another kind put in this
        // tree needs a row as well.
        if (!entry.is_regular_file()) continue;
        // Taken relative to the parent of `audio`, so "Audio/" stays at the front as in the rows,
        // and generic_string() gives forward slashes on every platform. A file
        // assets/Audio/Games/Plane/PlaneHum.wav becomes "Audio/Games/Plane/PlaneHum". Two files
        // that differ only in extension come out as the same path and share a row.
        auto path = std::filesystem::relative(entry.path(), audio.parent_path()).replace_extension("").generic_string();
        // An expectation, so one run lists every file that still needs a row.
        EXPECT_TRUE(rows.count(path)) << path << " is played by the app but has no row in the sound table";
    }
}

// Every row names a test, and that test exists, so a renamed or removed one is seen.
TEST(SoundTable, EveryRowNamesATestOfTheSuite) {
    // Collects the names of all registered tests first, so each row below costs one lookup.
    std::set<std::string> tests;
    // The registry holds the tests linked into this executable, so the listening tests must be
    // built into the same program as this table. Parameterised tests are already expanded in it by
    // the time a test body runs.
    const auto* unit = ::testing::UnitTest::GetInstance();
    // The total counts include tests that are disabled or left out by a filter. Running this test
    // alone therefore still finds all the names; it checks that a test exists, not that it ran.
    for (int s = 0; s < unit->total_test_suite_count(); ++s) {
        const auto* suite = unit->GetTestSuite(s);
        for (int t = 0; t < suite->total_test_count(); ++t) {
            // For a parameterised test the registry's own names already carry the prefix and the
            // index: suite "Effects/PlaneSoundsTest" and a test name ending in "/1" give exactly
            // the form used in the rows.
            tests.insert(std::string(suite->name()) + "." + suite->GetTestInfo(t)->name());
        }
    }
    // The two tables are arrays of different lengths and so of different types; copying both into
    // one vector lets a single loop check them.
    std::vector<SoundRow> all(std::begin(kAppSounds), std::end(kAppSounds));
    all.insert(all.end(), std::begin(kOtherSounds), std::end(kOtherSounds));
    for (const auto& row : all) {
        // The match is exact, index included. If the Challenges instantiation shrank from four
        // parameters to three, the row ending in "/3" would fail while "/0" to "/2" were still
        // found. The index says nothing about which parameter it stands for, so reordering the
        // parameters means going through these rows by hand.
        EXPECT_TRUE(tests.count(row.checkedBy)) << row.sound << ": no test \"" << row.checkedBy << "\"";
    }
}

}  // namespace
