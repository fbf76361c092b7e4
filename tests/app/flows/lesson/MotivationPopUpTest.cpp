// The motivation pop-up made from its template: the heading, the sound, the superhero figure with its
// colour set, the supporting pictures, the lifetime and the removal of the pop-up and its overlay.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/flows/lesson/FSMLessonStatePostChallenge.h"
#include "app/flows/lesson/LessonMotionComponents.h"
#include "app/flows/lesson/LessonTemplates.h"
#include "app/flows/lesson/MotivationAnimationManager.h"
#include "app/flows/lesson/MotivationController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/ui/WidgetTestFixture.h"

namespace {

std::shared_ptr<engine::AudioClip> tone(const std::string& name) {
    return std::make_shared<engine::AudioClip>(name, 1, 22050, std::vector<float>(2205, 0.5f));
}

// Mixes 256 stereo frames straight from the source, without an audio device, and looks for a
// sample that is not silent. That is about 12 ms at this rate, well inside the 100 ms of tone().
bool sounding(engine::AudioSource& source) {
    std::vector<float> mixed(2 * 256, 0.0f);
    source.mixInto(mixed.data(), 256, 22050);
    for (float sample : mixed) {
        if (std::fabs(sample) > 0) return true;
    }
    return false;
}

// Gives the pop-up the surroundings it has in a lesson: a panel layer that receives its overlay
// and a container that holds the pop-up itself. Tests call show() and then step frames, since the
// controller sets sound and heading at once while the figure is dressed in the frames that follow.
class MotivationPopUpTest : public WidgetTest {
protected:
    void SetUp() override {
        // The base comes first, as the canvas and the learner used below belong to it.
        WidgetTest::SetUp();
        // Needed before show(), which loads the pop-up's template from the resources by path.
        registerLessonTemplates();
        learner().userProfile->audioSFX = true;
        // The overlay ends up under this layer, not under the pop-up, so it has to be removed
        // separately when the pop-up goes.
        panelLayer = engine::GameObject::createRect("Fixed Panel Layout", canvas->transform());
        Style::stretch(panelLayer->rectTransform());
        container = engine::GameObject::createRect("MotivationContainer", canvas->transform());
        Style::stretch(container->rectTransform());
    }

    // A pop-up made from the template as the lesson makes it, with a clip of its own only for `soundOf`.
    void show(int32_t index, int32_t soundOf = -1) {
        auto source = engine::Resources::load<engine::GameObject>(FSMLessonStatePostChallenge::motivationTemplate);
        // A failed assertion in this helper returns from show() only; the test body carries on
        // after the call.
        ASSERT_TRUE(source);
        popUp = engine::instantiate(source.get(), container->transform(), false);
        controller = popUp->getComponent<MotivationController>();
        animation = popUp->getComponent<MotivationAnimationManager>();
        ASSERT_TRUE(controller && animation);
        std::shared_ptr<engine::AudioClip>* clips[] = {&controller->clip0, &controller->clip1, &controller->clip2,
                                                       &controller->clip3, &controller->clip4};
        // Every slot is overwritten, so the template's own clips cannot be heard and a sound
        // proves which slot was used. The default of -1 matches no slot and leaves all five empty.
        for (int32_t i = 0; i < 5; ++i) *clips[i] = i == soundOf ? tone("Motivation") : nullptr;
        controller->show(index, [this] { ++completions; });
    }

    // Looks a part up by its path below the figure. An unknown path gives null, which callers use
    // without checking, so a renamed part in the template stops the test here.
    engine::GameObject* part(const std::string& path) {
        engine::Transform* found = popUp->transform()->find("Card/MaskArea/MaskedUI/Person/" + path);
        return found ? found->gameObject() : nullptr;
    }

    engine::GameObject* panelLayer = nullptr;
    engine::GameObject* container = nullptr;
    // A plain pointer that is not reset when the pop-up is destroyed; show() sets it anew. To see
    // whether the object still exists, a test needs an engine::Ref.
    engine::GameObject* popUp = nullptr;
    engine::Ref<MotivationController> controller;
    engine::Ref<MotivationAnimationManager> animation;
    // Counts the calls of the completion callback, so that a second call would be noticed.
    int32_t completions = 0;
};

TEST_F(MotivationPopUpTest, EntryOneIsTheFemaleSuperheroWithItsOwnSoundAndHeading) {
    show(1, 1);
    // Checked before any frame is stepped: the sound and the heading are set within show() itself.
    EXPECT_TRUE(sounding(*controller->motivationAudioSource));
    EXPECT_EQ(controller->txt_header->text(), "You're a natural");
    // The figure is chosen and coloured in the first frames, so its parts are read only after
    // these.
    harness.step(3);
    EXPECT_EQ(animation->_currentAnimationSelection, "SUPERHEROFEMALE");
    EXPECT_TRUE(part("Head/Girl Hair")->activeSelf());
    EXPECT_TRUE(part("Back/Girl Hair Back")->activeSelf());
    EXPECT_FALSE(part("Head/Boy Hair")->activeSelf());
    EXPECT_TRUE(part("Back/Superhero Cape")->activeSelf());
    EXPECT_TRUE(part("Head/Superhero Mask")->activeSelf());
    EXPECT_FALSE(animation->_balloonParent->activeSelf());
    EXPECT_FALSE(animation->_basketParent->activeSelf());

    // Every image of the colour set takes its group's colour; the left ear and the cheeks take the
    // skin's shadow.
    const auto& set = animation->_femaleColourSet.at(0);
    EXPECT_EQ(part("Body/Torso")->getComponent<engine::Image>()->color, set._partUpperBodyColour);
    EXPECT_EQ(part("Legs/Left Shoe")->getComponent<engine::Image>()->color, set._partShoesColour);
    EXPECT_EQ(part("Back/Superhero Cape")->getComponent<engine::Image>()->color, set._partSuperheroColour);
    EXPECT_EQ(part("Head/Face")->getComponent<engine::Image>()->color, set._skinTone);
    EXPECT_EQ(part("Head/Right Ear")->getComponent<engine::Image>()->color, set._skinTone);
    EXPECT_EQ(part("Head/Left Ear")->getComponent<engine::Image>()->color, set._skineToneShadow);
    EXPECT_EQ(part("Head/Cheeks")->getComponent<engine::Image>()->color, set._skineToneShadow);
    // Guards the checks above: if the two groups had the same colour, a part painted with the
    // wrong one would go unnoticed.
    EXPECT_NE(set._partUpperBodyColour, set._skinTone);
}

TEST_F(MotivationPopUpTest, EntryTwoIsTheMaleSuperheroWhoseCheeksTakeTheSkinTone) {
    show(2, 2);
    EXPECT_TRUE(sounding(*controller->motivationAudioSource));
    EXPECT_EQ(controller->txt_header->text(), "Awesome work!");
    harness.step(3);
    EXPECT_EQ(animation->_currentAnimationSelection, "SUPERHEROMALE");
    EXPECT_TRUE(part("Head/Boy Hair")->activeSelf());
    EXPECT_FALSE(part("Head/Girl Hair")->activeSelf());
    EXPECT_FALSE(part("Back/Girl Hair Back")->activeSelf());
    const auto& set = animation->_maleColourSet.at(0);
    EXPECT_EQ(part("Body/Torso")->getComponent<engine::Image>()->color, set._partUpperBodyColour);
    // This is where the male figure differs: his cheeks take the skin tone itself, while his left
    // ear takes the shadow as hers does.
    EXPECT_EQ(part("Head/Cheeks")->getComponent<engine::Image>()->color, set._skinTone);
    EXPECT_EQ(part("Head/Left Ear")->getComponent<engine::Image>()->color, set._skineToneShadow);
}

TEST_F(MotivationPopUpTest, OnlyTheEntrysOwnClipSoundsAndNoneWithSoundEffectsOff) {
    // Only the clip of entry 1 is loaded while entry 2 is shown, so silence proves that entry 2
    // does not borrow another slot's clip.
    show(2, 1);
    EXPECT_FALSE(sounding(*controller->motivationAudioSource));
    engine::destroyImmediate(popUp);
    // Entries outside 1 to 3 take the first clip.
    show(0, 0);
    EXPECT_TRUE(sounding(*controller->motivationAudioSource));
    engine::destroyImmediate(popUp);
    // Turned off before the pop-up is shown, because the sound starts within show(). The heading
    // must appear all the same.
    learner().userProfile->audioSFX = false;
    show(1, 1);
    EXPECT_FALSE(sounding(*controller->motivationAudioSource));
    EXPECT_EQ(controller->txt_header->text(), "You're a natural");
}

TEST_F(MotivationPopUpTest, TheFigureRisesAndPulsesBetweenAQuarterAndALittleMore) {
    show(0);
    harness.step(1);
    const float before = animation->_personParent->transform()->localPosition().y;
    harness.step(1);
    // The figure climbs 50 units in a single frame step.
    EXPECT_FLOAT_EQ(animation->_personParent->transform()->localPosition().y, before + 50);
    // Kept on screen for a whole period of the pulse.
    controller->cancelInvoke("hide");
    // The start values lie outside the pulse on the far sides, so the first sample replaces both.
    float smallest = 1, largest = 0;
    // Samples 4 seconds in steps of 0.1. The scale must swing between 0.25 and a tenth more,
    // 0.275, with a small tolerance as samples may miss the exact turning points.
    for (int32_t i = 0; i < 40; ++i) {
        harness.stepSeconds(0.1, 0.05);
        const float scale = animation->_personParent->transform()->localScale().x;
        smallest = std::min(smallest, scale);
        largest = std::max(largest, scale);
    }
    EXPECT_NEAR(smallest, 0.25f, 0.002f);
    EXPECT_NEAR(largest, 0.275f, 0.002f);
}

TEST_F(MotivationPopUpTest, TheSupportingPicturesJoinTheOverlayAndTheMaskedPart) {
    show(0);
    harness.step(3);
    ASSERT_EQ(animation->_supportingTemplates.size(), 3u);
    // The first crosses the screen under the lesson's panel layer, now opaque; the others join the
    // figure's window, at full size on a phone.
    engine::GameObject* stars = animation->_supportingTemplates[0].get();
    EXPECT_EQ(stars->transform()->parent(), animation->_overlayUIMotivation->transform());
    EXPECT_EQ(animation->_overlayUIMotivation->transform()->parent(), panelLayer->transform());
    EXPECT_FLOAT_EQ(stars->getComponent<engine::Image>()->color.a, 1);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(animation->_supportingTemplates[i]->transform()->parent(), animation->_maskedUIMotivation->transform());
        EXPECT_FLOAT_EQ(animation->_supportingTemplates[i]->transform()->localScale().x, 1);
    }
    // The masked part slides once from its start marker to its finish marker along y.
    auto* slide = animation->_maskedUIMotivation->getComponent<MoveTo>();
    ASSERT_TRUE(slide);
    // The slide is a single trip along y: no return, and x and z are left alone.
    EXPECT_FALSE(slide->GetPingPong());
    EXPECT_TRUE(slide->GetJustYAxis());
    EXPECT_FALSE(slide->GetAllAxis());
    // One second is long enough for the slide to finish, so the masked part must rest on its
    // finish marker.
    harness.stepSeconds(1.0, 0.05);
    EXPECT_NEAR(animation->_maskedUIMotivation->transform()->localPosition().y,
                animation->_finishMaskedUIMarker->transform()->localPosition().y, 0.01);
}

TEST_F(MotivationPopUpTest, OnASeventeenInchScreenTheLaterPicturesShrinkAndTheSlideSpeedsUp) {
    show(0);
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // Solves the diagonal formula for the dots per inch: the pixel diagonal divided by this value
    // gives 17 inches whatever the size of the test screen. Set before the first frame, when the
    // sizes and the speed are worked out.
    animation->_screenDpi = std::sqrt(width * width + height * height) / 17.0f;
    EXPECT_NEAR(animation->DeviceDiagonalSizeInInches(), 17, 0.001);
    const float speed = animation->_maskedUISpeed;
    harness.step(3);
    ASSERT_EQ(animation->_supportingTemplates.size(), 3u);
    // The first picture crosses the whole screen and keeps its size; only the two in the figure's
    // window shrink to 0.6.
    EXPECT_FLOAT_EQ(animation->_supportingTemplates[0]->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(animation->_supportingTemplates[1]->transform()->localScale().x, 0.6f);
    EXPECT_FLOAT_EQ(animation->_supportingTemplates[2]->transform()->localScale().z, 0.6f);
    EXPECT_NEAR(animation->_maskedUISpeed, speed + 0.1f, 1e-5);

    // The device name can decide by itself: an iPad counts as large even at 9 inches, whereas a
    // phone of 16 inches does not.
    EXPECT_TRUE(MotivationAnimationManager::isLargeDevice("Ana's iPad", 9));
    EXPECT_FALSE(MotivationAnimationManager::isLargeDevice("phone", 16));
}

TEST_F(MotivationPopUpTest, TheCoverWipesAwayAndBackThenThePopUpHidesOnceAndGoesWithItsOverlay) {
    // Taken before the pop-up is made, so the lifetime measured below starts at the moment of
    // showing.
    const double shownAt = engine::Time::time();
    show(3);
    harness.step(2);
    auto* cover = animation->_coverImage.get();
    // Held by a Ref because the overlay lives under the panel layer; the Ref turns false once it
    // has been destroyed.
    engine::Ref<engine::GameObject> overlay = animation->_overlayUIMotivation;
    EXPECT_FLOAT_EQ(cover->fillAmount, 1);
    // The first pass empties the cover from 1 to 0 with origin 0. The second fills it again with
    // origin 1, so it comes back from the opposite side.
    harness.stepSeconds(animation->_firstOverlayPass + 0.1, 0.05);
    EXPECT_FLOAT_EQ(cover->fillAmount, 0);
    EXPECT_EQ(cover->fillOrigin, 0);
    harness.stepSeconds(animation->_secondtOverlayPass, 0.05);
    EXPECT_FLOAT_EQ(cover->fillAmount, 1);
    EXPECT_EQ(cover->fillOrigin, 1);
    EXPECT_FALSE(overlay->getComponent<MoveTo>()->GetLoopNonePingPong());

    // Hidden once, the animation time and a second after it was shown; removed 0.2 seconds later.
    EXPECT_FLOAT_EQ(controller->getEndOfAnimationTime(), animation->_endOfAnimation + 1);
    while (completions == 0 && engine::Time::time() < shownAt + 10) harness.stepSeconds(0.05, 0.05);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(engine::Time::time() - shownAt, controller->getEndOfAnimationTime(), 0.1);
    // Taken while the pop-up still exists, between its hiding and its removal; 0.3 seconds later
    // the 0.2 second delay has passed and the Ref must be empty.
    engine::Ref<engine::GameObject> shown(popUp);
    EXPECT_TRUE(shown);
    harness.stepSeconds(0.3, 0.05);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(overlay);
    harness.stepSeconds(1, 0.05);
    EXPECT_EQ(completions, 1);
}

// The figure is seen as it rises into its window: what lies in the window while it slides in lets
// the figure's own colours show, and the figure is where its rise has brought it.
TEST_F(MotivationPopUpTest, TheFigureIsSeenAsItRisesIntoItsWindow) {
    show(1);
    harness.step(2);
    // Stops in the middle of the slide. The two assertions below make sure of it, since a figure
    // not yet started or already at rest would not test what is seen on the way.
    harness.stepSeconds(0.4);
    auto* window = popUp->transform()->find("Card/MaskArea")->gameObject()->rectTransform();
    const float risen = animation->_maskedUIMotivation->transform()->localPosition().y;
    ASSERT_GT(risen, animation->_startMaskedUIMarker->transform()->localPosition().y);
    ASSERT_LT(risen, animation->_finishMaskedUIMarker->transform()->localPosition().y) << "still rising";

    const auto frame = engine::Graphics::captureFrame();
    ASSERT_TRUE(frame);
    const engine::Color torso = animation->_femaleColourSet.at(0)._partUpperBodyColour;
    const engine::Rect area = testsupport::regionOf(window);
    int32_t shown = 0, all = 0;
    // Every second pixel in both directions is tested, a quarter of the window, and the inner
    // loop's header counts the points.
    for (int32_t y = static_cast<int32_t>(area.y); y < static_cast<int32_t>(area.y + area.height); y += 2) {
        for (int32_t x = static_cast<int32_t>(area.x); x < static_cast<int32_t>(area.x + area.width); x += 2, ++all) {
            // The tolerance absorbs small differences in the drawn colour.
            if (testsupport::near(frame->getPixel(x, y), torso, 0.04f)) ++shown;
        }
    }
    // More than one point in a hundred must show the torso's colour: with 10000 points, at least
    // 101.
    EXPECT_GT(shown * 100, all) << "the figure's top is covered: " << shown << " of " << all << " points show it";
}

TEST_F(MotivationPopUpTest, ThePicturesAreMadeAtBuildTime) {
    for (const char* name : {"Torso", "Face", "Cape", "GirlHair", "BoyHair", "Stars", "Clouds"}) {
        // Each picture must be found in the resources by its path alone, without a pop-up having
        // been made first.
        auto sprite = engine::Resources::load<engine::Sprite>(std::string("Animations/V2/Motivation/Figure/") + name);
        EXPECT_TRUE(sprite) << name;
    }
}

}  // namespace
