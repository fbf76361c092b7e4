/*
 * Builds the profile screen in code, from an empty canvas to a live page, when its scene is
 * loaded. LeaderboardSceneComponent is the hub: the builders store texts, buttons and panels in
 * its fields, and the header and avatar buttons call back into it, while the settings rows call
 * SettingsActions. The screen object stays inactive until the last line of buildProfileScene, so
 * its components wake with their fields filled. Order matters twice: list rows appear in the order
 * they are added, and later steps read fields that earlier builders set.
 */
#include "app/flows/social/ProfileScene.h"

#include "app/data/UserDownloadComponent.h"
#include "app/flows/social/AddPhotoPanelComponent.h"
#include "app/flows/social/AudioSettings.h"
#include "app/flows/social/FSMLeaderboardsComponent.h"
#include "app/flows/social/JoinClassComponent.h"
#include "app/flows/social/LeaderboardProfileInfo.h"
#include "app/flows/social/LeaderboardSceneComponent.h"
#include "app/flows/social/LeaderboardSettingsComponent.h"
#include "app/flows/social/LeaderboardStats.h"
#include "app/flows/social/SettingsActions.h"
#include "app/flows/social/SettingsScene.h"
#include "app/flows/social/SignOutButton.h"
#include "app/flows/social/SocialLayout.h"
#include "app/flows/social/SocialText.h"
#include "app/flows/social/SocialWidgets.h"
#include "app/flows/social/UserReportProfileComponent.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/ui/TextComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

using namespace social;

// Glyph codes for the icons of the action rows. They lie in Unicode's private use area, so they
// show a picture only in an icon font that defines them.
constexpr char32_t kLanguage = 0xE894;
constexpr char32_t kDownload = 0xF090;
constexpr char32_t kSchool = 0xE80C;

// The child is looked up and used without a test, so the button must have a child called "Text"
// that carries a Text component.
engine::Text* labelOf(engine::Button* button) {
    return button->transform()->find("Text")->gameObject()->getComponent<engine::Text>();
}

// The card at the top: the avatar (a button that opens the photo panel), the name, the id and the language.
void buildProfileCard(engine::Transform* parent, LeaderboardSceneComponent* scene) {
    engine::Image* card = Style::makePanel("ProfileCard", parent, Style::colour(&ColourDataDefs::fullWhite));
    // Both vertical anchors are the top edge, so the card runs from 160 to 420 below it and is 260
    // high. The list area in buildProfileScene starts at 430, which leaves 10 between them; move
    // the two together.
    anchor(card->gameObject(), {0, 1}, {1, 1}, {Style::margin, -420}, {-Style::margin, -160});
    engine::GameObject* avatar = makeRect("Avatar", card->transform());
    // 90 is half of the avatar's width, so its left edge falls on the card's margin. The text
    // column below starts at margin + 180 + margin to clear it.
    Style::place(avatar->rectTransform(), {0, 0.5f}, {Style::margin + 90, 0}, {180, 180});
    auto* disc = avatar->addComponent<engine::Image>();
    disc->sprite = Style::circleSprite();
    disc->color = Style::colour(&ColourDataDefs::footerBarLightBlue);
    auto* button = avatar->addComponent<engine::Button>();
    button->targetGraphic = disc;
    Style::makeIcon("Person", avatar->transform(), Style::Icon::person, 120, Style::colour(&ColourDataDefs::appBlue));
    engine::GameObject* photo = makeRect("Photo", avatar->transform());
    Style::stretch(photo->rectTransform(), 6);
    auto* image = photo->addComponent<engine::RawImage>();
    // The photo lies over the glyph and starts in the invisible colour, so the glyph shows until a
    // picture is set and the colour is changed.
    image->color = Style::colour(&ColourDataDefs::invisible);
    scene->userImage = image;
    engine::GameObject* edit = makeRect("Edit", avatar->transform());
    // Anchored to the avatar's lower right corner and moved 24 inwards. Half of the badge is 28,
    // so it overhangs the avatar's box by 4 on both sides of that corner.
    Style::place(edit->rectTransform(), {1, 0}, {-24, 24}, {56, 56});
    auto* editDisc = edit->addComponent<engine::Image>();
    editDisc->sprite = Style::circleSprite();
    editDisc->color = Style::colour(&ColourDataDefs::appOrange);
    Style::makeIcon("Icon", edit->transform(), Style::Icon::camera, 32, Style::colour(&ColourDataDefs::fullWhite));
    // The scene gets the whole avatar object here, whereas userImage above is just the photo
    // inside it.
    scene->avatarButton2 = avatar;
    // The handler keeps an engine::Ref instead of the raw pointer and tests it at every click, so
    // a click does nothing once the component is gone. The other handlers of this screen follow
    // the same pattern.
    engine::Ref<LeaderboardSceneComponent> ref(scene);
    button->onClick.bind([ref] {
        if (ref) ref->onAvatar();
    });

    const float left = Style::margin + 180 + Style::margin;
    scene->nameText = makeText("Name", card->transform(), "", Style::titleSize, headingColour(), true,
                               engine::TextAnchor::MiddleLeft);
    // The three lines share the card's height as fractions from the bottom: the name from 0.62 to
    // 0.9, the next line from 0.4, the language from 0.12. In a card 260 high the name spans about
    // 161 to 234.
    anchor(scene->nameText->gameObject(), {0, 0.62f}, {1, 0.9f}, {left, 0}, {-Style::margin, 0});
    scene->emailText = makeText("Email", card->transform(), "", Style::captionSize, bodyColour(), false,
                                engine::TextAnchor::MiddleLeft);
    anchor(scene->emailText->gameObject(), {0, 0.4f}, {1, 0.62f}, {left, 0}, {-Style::margin, 0});
    scene->langaugeText = makeText("Language", card->transform(), "", Style::bodySize, Style::colour(&ColourDataDefs::appBlue),
                                   true, engine::TextAnchor::MiddleLeft);
    anchor(scene->langaugeText->gameObject(), {0, 0.12f}, {1, 0.4f}, {left, 0}, {-Style::margin, 0});
    scene->chooseAvatar = makeText("ChooseAvatar", card->transform(), "", Style::captionSize,
                                   Style::colour(&ColourDataDefs::appOrange), true);
    // The avatar of 180 is centred in a card of 260, which leaves 40 under it. This caption fills
    // that strip from 4 to 40, so a higher caption or a bigger avatar would make them overlap.
    anchor(scene->chooseAvatar->gameObject(), {0, 0}, {0, 0}, {Style::gap, 4}, {Style::margin + 180 + Style::gap, 40});
}

// A titled row of the scroll list.
TextComponent* sectionTitle(const std::string& name, engine::Transform* list) {
    // The row is what the list lays out, with a fixed height of 64; the text is a child of it. The
    // blank text is returned so that the caller can store it in the component that will fill it.
    engine::GameObject* row = makeRect(name, list);
    row->addComponent<engine::LayoutElement>()->preferredHeightValue = 64;
    return makeText("Text", row->transform(), "", Style::bodySize, Style::colour(&ColourDataDefs::appBlue), true,
                    engine::TextAnchor::LowerLeft);
}

// The "Weekly Achievement" card: its title and the streak line that the panel fills once it has the record.
void buildStreakCard(engine::Transform* list) {
    engine::Image* card = Style::makePanel("StreakCard", list, Style::colour(&ColourDataDefs::fullWhite));
    card->gameObject()->addComponent<engine::LayoutElement>()->preferredHeightValue = 160;
    // The component sits on the card itself and gets both lines at once: the title in the upper
    // half, the streak text in the lower half.
    auto* streak = card->gameObject()->addComponent<LeaderboardStreak>();
    streak->title = makeText("Title", card->transform(), "", Style::bodySize, headingColour(), true,
                             engine::TextAnchor::MiddleLeft);
    anchor(streak->title->gameObject(), {0, 0.5f}, {1, 1}, {Style::margin, 0}, {-Style::margin, -Style::gap});
    streak->streakText = makeText("StreakText", card->transform(), "", Style::captionSize, bodyColour(), false,
                                  engine::TextAnchor::MiddleLeft);
    anchor(streak->streakText->gameObject(), {0, 0}, {1, 0.5f}, {Style::margin, Style::gap}, {-Style::margin, 0});
}

// The account card of the settings part: the photo and the journey language, the name and the id.
void buildAccountCard(engine::Transform* list) {
    engine::Image* card = Style::makePanel("AccountCard", list, Style::colour(&ColourDataDefs::fullWhite));
    card->gameObject()->addComponent<engine::LayoutElement>()->preferredHeightValue = 200;
    auto* info = card->gameObject()->addComponent<LeaderboardProfileInfo>();
    // Two components share this card. LeaderboardProfileInfo holds the picture and the language
    // line, UserProfileComponent the name and the line under it, so neither fills the card alone.
    auto* user = card->gameObject()->addComponent<UserProfileComponent>();
    engine::GameObject* photo = makeRect("Photo", card->transform());
    Style::place(photo->rectTransform(), {0, 0.5f}, {Style::margin + 70, 0}, {140, 140});
    info->userImage = photo->addComponent<engine::RawImage>();
    // Shown once the cache delivers the learner's picture.
    photo->setActive(false);
    const float left = Style::margin + 140 + Style::margin;
    // Creates one text line between two fractions of the card's height, to the right of the photo.
    // The three calls use bands of 0.28, which is 56 units in a card 200 high, and they meet
    // without overlapping.
    auto line = [&](const std::string& name, float bottom, float top, int size, engine::Color colour, bool bold) {
        TextComponent* text = makeText(name, card->transform(), "", size, colour, bold, engine::TextAnchor::MiddleLeft);
        anchor(text->gameObject(), {0, bottom}, {1, top}, {left, 0}, {-Style::margin, 0});
        return text;
    };
    user->userNameText = line("Name", 0.64f, 0.92f, Style::bodySize, headingColour(), true);
    user->userDescriptionText = line("ID", 0.36f, 0.64f, Style::captionSize, bodyColour(), false);
    info->userTargetLanguage = line("Language", 0.08f, 0.36f, Style::captionSize, Style::colour(&ColourDataDefs::appBlue), true);
}

void buildSettingsPanel(engine::Transform* list, engine::Transform* canvas, LeaderboardSceneComponent* scene) {
    engine::GameObject* holder = makeRect("SettingsPanel", list);
    // The holder only carries the two components. Its height of 0 keeps it from taking room,
    // because the visible rows are added to the list beside it and not inside it.
    holder->addComponent<engine::LayoutElement>()->preferredHeightValue = 0;
    auto* labels = holder->addComponent<LeaderboardSettingsComponent>();
    labels->sceneComp = scene;
    auto* actions = holder->addComponent<SettingsActions>();
    // Rows are appended to the list, so the order of the calls from here on is the order on the
    // screen.
    auto section = [&](const std::string& name) { return sectionTitle(name, list); };
    labels->accountLabel = section("AccountTitle");
    buildAccountCard(list);
    labels->settingsSubLabel = section("SettingsTitle");
    labels->audioLabel = section("AudioTitle");
    AudioSettings* audio = makeAudioCard(list);
    // These paths follow the object names that makeAudioCard gives its rows and labels. They are
    // used untested, so renaming a row or a label there breaks the lookup here.
    labels->musicLabel = audio->transform()->find("Row0/MusicLabel")->gameObject()->getComponent<engine::Text>();
    labels->sfxLabel = audio->transform()->find("Row1/SFXLabel")->gameObject()->getComponent<engine::Text>();
    labels->actionsLabel = section("ActionsTitle");
    // The three action rows share this reference to the SettingsActions on the holder.
    engine::Ref<SettingsActions> ref(actions);
    engine::Button* languages = makeActionRow("MyLanguages", list, kLanguage);
    languages->onClick.bind([ref] {
        if (ref) ref->GoToMyLanguages();
    });
    labels->changeMyLangaugeLabel = labelOf(languages);
    engine::Button* redownload = makeActionRow("Redownload", list, kDownload);
    redownload->onClick.bind([ref] {
        if (ref) ref->RedownloadLanguages();
    });
    labels->redownloadLanguagesLabel = labelOf(redownload);
    engine::Button* code = makeActionRow("ClassroomCode", list, kSchool);
    code->onClick.bind([ref] {
        if (ref) ref->AddClassroomCode();
    });
    labels->addClassroomCodeLabel = labelOf(code);
    engine::GameObject* signOutRow = makeRect("SignOutRow", list);
    // The list reads the height from this row, and the button is stretched over the row.
    signOutRow->addComponent<engine::LayoutElement>()->preferredHeightValue = Style::touchTarget;
    SignOutButton* signOut = makeSignOutButton(signOutRow->transform(), canvas);
    Style::stretch(signOut->rectTransform());
    // buildProfileScene reads this field to collect the button's label, so this function has to
    // run before that step.
    scene->signOutButton = signOut;
    // The button wakes with the screen; its label is its "Text" child.
    labels->signOutLabel = signOut->transform()->find("Text")->gameObject()->getComponent<engine::Text>();
    // The two panels hang on the canvas and not on the list, so they neither scroll with it nor
    // take up a row. They stand after the screen among the canvas's children and are drawn over
    // it.
    actions->joinClassPanel = makeJoinClassPanel(canvas);
    actions->joinClassSuccessPanel = makeJoinClassSuccess(canvas);
}

void buildProfileScene() {
    engine::GameObject* canvas = makeSceneCanvas();
    Style::makeBackdrop("Background", canvas->transform(), Style::colour(&ColourDataDefs::appBGWhite));
    // The services live on an object of their own, outside the screen, and so are active while the
    // screen is still switched off. SettingsActions finds the analytics component by its type.
    engine::GameObject* services = engine::GameObject::create("Services");
    services->addComponent<UserDownloadComponent>();
    auto* analytics = services->addComponent<MixpanelAnalyticsComponent>();

    engine::GameObject* screen = makeRect("Profile", canvas->transform());
    Style::stretch(screen->rectTransform());
    // Switched off before any component is added. Otherwise LeaderboardSceneComponent could wake
    // before the fields set below exist.
    screen->setActive(false);
    auto* scene = screen->addComponent<LeaderboardSceneComponent>();
    scene->analyticsComponent = analytics;
    engine::Ref<LeaderboardSceneComponent> ref(scene);

    Header header = makeHeader(screen->transform(), text("leaderboardProfile"));
    header.back->onClick.bind([ref] {
        if (ref) ref->Back();
    });
    header.translate->onClick.bind([ref] {
        if (ref) ref->onSourceTranslate();
    });
    // The scene gets the button's object as well as its clicks, so that it can show or hide the
    // button.
    scene->translate = header.translate->gameObject();
    buildProfileCard(screen->transform(), scene);

    engine::GameObject* area = makeRect("ListArea", screen->transform());
    // The list area leaves 120 free at the bottom for the footer bar and ends 10 below the profile
    // card at the top.
    anchor(area, {0, 0}, {1, 1}, {0, 120}, {0, -430});
    engine::GameObject* list = makeScrollList("ScrollView", area->transform());

    engine::GameObject* statsHolder = makeRect("StatsHolder", list->transform());
    // The panel goes into a holder with a fixed height of 400, which is what the scroll list
    // measures. The board further down gets its 640 in the same way.
    statsHolder->addComponent<engine::LayoutElement>()->preferredHeightValue = 400;
    LeaderboardStats* stats = makeStatsPanel("Stats", statsHolder->transform(), true);
    scene->leaderboardStats = stats;
    // myStats is a part of the same panel, so both fields refer to one set of statistics.
    scene->myStats = stats->myStats;

    engine::GameObject* boardTitle = makeRect("XPLeaderboardTitle", list->transform());
    boardTitle->addComponent<engine::LayoutElement>()->preferredHeightValue = 64;
    // Despite its name this field is the heading above the board; the board itself stays in the
    // local variable below.
    scene->xpLeaderboard = makeText("Text", boardTitle->transform(), "", Style::bodySize,
                                    Style::colour(&ColourDataDefs::appBlue), true, engine::TextAnchor::LowerLeft);
    engine::GameObject* boardHolder = makeRect("BoardHolder", list->transform());
    boardHolder->addComponent<engine::LayoutElement>()->preferredHeightValue = 640;
    FSMLeaderboardsComponent* board =
        makeFriendsLeaderboard(boardHolder->transform(), canvas->transform(),
                               static_cast<int>(FSMLeaderboardsComponent::LeaderBoardTypes::XP));
    // Interaction is set up before init starts the loading.
    board->initInteraction();
    engine::Ref<FSMLeaderboardsComponent> boardRef(board);
    // The profile's board loads itself: the XP rows of every journey.
    board->init("", "");

    scene->weeklyAchievement = sectionTitle("WeeklyAchievementTitle", list->transform());
    buildStreakCard(list->transform());

    buildSettingsPanel(list->transform(), canvas->transform(), scene);
    // The sign-out label is known to two components: signOutText here and signOutLabel in the
    // settings labels refer to the same Text. A change to its wording has to take account of both.
    scene->signOutText.emplace_back(
        scene->signOutButton->transform()->find("Text")->gameObject()->getComponent<engine::Text>());

    // The footer belongs to the screen and appears with it. The photo panel goes on the canvas
    // after the screen, so it can cover the footer too.
    scene->footerBarComponent = makeFooterBar(screen->transform());
    scene->addPhotoPanelComponent = makeAddPhotoPanel(canvas->transform());
    // Must stay last: this is the point at which the components on the screen wake and may use
    // what was stored above.
    screen->setActive(true);
}

}  // namespace

// Only the function is stored here. The name has to equal the one that
// SettingsPanelComponent::sceneOf returns for its profile exit.
void registerProfileScene() { engine::SceneManager::registerScene("Scene_Leaderboard", &buildProfileScene); }
