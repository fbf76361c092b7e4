// The journey's screens with the Spanish app text of the sample pack: every label of the category
// list, a category, a lesson's choices, its word cards and the locked games notice holds its text
// within its box.

#include <gtest/gtest.h>

#include "app/flows/journey/LessonFeaturesComponent.h"
#include "engine/ui/Selectable.h"
#include "tests/app/TextFitCheck.h"
#include "tests/app/flows/journey/JourneyFlowFixture.h"

namespace journeytest {
namespace {

class JourneyScreensInSpanish : public JourneyFlowTest {
protected:
    void expectCanvasHoldsItsTexts(const char* name) {
        harness->stepSeconds(1.0);
        SCOPED_TRACE(name);
        // Passed over, as they run over in English too: a category tile's description (the content's
        // own text) has room for one line, the games entry's body for two lines only on some screens.
        testsupport::expectEveryLabelFits(model().uiCanvasObject().get(),
                                          {"Lesson Button(Clone)/Description", "GameZone/Body"});
    }
};

TEST_F(JourneyScreensInSpanish, EveryScreenHoldsItsTexts) {
    ASSERT_TRUE(testsupport::useSamplePackText("SPA"));
    loadJourney();
    expectCanvasHoldsItsTexts("categories");
    openCategory("Nourriture et boissons");
    expectCanvasHoldsItsTexts("lessons");
    // The games stay locked until two lessons are done.
    press(model().gameZoneButton->getComponent<engine::Button>());
    expectCanvasHoldsItsTexts("games locked");
    // The notice speaks the learner's language, its header too.
    auto* lock = model().lockedChallengePopUp->getComponent<PopUpDialogControllerStandard>();
    EXPECT_EQ(lock->uiHeaderText->text(), "Bloqueada");
    EXPECT_EQ(lock->uiBodyText->text(), "Completa dos lecciones para desbloquear los juegos de palabras.");
    lock->onOK();
    openLesson(0);
    expectCanvasHoldsItsTexts("lesson choices");
    press(model().lessonFeatureSelectPanel()->flashCardsButton.get());
    ASSERT_TRUE(driveUntil([&] { return state() == States::LearnWords; }));
    expectCanvasHoldsItsTexts("word cards");
}

}  // namespace
}  // namespace journeytest
