// Every journey screen draws headless with its tiles, pictures and buttons in their places; the
// pictures are kept under $QUORVIA_SCREENSHOTS when set.

#include <algorithm>
#include <cstdlib>

#include "app/flows/journey/LessonFeaturesComponent.h"
#include "app/ui/MultiColumnVerticalLayout.h"
#include "app/ui/PopUpDialogControllers.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/flows/journey/JourneyFlowFixture.h"

namespace journeytest {
namespace {

class JourneyScreensDraw : public JourneyFlowTest {
protected:
    // The screen as drawn; a blank or broken frame fails here.
    std::shared_ptr<engine::Texture> expectDrawn(const std::string& name) {
        harness->stepSeconds(1.0);
        const char* folder = std::getenv("QUORVIA_SCREENSHOTS");
        const std::string file = (folder ? std::string(folder) : dataFolder) + "/journey-" + name + ".png";
        EXPECT_TRUE(harness->screenshot(file)) << name;
        EXPECT_TRUE(testsupport::showsAScreen(file)) << name;
        auto picture = engine::Texture::loadFile(file);
        EXPECT_TRUE(picture) << name;
        return picture;
    }
    // The first tiles of a list show their titles, and their pictures where they have one.
    static void expectTiles(const engine::Texture& picture, engine::Transform* list, size_t count, bool withPictures) {
        const auto tiles = tilesUnder(list);
        ASSERT_GE(tiles.size(), count);
        for (size_t i = 0; i < count; ++i) {
            EXPECT_FALSE(tiles[i]->titleText->text().empty());
            EXPECT_TRUE(testsupport::showsInk(picture, tiles[i]->titleText->rectTransform())) << i;
            if (withPictures) {
                ASSERT_TRUE(tiles[i]->iconImage);
                EXPECT_TRUE(testsupport::showsInk(picture, tiles[i]->iconImage->rectTransform(), 0.2f))
                    << tiles[i]->titleText->text();
            }
        }
    }
    // A button whose label is drawn where it stands.
    static void expectButton(const engine::Texture& picture, const engine::Button* button) {
        ASSERT_NE(button, nullptr);
        auto* label = button->gameObject()->getComponentInChildren<engine::Text>();
        ASSERT_NE(label, nullptr) << button->gameObject()->name;
        EXPECT_FALSE(label->text().empty()) << button->gameObject()->name;
        EXPECT_TRUE(testsupport::showsInk(picture, label->rectTransform())) << button->gameObject()->name;
    }
};

TEST_F(JourneyScreensDraw, EveryScreenOfTheJourney) {
    loadJourney();
    auto picture = expectDrawn("categories");
    ASSERT_TRUE(picture);
    expectTiles(*picture, model().lessonContentEducation.get(), 2, true);
    openCategory("Nourriture et boissons");
    // A mouse resting on a lesson tile leaves it white on the page.
    harness->stepSeconds(1.0);
    const auto lessonTiles = tilesUnder(model().lessonSelectContents.get());
    ASSERT_FALSE(lessonTiles.empty());
    const engine::Rect tile = engine::UiSystem::screenBounds(lessonTiles[0]->rectTransform());
    engine::Input::injectPointerMove({tile.x + tile.width * 0.9f, tile.y + tile.height * 0.5f});
    picture = expectDrawn("lessons");
    expectTiles(*picture, model().lessonSelectContents.get(), 2, false);
    const engine::Color card = picture->getPixel(static_cast<int32_t>(tile.x + tile.width * 0.9f),
                                                 static_cast<int32_t>(tile.y + tile.height * 0.2f));
    EXPECT_TRUE(testsupport::near(card, engine::Color::white(), 0.01f))
        << card.r << ", " << card.g << ", " << card.b << ": the hovered tile blends into the page";
    openLesson(0);
    picture = expectDrawn("feature");
    expectButton(*picture, model().lessonFeatureSelectPanel()->lessonButton.get());
    expectButton(*picture, model().lessonFeatureSelectPanel()->flashCardsButton.get());
    press(model().lessonFeatureSelectPanel()->flashCardsButton.get());
    ASSERT_TRUE(driveUntil([&] { return state() == States::LearnWords; }));
    picture = expectDrawn("cards");
    ASSERT_TRUE(model().carouselItemsPanel());
    EXPECT_TRUE(testsupport::showsInk(*picture, model().carouselItemsPanel()->rectTransform(), 0.02f));
}

TEST_F(JourneyScreensDraw, TheDownloadQuestionAndTheLoadingPanel) {
    forgetLessons("TRAVEL");
    loadJourney();
    for (auto* tile : tilesUnder(model().lessonContentEducation.get())) {
        if (tile->titleText->text() == "Les voyages") press(tile->button.get());
    }
    auto picture = expectDrawn("download-question");
    ASSERT_TRUE(picture);
    auto* question = model().categoryOptionPopUp()->getComponent<PopUpDialogControllerOption>();
    ASSERT_NE(question, nullptr);
    expectButton(*picture, question->uiOKButton.get());
    expectButton(*picture, question->uiCancelButton.get());
    server->faults().setNext(path(clienttest::Service::Content, "getwordsv49"), clienttest::Fault::stall());
    question->onOK();
    picture = expectDrawn("download-loading");
    ASSERT_TRUE(model().loadingPanel()->activeInHierarchy());
    EXPECT_TRUE(testsupport::showsInk(*picture, model().loadingPanel()->rectTransform()));
    // The question has gone.
    EXPECT_FALSE(model().categoryOptionPopUp()->activeInHierarchy());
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
