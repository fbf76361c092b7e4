/*
 * Start binds the intro panel's labels to the source-text switch and then attaches the play and
 * back buttons. Both ways out run _releaseTexts before the panel goes away, because the converters
 * are attached to a dispatcher that belongs to the game flow and not to the panel. Play also
 * reports the start of the session and asks the flow for its Initialise state before it destroys
 * the panel. The description panel's component works apart from this: it asks the cache for a
 * word's picture and, when the answer comes, shows either the picture or the target text.
 */
#include "app/games/engine/GameIntroComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/games/engine/FSMGameEngineComponent.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/services/CacheManager.h"
#include "app/services/StringUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {
// One fixed goal, the same for every category and high score.
constexpr int32_t kTargetScore = 50000;
}

void GameIntroComponent::Start() {
    _setText();
    // The listeners capture a Ref and not this, so a click that arrives after the panel has been
    // destroyed gets null from it and does not touch a dead object.
    engine::Ref<GameIntroComponent> self(this);
    if (engine::Button* play = btn_play.get()) {
        play->onClick.addListener([self] {
            if (GameIntroComponent* intro = self.get()) intro->onClickPlay();
        });
    }
    if (engine::Button* back = btn_back.get()) {
        back->onClick.addListener([self] {
            // Only the release depends on the panel; the journey scene is loaded even when the Ref
            // comes back null.
            if (GameIntroComponent* intro = self.get()) intro->_releaseTexts();
            engine::SceneManager::loadScene("Scene_LearningJourney");
        });
    }
}

void GameIntroComponent::_setText() {
    // Both header labels take the same text id and so read alike. A label that is not assigned
    // arrives as null and is skipped by bindSourceText.
    _setSourceTextComponent(txt_header.get(), "GIntroHeader");
    _setSourceTextComponent(txt_headerDesktop.get(), "GIntroHeader");
    _setSourceTextComponent(txt_start.get(), "gamePlay");
    _setSourceTextComponent(txt_viewLeaderboard.get(), "gameViewLeaderboard");
    _setSourceTextComponent(highscoreLabel.get(), "gameHighscoreHeader");
    _setSourceTextComponent(targetscoreLabel.get(), "gameTargetScoreHeader");
    _setCategoryName();
}

void GameIntroComponent::_setCategoryName() {
    engine::Text* label = txt_category.get();
    if (!label) return;
    const auto category = LanguageDataManager::instance().getCategoryByID(
        UserDataManager::instance().selectedCategoryID.value_or(""), false);
    // Without a category the label keeps the text it has and gets no converter.
    if (!category) return;
    label->setText(category->categoryName);
    auto* converter = label->gameObject()->getComponent<SourceTextConverter>();
    // An existing converter is reused: releaseSourceText ends only the one that getComponent
    // returns, so a second one on the label would go on listening.
    if (!converter) converter = label->gameObject()->addComponent<SourceTextConverter>();
    converter->text = label;
    // Data and not App, as bindSourceText sets it: the two names come from the category record and
    // not from a text id.
    converter->sourceType = SourceTextConverter::Type::Data;
    if (auto dispatcher = GameSceneTools::gameTextEvents()) {
        converter->init(dispatcher, category->categoryName, category->sourceCategoryName);
    }
}

// Start does not call this, so both numbers keep their scene text until a caller brings the high
// score. They are plain numbers without a converter, which is why _releaseTexts leaves them out.
void GameIntroComponent::_setScoreTexts(int32_t currentHighScore) {
    if (engine::Text* label = highscore.get()) label->setText(StringUtil::toComma(currentHighScore));
    if (engine::Text* label = targetscore.get()) label->setText(StringUtil::toComma(kTargetScore));
}

void GameIntroComponent::onClickPlay() {
    // A second click must do nothing, or the start would be reported and Initialise requested
    // twice. The flag is not cleared here, since the panel ends with the first press.
    if (is_active) return;
    is_active = true;
    // There may be no flow, as outside the game scene; then both requests to it are skipped and
    // the panel still closes.
    FSMGameEngineComponent* flow = FSMGameEngineComponent::find();
    if (flow) flow->controller().onGameStartEvent();
    if (UserDataManager::instance().canPlaySFX()) {
        if (GameEngine* engine = GameEngine::Instance()) engine->playSound("GameStart");
    }
    if (flow) flow->controller().requestStateChange(FSMGameEngineStates::Initialise);
    _releaseTexts();
    engine::destroy(gameObject());
}

void GameIntroComponent::_setSourceTextComponent(engine::Text* label, const std::string& id) {
    GameSceneTools::bindSourceText(label, id, GameSceneTools::gameTextEvents());
}

// Every label of the panel, not only the header and the start label: a converter left listening
// on "GameTextEvents" after the panel is gone would be called by the next source-text switch.
void GameIntroComponent::_releaseTexts() {
    for (engine::Text* label : {txt_header.get(), txt_headerDesktop.get(), txt_start.get(), txt_viewLeaderboard.get(),
                                highscoreLabel.get(), targetscoreLabel.get(), txt_category.get()}) {
        GameSceneTools::releaseSourceText(label);
    }
}

// Hides the graphic but leaves the object active, so nothing is drawn in the icon's place until
// the cache has answered setIcon.
void DescriptionPanelIconComponent::Awake() { _enableIconGraphic(false); }

void DescriptionPanelIconComponent::setIcon(const std::string& iconName) {
    engine::Ref<DescriptionPanelIconComponent> self(this);
    CacheManager::instance().getImageFromCache(iconName, DataDefsManager::instance().cacheDefs.wordPindletsCache,
                                               CacheManager::getFileNamefromURL(iconName),
                                               [self](std::shared_ptr<engine::Texture> texture) {
                                                   // The answer may come after the panel is gone; the
                                                   // Ref then gives null and the texture is dropped.
                                                   if (DescriptionPanelIconComponent* panel = self.get()) {
                                                       panel->_setTexture(texture);
                                                   }
                                               });
}

// A null texture means that there is no picture: the icon object is switched off and the target
// text takes its place. The description text is shown in both cases.
void DescriptionPanelIconComponent::_setTexture(const std::shared_ptr<engine::Texture>& texture) {
    engine::GameObject* iconObject = icon.get();
    if (texture) {
        if (engine::GameObject* object = descriptionText.get()) object->setActive(true);
        if (engine::GameObject* object = targetText.get()) object->setActive(false);
        if (iconObject) {
            iconObject->setActive(true);
            if (auto* raw = iconObject->getComponent<engine::RawImage>()) raw->texture = texture;
        }
    } else {
        if (iconObject) iconObject->setActive(false);
        if (engine::GameObject* object = descriptionText.get()) object->setActive(true);
        if (engine::GameObject* object = targetText.get()) object->setActive(true);
    }
    // Undoes the hiding done in Awake. It runs in both cases, but without a texture the icon
    // object is inactive, so nothing appears.
    _enableIconGraphic(true);
}

// Looks for an Image first and for a RawImage only when there is none; an icon object with neither
// is left alone.
void DescriptionPanelIconComponent::_enableIconGraphic(bool enabled) {
    engine::GameObject* iconObject = icon.get();
    if (!iconObject) return;
    if (auto* image = iconObject->getComponent<engine::Image>()) {
        image->setEnabled(enabled);
    } else if (auto* raw = iconObject->getComponent<engine::RawImage>()) {
        raw->setEnabled(enabled);
    }
}
