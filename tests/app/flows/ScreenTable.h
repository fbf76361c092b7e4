// The screen table's fixture: a learner in one interface language on one phone size, reaching screens
// through the real scenes against the local server by taps at the controls' drawn centres, and the
// screen check run on what is drawn. The roads of the table are spread over the ScreenTable*Test files.

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/flows/journey/FSMLearningJourneyComponent.h"
#include "app/framework/Shuffle.h"
#include "app/flows/social/FSMLeaderboardsComponent.h"
#include "app/flows/social/JoinClassComponent.h"
#include "app/flows/social/LeaderboardSceneComponent.h"
#include "app/ui/FooterBarComponent.h"
#include "app/flows/journey/LessonFeaturesComponent.h"
#include "app/flows/journey/LessonButton.h"
#include "app/flows/startup/FSMLoginComponent.h"
#include "app/flows/startup/FSMSelectLangageComponent.h"
#include "app/flows/startup/LanguageOptionComponent.h"
#include "app/flows/startup/LanguageSelectComponent.h"
#include "app/flows/startup/SourceLanguageOptionComponent.h"
#include "app/games/engine/FSMGameEngineComponent.h"
#include "app/games/engine/GameIntroComponent.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/engine/PauseComponent.h"
#include "app/games/engine/ResultStatComponent.h"
#include "app/scenes.h"
#include "engine/render/Graphics.h"
#include "engine/testing/Registries.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/ScreenCheck.h"
#include "tests/app/flows/startup/StartupFlowFixture.h"

namespace screentable {

struct Phone {
    int32_t width, height;
};

struct Run {
    const char* language;  // the interface language the learner picks first
    Phone phone;
};

inline std::string runName(const Run& run) {
    return std::string(run.language) + "_" + std::to_string(run.phone.width) + "x" + std::to_string(run.phone.height);
}

// Controls let off on every screen, each with its reason.
const std::vector<testsupport::ScreenWaiver>& waivers();

// The class form's controls in the colour table's short pairs.
inline const std::vector<testsupport::ScreenWaiver>& joinClassWaivers() {
    using testsupport::ScreenRule;
    static const std::vector<testsupport::ScreenWaiver> waivers = {
        {"JoinClassPanel/Panel/Column/JoinButton/Text", ScreenRule::Contrast, "white on appBlue (#10A0F3): 2.86:1, the colour table's own pair"},
        {"JoinClassPanel/Panel/Column/HelpButton/Text", ScreenRule::Contrast, "appBlue (#10A0F3) on white: 2.86:1, the colour table's own pair"},
        {"JoinClassSuccess/Panel/PrimaryIcon", ScreenRule::Contrast, "appOrange (#F9BA00) on white: 1.74:1, the colour table's own pair"},
    };
    return waivers;
}

class ScreenTable : public startuptest::StartupFlowTest, public ::testing::WithParamInterface<Run> {
public:
    static void SetUpTestSuite() {
        StartupFlowTest::SetUpTestSuite();
        registerAppScenes();
    }

protected:
    void SetUp() override {
        StartupFlowTest::SetUp();
        engine::Graphics::setHeadlessSize(GetParam().phone.width, GetParam().phone.height);
    }
    void TearDown() override {
        engine::Graphics::setHeadlessSize(750, 1334);
        StartupFlowTest::TearDown();
    }

    std::string language() const { return GetParam().language; }

    // The screen as it stands after its animations, checked.
    void check(const std::string& screen, const std::vector<testsupport::ScreenWaiver>& waivers = {}) {
        harness->stepSeconds(1.0);
        SCOPED_TRACE(screen + " " + runName(GetParam()));
        std::vector<testsupport::ScreenWaiver> all = screentable::waivers();
        all.insert(all.end(), waivers.begin(), waivers.end());
        testsupport::expectScreenPasses(screen, all);
    }

    static bool shown(const engine::Component* component) { return component && component->gameObject()->activeInHierarchy(); }
    static bool shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

    // A tap where the learner sees the object.
    void tap(const engine::Component* on) {
        ASSERT_NE(on, nullptr);
        tap(on->gameObject());
    }
    void tap(const engine::GameObject* on) {
        ASSERT_NE(on, nullptr);
        ASSERT_TRUE(on->activeInHierarchy()) << on->name;
        harness->tap(engine::UiSystem::screenBounds(on->rectTransform()).center());
        harness->step(2);
    }
    void typeInto(engine::InputField* field, const std::string& text) {
        tap(field);
        harness->typeText(text);
        harness->step(2);
    }
    // The screen's own back button, the one shown.
    void tapBack() {
        for (engine::Button* button : engine::GameObject::findObjectsOfType<engine::Button>()) {
            if (button->gameObject()->name == "BackButton") return tap(button);
        }
        FAIL() << "no back button shown";
    }

    // ---- the start-up road ----

    static LanguageSelectComponent* languageList() { return engine::GameObject::findObjectOfType<LanguageSelectComponent>(); }
    static FSMLoginComponent* login() { return engine::GameObject::findObjectOfType<FSMLoginComponent>(); }

    void tapTheRunsSourceLanguage() {
        for (engine::GameObject* option : languageList()->optionsOf(0)) {
            auto* source = option->getComponent<SourceLanguageOptionComponent>();
            if (source->sourceLanguageData()->sourceLanguage == language()) tap(source);
        }
    }

    void chooseInterfaceLanguage() {
        ASSERT_TRUE(harness->loadScene("Scene_SourceSelect"));
        check("source language, intro");
        ASSERT_TRUE(driveUntil([] { return languageList() && languageList()->optionsOf(0).size() == 2; }));
        check("source language");
        tapTheRunsSourceLanguage();
        check("source language, chosen");
        tap(languageList()->goButton.get());
        ASSERT_TRUE(driveUntil([] { return login() && login()->loginTypeScreen->activeInHierarchy(); }, 30));
    }

    void signUp(const std::string& email) {
        ASSERT_NO_FATAL_FAILURE(fillInTheSignUp(email));
        tap(login()->signUpButton.get());
        ASSERT_TRUE(driveUntilScene("Scene_LanguageSelect", 30));
    }

    void fillInTheSignUp(const std::string& email) {
        check("sign-in kind");
        tap(login()->typePersonalText.get());
        check("sign-in method");
        tap(login()->methodCreateAccountText.get());
        check("sign-up");
        typeInto(login()->signUpEmailAddress.get(), email);
        typeInto(login()->signUpFirstName.get(), "Ana");
        typeInto(login()->signUpPassword.get(), "quorvia-pass");
        check("sign-up, filled in");
    }

    static FSMSelectLangageComponent* languages() { return engine::GameObject::findObjectOfType<FSMSelectLangageComponent>(); }

    // French from the run's language, on the list of target languages.
    void tapFrench(LanguageSelectComponent* list) {
        for (engine::GameObject* option : list->optionsOf(0)) {
            auto* target = option->getComponent<LanguageOptionComponent>();
            if (target->languageData()->languageID == language() + "_FRE") tap(target);
        }
    }

    void chooseFrench() {
        ASSERT_TRUE(driveUntil([] { return languages() && languages()->currentState() == FSMSelectLanguageStates::Selecting; }));
        check("target language");
        LanguageSelectComponent* list = languages()->languageSelectComponent.get();
        tapFrench(list);
        check("target language, chosen");
        tap(list->goButton.get());
        ASSERT_TRUE(driveUntilScene("Scene_LearningJourney", 60));
    }

    // ---- the journey ----

    using States = FSMLearningJourneyEnumStates;
    static FSMLearningJourneyComponent* journey() { return engine::GameObject::findObjectOfType<FSMLearningJourneyComponent>(); }
    static FSMLearningJourneyModel& model() { return journey()->model(); }
    bool driveUntilState(States state) {
        return driveUntil([&] { return journey() && journey()->currentState() == state; }, 60);
    }

    static std::vector<LessonButton*> tilesUnder(engine::Transform* parent) {
        std::vector<LessonButton*> tiles;
        for (engine::Transform* child : parent->children()) {
            if (!child->gameObject()->activeSelf()) continue;
            if (auto* tile = child->gameObject()->getComponent<LessonButton>()) tiles.push_back(tile);
        }
        return tiles;
    }

    // Swipes the list, a third of its height at a time, until the object's centre is in view: up for
    // an object below the view, down for one above it.
    void swipeUntilShown(engine::ScrollRect* list, const engine::GameObject* object) {
        ASSERT_NE(list, nullptr);
        const engine::Rect view = engine::UiSystem::screenBounds(list->rectTransform());
        for (int swipe = 0; swipe < 12; ++swipe) {
            const engine::Vector2 centre = engine::UiSystem::screenBounds(object->rectTransform()).center();
            const bool below = centre.y <= view.y + view.height * 0.15f;
            const bool above = centre.y >= view.y + view.height * 0.85f;
            if (!below && !above) break;
            const engine::Vector2 from{view.x + view.width * 0.5f, view.y + view.height * (below ? 0.3f : 0.65f)};
            harness->drag(from, {from.x, from.y + (below ? 1.0f : -1.0f) * view.height * 0.35f}, 12);
            harness->stepSeconds(0.8);
        }
    }

    void openFirstCategory() {
        auto tiles = tilesUnder(model().lessonContentEducation.get());
        ASSERT_FALSE(tiles.empty());
        swipeUntilShown(model().categoryScrollRect.get(), tiles[0]->gameObject());
        check("journey, categories");
        tap(tiles[0]->button.get());
        ASSERT_TRUE(driveUntilState(States::LessonSelect));
    }

    void openFirstLesson() {
        harness->stepSeconds(1.0);
        auto tiles = tilesUnder(model().lessonSelectContents.get());
        ASSERT_FALSE(tiles.empty());
        tap(tiles[0]->button.get());
        ASSERT_TRUE(driveUntilState(States::FeatureSelect));
    }

    // The footer's option of that name (its object's), tapped.
    void tapFooter(const std::string& name) {
        for (const auto& option : model().footerBarComponent()->footerBarOptionComponents) {
            if (option && option->gameObject()->name == name) return tap(option->button.get());
        }
        FAIL() << "no footer option " << name;
    }

    // A new learner on the journey, in the run's language.
    void arriveOnTheJourney() {
        ASSERT_NO_FATAL_FAILURE(chooseInterfaceLanguage());
        ASSERT_NO_FATAL_FAILURE(signUp(learnerEmail()));
        ASSERT_NO_FATAL_FAILURE(chooseFrench());
        ASSERT_TRUE(driveUntilState(States::CategorySelect));
    }

    // ---- the game zone ----

    static FSMGameEngineStates gameState() {
        FSMGameEngineComponent* flow = FSMGameEngineComponent::find();
        return flow ? flow->currentState() : FSMGameEngineStates::Exit;
    }

    // The first category's games, opened from its lesson list once two of its lessons are done. The
    // lessons are recorded through the user store's save of a finished lesson (what the lesson's
    // results call), which writes the learner's file and posts the journeys to the local server.
    void arriveInTheGameZone() {
        ASSERT_NO_FATAL_FAILURE(arriveOnTheJourney());
        ASSERT_NO_FATAL_FAILURE(openFirstCategory());
        UserDataManager& user = UserDataManager::instance();
        const auto category = LanguageDataManager::instance().getCategoryByID(user.selectedCategoryID.value_or(""), false);
        ASSERT_NE(category, nullptr);
        ASSERT_GE(category->lessons->size(), 2u);
        auto lesson = category->lessons->begin();
        for (int done = 0; done < 2; ++done, ++lesson) {
            bool saved = false;
            user.onLessonUpdate(lesson->first, true, 90, {}, [&] { saved = true; });
            ASSERT_TRUE(driveUntil([&] { return saved; }, 30));
        }
        swipeUntilShown(model().lessonScrollRect.get(), model().gameButton->gameObject());
        tap(model().gameButton.get());
        ASSERT_TRUE(driveUntilScene("Scene_GameEngine", 30));
        ASSERT_TRUE(driveUntil([] { return engine::GameObject::findObjectOfType<GameIntroComponent>() != nullptr; }));
    }

    // From the game menu, a session of one game: Play tapped, and the rotation that the scene has
    // just made for the pack narrowed to that game, so each game of the twenty gets its own session.
    void playOnly(int32_t game) {
        auto* intro = engine::GameObject::findObjectOfType<GameIntroComponent>();
        ASSERT_NE(intro, nullptr);
        harness->tap(engine::UiSystem::screenBounds(intro->btn_play->rectTransform()).center());
        ASSERT_EQ(gameState(), FSMGameEngineStates::Initialise);
        *FSMGameEngineComponent::find()->controller().model().games = {game};
    }

    // The one-time tutorial standing over the game's screen until the learner taps, if one is up.
    static engine::GameObject* howToPlayShown() {
        for (const char* name : {"WordMatch-Intro_Mobile(Clone)", "WordSearch-Intro_Mobile(Clone)", "StarWord-Intro(Clone)",
                                 "RockyGame-Intro_Mobile(Clone)"}) {
            engine::GameObject* panel = engine::GameObject::find(name);
            if (panel && panel->activeInHierarchy()) return panel;
        }
        return nullptr;
    }

    static engine::Button* shownButtonNamed(const std::string& name) {
        for (engine::Button* button : engine::GameObject::findObjectsOfType<engine::Button>()) {
            if (button->gameObject()->name == name && button->gameObject()->activeInHierarchy()) return button;
        }
        return nullptr;
    }

    // One game's session in the game zone, as the learner meets it: the game menu, the game's
    // how-to-play (tapped away) or its start, its play a few seconds on, its pause menu (opened with
    // the drawn pause button and left with Resume), and its results once the countdown has run out
    // on a learner who does not answer; then Retry, back to the game menu.
    void playInTheGameZone(int32_t game, const std::string& name, const std::vector<testsupport::ScreenWaiver>& waivers = {}) {
        // Every run deals the same words and plays the same way, so what a run finds it finds again;
        // under this seed the racer that is never steered keeps to its turn.
        Shuffle::seedForTests(2);
        ASSERT_NO_FATAL_FAILURE(arriveInTheGameZone());
        check("game menu", waivers);
        ASSERT_NO_FATAL_FAILURE(playOnly(game));
        ASSERT_TRUE(driveUntil([] { return gameState() == FSMGameEngineStates::In_Game; }));
        harness->stepSeconds(1.0);
        for (int wait = 0; wait < 30 && !howToPlayShown(); ++wait) harness->stepSeconds(0.1);
        if (howToPlayShown()) {
            // A game may follow its how-to-play with a start panel of the same kind (Rocky's).
            for (int panels = 0; panels < 2; ++panels) {
                engine::GameObject* panel = howToPlayShown();
                if (!panel) break;
                check(name + ", how to play", waivers);
                engine::GameObject* play = GameSceneTools::child(panel, "PlayButton");
                harness->tap(engine::UiSystem::screenBounds((play ? play : panel)->rectTransform()).center());
                harness->step(2);
            }
            ASSERT_EQ(howToPlayShown(), nullptr) << name << ": the taps did not take the how-to-play away";
        } else {
            check(name + ", start", waivers);
        }
        harness->stepSeconds(3.0);
        ASSERT_EQ(gameState(), FSMGameEngineStates::In_Game) << name << " left its turn without an answer";
        check(name + ", playing", waivers);

        engine::Button* pause = shownButtonNamed("PauseButton");
        ASSERT_NE(pause, nullptr) << name << " shows no pause button";
        tap(pause);
        auto* menu = engine::GameObject::findObjectOfType<PauseComponent>();
        ASSERT_NE(menu, nullptr) << name << ": the pause button opened no menu";
        check(name + ", paused", waivers);
        tap(menu->btn_resume.get());
        ASSERT_EQ(engine::GameObject::findObjectOfType<PauseComponent>(), nullptr);

        // 90 s of countdown, and what the games add: a start panel, the count-ups of turns that end
        // on their own.
        for (int second = 0; second < 200 && gameState() != FSMGameEngineStates::Results; ++second) harness->stepSeconds(1.0, 0.1);
        ASSERT_EQ(gameState(), FSMGameEngineStates::Results) << name << ": the countdown never ran out";
        harness->stepSeconds(2.0);
        check(name + ", results", waivers);
        auto* results = engine::GameObject::findObjectOfType<ResultStatComponent>();
        ASSERT_NE(results, nullptr);
        tap(results->view->btn_play.get());
        ASSERT_TRUE(driveUntil([] { return engine::GameObject::findObjectOfType<GameIntroComponent>() != nullptr; }));
        harness->stepSeconds(1.0);
        check("game menu, after " + name, waivers);
    }

    // ---- the profile ----

    // A new learner on the profile from the journey's footer, its XP board loaded.
    void openTheProfile() {
        ASSERT_NO_FATAL_FAILURE(arriveOnTheJourney());
        tapFooter("Profile");
        ASSERT_TRUE(driveUntilScene("Scene_Leaderboard", 30));
        ASSERT_TRUE(driveUntil(
            [] {
                auto* board = engine::GameObject::findObjectOfType<FSMLeaderboardsComponent>();
                return board && shown(board->displayPanel.get());
            },
            30));
    }

    static LeaderboardSceneComponent* profile() { return engine::GameObject::findObjectOfType<LeaderboardSceneComponent>(); }
    // The profile's scrolling list, below its card.
    static engine::ScrollRect* profileList() {
        return profile()->transform()->find("ListArea")->gameObject()->getComponentInChildren<engine::ScrollRect>();
    }

    // The profile's class form, filled in with the code and sent, then its success screen.
    void joinClassFromTheProfile(const std::string& code) {
        engine::GameObject* row = profileList()->content->find("ClassroomCode")->gameObject();
        swipeUntilShown(profileList(), row);
        tap(row);
        auto* form = engine::GameObject::findObjectOfType<JoinClassComponent>();
        ASSERT_NE(form, nullptr);
        check("join a class", joinClassWaivers());
        tap(form->transform()->find("Panel/Column/HelpButton")->gameObject());
        check("join a class, what a class code is", joinClassWaivers());
        tap(form->transform()->find("Panel/Column/HelpButton")->gameObject());
        typeInto(form->codeField.get(), code);
        typeInto(form->lastNameField.get(), "Lee");
        check("join a class, filled in", joinClassWaivers());
        tap(form->transform()->find("Panel/Column/JoinButton")->gameObject());
        ASSERT_TRUE(driveUntil([] { return engine::GameObject::findObjectOfType<JoinClassSuccessComponent>() != nullptr; }, 30));
        check("joined a class", joinClassWaivers());
    }

    // Frames until `scene`, the run's languages picked again wherever the start-up asks for them.
    void driveOnTo(const std::string& scene) {
        bool sourcePicked = false, targetPicked = false;
        ASSERT_TRUE(driveUntil(
            [&] {
                if (!sourcePicked && sceneName() == "Scene_SourceSelect" && languageList() &&
                    languageList()->optionsOf(0).size() == 2) {
                    harness->stepSeconds(1.0);
                    tapTheRunsSourceLanguage();
                    tap(languageList()->goButton.get());
                    sourcePicked = true;
                }
                if (!targetPicked && sceneName() == "Scene_LanguageSelect" && languages() &&
                    languages()->currentState() == FSMSelectLanguageStates::Selecting) {
                    LanguageSelectComponent* list = languages()->languageSelectComponent.get();
                    tapFrench(list);
                    tap(list->goButton.get());
                    targetPicked = true;
                }
                return sceneName() == scene;
            },
            90));
    }

    // The success screen's Go: the app starts again with the learner signed in, on to `scene`.
    void startAgainInto(const std::string& scene) {
        tap(engine::GameObject::findObjectOfType<JoinClassSuccessComponent>()->transform()->find("Panel/GoButton")->gameObject());
        ASSERT_NO_FATAL_FAILURE(driveOnTo(scene));
    }

    std::string learnerEmail() const {
        return "ana." + std::string(GetParam().language) + std::to_string(GetParam().phone.width) + "@example.com";
    }
};

}  // namespace screentable
