// Every journey screen draws headless; the pictures are kept under $QUORVIA_SCREENSHOTS when set.

#include <algorithm>
#include <cstdlib>

#include "app/flows/journey/LessonFeaturesComponent.h"
#include "app/ui/MultiColumnVerticalLayout.h"
#include "tests/app/flows/journey/JourneyFlowFixture.h"

namespace journeytest {
namespace {

class JourneyScreensDraw : public JourneyFlowTest {
protected:
    void expectDrawn(const std::string& name) {
        harness->stepSeconds(1.0);
        const char* folder = std::getenv("QUORVIA_SCREENSHOTS");
        const std::string file = (folder ? std::string(folder) : dataFolder) + "/journey-" + name + ".png";
        ASSERT_TRUE(harness->screenshot(file)) << name;
        EXPECT_TRUE(exists(file));
    }
};

TEST_F(JourneyScreensDraw, EveryScreenOfTheJourney) {
    loadJourney();
    expectDrawn("categories");
    openCategory("Nourriture et boissons");
    expectDrawn("lessons");
    openLesson(0);
    expectDrawn("feature");
    press(model().lessonFeatureSelectPanel()->flashCardsButton.get());
    ASSERT_TRUE(driveUntil([&] { return state() == States::LearnWords; }));
    expectDrawn("cards");
}

TEST_F(JourneyScreensDraw, TheDownloadQuestionAndTheLoadingPanel) {
    forgetLessons("TRAVEL");
    loadJourney();
    for (auto* tile : tilesUnder(model().lessonContentEducation.get())) {
        if (tile->titleText->text() == "Les voyages") press(tile->button.get());
    }
    expectDrawn("download-question");
    server->faults().setNext(path(clienttest::Service::Content, "getwordsv49"), clienttest::Fault::stall());
    model().categoryOptionPopUp()->getComponent<PopUpDialogControllerOption>()->onOK();
    expectDrawn("download-loading");
}

}  // namespace
}  // namespace journeytest

namespace journeytest {
namespace {

class ProfessionalPresentation : public JourneyScreensDraw {};

TEST_F(ProfessionalPresentation, SecondaryStudentsSeePhotoTilesInTwoColumns) {
    auto& profile = UserDataManager::instance().userData()->userProfile;
    profile->isStudent = true;
    profile->appUI = "SECONDARY";
    loadJourney();
    harness->step(4);
    // The photo tiles were dealt into the columns of a visible multi-column layout.
    int32_t columns = 0;
    int32_t tiles = 0;
    for (auto* layout : engine::GameObject::findObjectsOfType<MultiColumnVerticalLayout>()) {
        if (!layout->gameObject()->activeInHierarchy()) continue;
        columns = std::max(columns, layout->Columns());
        tiles += static_cast<int32_t>(layout->gameObject()->getComponentsInChildren<LessonButton>().size());
    }
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(tiles, 3);
    EXPECT_TRUE(tilesUnder(model().lessonContentEducation.get()).empty());
    // Students see the filter bar.
    EXPECT_TRUE(model().generalFilterButton->transform()->parent()->gameObject()->activeInHierarchy());
    expectDrawn("categories-professional");
}

}  // namespace
}  // namespace journeytest
