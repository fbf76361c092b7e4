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
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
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
        EXPECT_EQ(part->fileName.value_or(""), ana.id + ".jpg");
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

}  // namespace
}  // namespace socialtest
