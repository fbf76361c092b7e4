// A lesson played through with the Spanish app text of the sample pack: every label of its word
// cards, each of its challenges, the quit question and the results holds its text within its box.

#include <gtest/gtest.h>

#include <set>

#include "engine/input/KeyCode.h"
#include "tests/app/TextFitCheck.h"
#include "tests/app/flows/lesson/LessonFlowFixture.h"

namespace lessontest {
namespace {

class LessonScreensInSpanish : public LessonFlowTest {
protected:
    void expectCanvasHoldsItsTexts(const std::string& name) {
        SCOPED_TRACE(name);
        testsupport::expectEveryLabelFits(harness->find("Canvas"));
    }
};

TEST_F(LessonScreensInSpanish, CardsChallengesQuitQuestionAndResultsHoldTheirTexts) {
    ASSERT_TRUE(testsupport::useSamplePackText("SPA"));
    loadLesson();
    ASSERT_TRUE(stepUntil([] { return state() == FSMLessonStates::PreChallenge; }));
    harness->step(30);
    expectCanvasHoldsItsTexts("word card");
    harness->pressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(model().quitPopUp->gameObject()->activeSelf());
    expectCanvasHoldsItsTexts("quit question");
    model().quitPopUp->gameObject()->setActive(false);

    // Each challenge once it has settled on the screen, 30 frames after it came.
    std::set<std::string> checked;
    const BaseLessonChallengeComponent* shown = nullptr;
    int32_t frames = 0;
    playLesson([&] {
        frames = challenge() == shown ? frames + 1 : 0;
        shown = challenge();
        if (shown && frames == 30 && checked.insert(model().selectedChallengeID).second) {
            expectCanvasHoldsItsTexts(model().selectedChallengeID);
        }
        return false;
    }, nullptr, 40);
    ASSERT_EQ(state(), FSMLessonStates::Results);
    EXPECT_GE(checked.size(), 4u);
    harness->step(30);
    expectCanvasHoldsItsTexts("results");
}

}  // namespace
}  // namespace lessontest
