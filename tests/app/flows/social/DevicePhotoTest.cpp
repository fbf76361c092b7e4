// A photo of the device for the profile: a picture picked in the desktop's file chooser, or a file
// dropped on the window, is cropped and uploaded as the profile photo; a file that is no PNG or
// JPEG picture changes nothing. The portal cannot run here, so the chooser's answer is given.

#include <gtest/gtest.h>
#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "app/flows/social/AddPhotoPanelComponent.h"
#include "app/flows/social/LeaderboardSceneComponent.h"
#include "app/flows/social/SocialText.h"
#include "app/services/CacheManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/PhotoPicker.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/flows/social/SocialTestFixture.h"

namespace socialtest {
namespace {

using engine::platform::PhotoPick;

constexpr const char* kPhotos = "android.permission.READ_EXTERNAL_STORAGE";

class DevicePhoto : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        UserDataManager::instance().setUserData(UserDataManager::instance().userData());
        folder = root / ("photos-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
        // Granted earlier: the panel asks and is answered at once.
        engine::platform::Permissions::current().request(kPhotos, nullptr);
        engine::platform::Permissions::current().deliverPending();
    }

    void TearDown() override {
        engine::platform::PhotoPicker::setChooserForTests(nullptr);
        engine::platform::Permissions::current().resetForTests();
        std::filesystem::remove_all(folder);
        SocialTest::TearDown();
    }

    AddPhotoPanelComponent* openPanel() {
        harness->loadScene("Scene_Leaderboard");
        harness->step(5);
        auto* scene = engine::GameObject::findObjectOfType<LeaderboardSceneComponent>();
        if (!scene) return nullptr;
        scene->onAvatar();
        return scene->addPhotoPanelComponent.get();
    }

    // A picture larger than the crop frame, all of one colour.
    std::string writePicture(const std::string& name, bool jpeg) {
        engine::Texture picture(1400, 1200);
        picture.fill(engine::Color{0.1f, 0.7f, 0.2f, 1});
        const std::string bytes = jpeg ? picture.encodeToJPG(90) : picture.encodeToPNG();
        return writeFile(name, bytes);
    }
    std::string writeFile(const std::string& name, const std::string& bytes) {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // As the window delivers it: an SDL drop event through the engine's input.
    static void drop(const std::string& path) {
        SDL_Event event{};
        event.type = SDL_DROPFILE;
        std::string name = path;
        event.drop.file = name.data();
        engine::Input::injectSdlEvent(event, {1, 1}, {750, 1334});
    }

    static bool cropOpen(AddPhotoPanelComponent* photo) { return photo->cropPanel->gameObject()->activeSelf(); }
    static std::string message(AddPhotoPanelComponent* photo) {
        auto* dialog = photo->androidPermissionDialog.get();
        return dialog->gameObject()->activeSelf() ? dialog->uiBodyText->text() : "";
    }
    static std::string photoPath() { return CacheManager::instance().cacheLocation + "/" + ana.id + ".png"; }
    static std::string upload() { return path(Service::App, "userphotoupload"); }

    std::filesystem::path folder;
};

TEST_F(DevicePhoto, APickedAndADroppedPictureAreCroppedAndUploaded) {
    for (const bool picked : {true, false}) {
        SCOPED_TRACE(picked ? "picked" : "dropped");
        server->recorder().clear();
        const std::string file = writePicture(picked ? "picked.png" : "dropped.jpg", !picked);
        std::string asked;
        engine::platform::PhotoPicker::setChooserForTests([&](const std::string& title, auto callback) {
            asked = title;
            callback(PhotoPick{PhotoPick::Status::Chosen, file, ""});
        });
        AddPhotoPanelComponent* photo = openPanel();
        ASSERT_TRUE(photo && photo->isOpen());
        picked ? photo->onChoosePhoto() : drop(file);
        ASSERT_TRUE(driveUntil([&] { return cropOpen(photo); }));
        // The chooser is titled as the panel's button; a dropped file asks no chooser.
        EXPECT_EQ(asked, picked ? "Choose Existing Photo" : "");
        EXPECT_EQ(message(photo), "");
        harness->step(3);
        photo->cropPanel->onCropComplete();
        ASSERT_TRUE(driveUntilReceived(upload()));
        const auto request = lastTo(upload());
        const auto* part = request.form.file("userPhoto");
        ASSERT_TRUE(part);
        EXPECT_EQ(part->contentType, "image/jpeg");
        EXPECT_EQ(part->fileName.value_or(""), "ana_example_com.jpg");
        // What the frame showed, at the profile photo's size: the picture's green, not a blank; the
        // upload and the cached photo alike.
        const auto sent = engine::Texture::decode(part->value);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->width(), 250);
        EXPECT_NEAR(sent->getPixel(125, 125).g, 0.7f, 0.08f);
        const auto cropped = engine::Texture::loadFile(photoPath());
        ASSERT_TRUE(cropped);
        EXPECT_EQ(cropped->width(), 250);
        EXPECT_EQ(cropped->height(), 250);
        for (const auto& [x, y] : {std::pair{125, 125}, std::pair{10, 10}, std::pair{240, 240}}) {
            const engine::Color pixel = cropped->getPixel(x, y);
            EXPECT_NEAR(pixel.g, 0.7f, 0.05f);
            EXPECT_NEAR(pixel.r, 0.1f, 0.05f);
        }
        EXPECT_TRUE(std::filesystem::exists(photoPath()));
        std::filesystem::remove(photoPath());
    }
}

TEST_F(DevicePhoto, AFileThatIsNoPictureChangesNothing) {
    const std::string png = engine::Texture(8, 8).encodeToPNG();
    const struct {
        const char* name;
        std::string path;
    } refused[] = {
        {"text named as a picture", writeFile("notes.png", "these are notes, not a picture")},
        {"a truncated PNG", writeFile("cut.png", png.substr(0, 40))},
        {"a bitmap", writeFile("old.bmp", "BM" + std::string(60, '\0'))},
        {"a missing file", (folder / "gone.jpg").string()},
    };
    AddPhotoPanelComponent* photo = openPanel();
    ASSERT_TRUE(photo && photo->isOpen());
    for (const auto& item : refused) {
        SCOPED_TRACE(item.name);
        drop(item.path);
        harness->step(3);
        EXPECT_EQ(message(photo), AddPhotoPanelComponent::kNotAPicture);
        EXPECT_FALSE(cropOpen(photo));
        EXPECT_TRUE(photo->isOpen());
        photo->androidPermissionDialog->uiOKButton->press();
        EXPECT_EQ(message(photo), "");
    }
    EXPECT_FALSE(std::filesystem::exists(photoPath()));
    EXPECT_TRUE(server->recorder().requestsTo(upload()).empty());
}

TEST_F(DevicePhoto, WithoutAFileChooserThePanelSaysSoAndDroppingStillWorks) {
    engine::platform::PhotoPicker::setChooserForTests([](const std::string&, auto callback) {
        callback(PhotoPick{PhotoPick::Status::Unavailable, "", "no portal"});
    });
    AddPhotoPanelComponent* photo = openPanel();
    ASSERT_TRUE(photo && photo->isOpen());
    photo->onChoosePhoto();
    ASSERT_TRUE(driveUntil([&] { return !message(photo).empty(); }));
    EXPECT_EQ(message(photo), AddPhotoPanelComponent::kNoFileChooser);
    EXPECT_FALSE(cropOpen(photo));
    photo->androidPermissionDialog->uiOKButton->press();
    drop(writePicture("dropped.png", false));
    ASSERT_TRUE(driveUntil([&] { return cropOpen(photo); }));
}

// A student is offered no photo of their own: a picture dropped on the window opens nothing either.
TEST_F(DevicePhoto, AStudentsDroppedPictureIsNotTaken) {
    profile().isStudent = true;
    AddPhotoPanelComponent* photo = openPanel();
    ASSERT_TRUE(photo && photo->isOpen());
    EXPECT_FALSE(photo->choosePhotoButton->gameObject()->activeSelf());
    drop(writePicture("dropped.png", false));
    harness->step(10);
    EXPECT_FALSE(cropOpen(photo));
    EXPECT_EQ(message(photo), "");
    photo->onQuit();
    EXPECT_FALSE(std::filesystem::exists(photoPath()));
    EXPECT_TRUE(server->recorder().requestsTo(upload()).empty());
}

// The crop frame moves the photo under a drag and the wheel, and its slider scales it.
TEST_F(DevicePhoto, TheCropMovesUnderADragAndTheWheelAndScalesWithTheSlider) {
    // Red left of the middle, blue right of it; darker below the middle than above.
    engine::Texture picture(1400, 1200);
    for (int32_t y = 0; y < 1200; ++y) {
        for (int32_t x = 0; x < 1400; ++x) {
            const float shade = y < 600 ? 0.4f : 1.0f;
            picture.setPixel(x, y, x < 700 ? engine::Color{shade, 0, 0, 1} : engine::Color{0, 0, shade, 1});
        }
    }
    picture.apply();
    AddPhotoPanelComponent* photo = openPanel();
    ASSERT_TRUE(photo && photo->isOpen());
    drop(writeFile("halves.png", picture.encodeToPNG()));
    ASSERT_TRUE(driveUntil([&] { return cropOpen(photo); }));
    harness->step(3);
    const engine::Rect frame = engine::UiSystem::screenBounds(photo->cropPanel->scrollMask.get());
    // Just right of and above the frame's centre: the photo's upper blue quarter.
    const engine::Vector2 probe{frame.center().x + 20, frame.center().y + 20};
    auto shown = [&] {
        const auto screen = engine::Graphics::captureFrame();
        return screen ? screen->getPixel(static_cast<int32_t>(probe.x), static_cast<int32_t>(probe.y)) : engine::Color{};
    };
    engine::Color before = shown();
    EXPECT_GT(before.b, 0.8f);
    EXPECT_LT(before.r, 0.2f);

    // Dragged to the right, the red half comes under the probe.
    harness->drag(frame.center(), {frame.center().x + 150, frame.center().y}, 10);
    harness->step(5);
    const engine::Color dragged = shown();
    EXPECT_GT(dragged.r, 0.8f);
    EXPECT_LT(dragged.b, 0.2f);

    // The wheel moves it up or down: the darker lower half comes under the probe.
    engine::Input::injectPointerMove(frame.center());
    harness->step();
    for (int i = 0; i < 10; ++i) {
        engine::Input::injectWheel({0, 1});
        harness->step();
    }
    for (int i = 0; i < 10; ++i) {
        engine::Input::injectWheel({0, -1});
        harness->step();
    }
    harness->step(5);
    EXPECT_NE(shown().r, dragged.r);

    // A tap near the slider's right end scales the photo up to almost twice its size.
    const engine::Vector2 size = photo->cropPanel->targetImage->rectTransform()->sizeDelta;
    const engine::Rect track = engine::UiSystem::screenBounds(photo->cropPanel->zoomSlider->rectTransform());
    harness->tap({track.x + track.width * 0.9f, track.center().y});
    harness->step(3);
    EXPECT_NEAR(photo->cropPanel->zoomSlider->value(), 0.9f, 0.05f);
    EXPECT_NEAR(photo->cropPanel->targetImage->rectTransform()->sizeDelta.x, size.x * 1.8f, size.x * 0.1f);
}

// A photo smaller than the frame still fills it, and the kept picture is cut round like the avatars.
TEST_F(DevicePhoto, TheKeptPhotoIsRoundWithNothingAroundIt) {
    engine::Texture small(200, 160);
    small.fill(engine::Color{0.1f, 0.7f, 0.2f, 1});
    AddPhotoPanelComponent* photo = openPanel();
    ASSERT_TRUE(photo && photo->isOpen());
    drop(writeFile("small.png", small.encodeToPNG()));
    ASSERT_TRUE(driveUntil([&] { return cropOpen(photo); }));
    harness->step(3);
    ASSERT_TRUE(harness->click("Canvas/AddPhotoPanel/CropPanel/ConfirmButton"));
    ASSERT_TRUE(driveUntil([&] { return std::filesystem::exists(photoPath()); }));
    const auto kept = engine::Texture::loadFile(photoPath());
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->width(), 250);
    // Inside the circle, to its very edge: the photo's green, never the crop's black.
    for (const auto& [x, y] : {std::pair{125, 125}, std::pair{125, 6}, std::pair{6, 125}, std::pair{243, 125},
                               std::pair{125, 243}, std::pair{50, 50}}) {
        const engine::Color pixel = kept->getPixel(x, y);
        EXPECT_NEAR(pixel.g, 0.7f, 0.08f) << x << ", " << y;
        EXPECT_GT(pixel.a, 0.95f) << x << ", " << y;
    }
    // Outside it, in the corners: nothing.
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{247, 2}, std::pair{2, 247}, std::pair{247, 247}}) {
        EXPECT_LT(kept->getPixel(x, y).a, 0.05f) << x << ", " << y;
    }
}

}  // namespace
}  // namespace socialtest
