// The lesson's quit question and its results screen in the app's own words, read from their labels.

#include "app/flows/lesson/ResultsAreaComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "engine/ui/Text.h"
#include "tests/app/flows/lesson/LessonFlowFixture.h"

namespace lessontest {
namespace {

// Brings the lesson to its quit question with the Escape key, or to its results by playing it
// through, then compares label texts with literal strings and saves a picture of the screen. The
// tables name the labels through the components that own them, not by their paths in the scene.
class LessonScreensWording : public LessonFlowTest {
protected:
    struct Shown {
        // Refers to the component's own field without copying it, so a table is good only while
        // that component lives.
        const engine::Ref<engine::Text>& label;
        const char* text;
    };
    // A missing label ends this table alone, and the calling test goes on; a wrong text is
    // reported and the next label is still compared.
    static void expectShown(std::initializer_list<Shown> table) {
        for (const auto& [label, text] : table) {
            ASSERT_TRUE(label) << text;
            EXPECT_EQ(label->text(), text);
        }
    }
    // Checks that the picture could be saved, not what it shows.
    void expectDrawn(const std::string& name) {
        harness->step();
        EXPECT_TRUE(harness->screenshot((root / ("lesson-" + name + ".png")).string())) << name;
    }
};

TEST_F(LessonScreensWording, TheQuitQuestion) {
    loadLesson();
    ASSERT_TRUE(stepUntil([] { return state() == FSMLessonStates::PreChallenge; }));
    harness->step(10);
    harness->pressKey(engine::KeyCode::Escape);
    auto& popUp = *model().quitPopUp;
    ASSERT_TRUE(popUp.gameObject()->activeSelf());
    expectShown({
        {popUp.uiHeaderText, "Quit?"},
        {popUp.uiBodyText, "If you quit now, your progress in this lesson will be lost.\n\nAre you sure you want to quit?"},
    });
    expectDrawn("quit");
}

TEST_F(LessonScreensWording, TheResultsScreen) {
    loadLesson();
    playLesson();
    ASSERT_EQ(state(), FSMLessonStates::Results);
    harness->step(5);
    const auto& results = *model().resultsAreaComponent;
    expectShown({
        {results.headerText, "Lesson Complete!"},
        {results.descriptorText, "Check out your report card below."},
        {results.scorePointsPrompt, "XP Awarded:"},
        {results.accuracyPromptText, "Accuracy:"},
        {results.strengthPromptText, "Strength:"},
        {results.wordsPromptText, "Words Learned:"},
    });
    expectDrawn("results");
}

}  // namespace
}  // namespace lessontest
