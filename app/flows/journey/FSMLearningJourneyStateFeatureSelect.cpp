/*
 * Runs the screen where a learner chooses between taking a lesson and studying its cards or tips.
 * awake hooks up the panel and back buttons, start looks up the selected lesson and fills the
 * panel from it, and update adds the back key. The picture passes through _setIcon, _setPhoto and
 * _setTexture, which hand over to one another when an image is lacking, while _setBGColour derives
 * the panel colour from the icon. The widgets are reached through the controller's model, so
 * destroy resets the panel and takes its listener off.
 */
#include "app/flows/journey/FSMLearningJourneyStateFeatureSelect.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/journey/JourneyHelpers.h"
#include "app/flows/journey/LessonFeatureSelectEvent.h"
#include "app/flows/journey/LessonFeaturesComponent.h"
#include "app/flows/journey/LessonResultsIconComponent.h"
#include "app/services/CacheManager.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/services/SourceTextConverter.h"
#include "app/ui/FooterBarComponent.h"
#include "app/ui/HeaderBarComponent.h"
#include "app/ui/ScreenControllerComponent.h"
#include "app/ui/TextComponent.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"

using TovikLibs::Generic::EventsDispatcher;
using States = FSMLearningJourneyEnumStates;
using State = FSMLearningJourneyStateFeatureSelect;

namespace {
// awake adds and destroy removes the listener through this one builder, so both calls pass the
// same target, method and name.
EventsDispatcher::Callback<LessonFeatureSelectEvent> selectListener(State* state) {
    return {state, &State::_onFeatureSelect, "_onFeatureSelect"};
}

std::string upper(std::string text) {
    // std::toupper needs a value that fits an unsigned char, so without the inner cast a negative
    // char from non-ASCII text would be undefined behaviour.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

uint8_t toByte(float channel) {
    // Clamping keeps the later cast within 0 to 255. nearbyint follows the current rounding mode,
    // which by default sends ties to the even number: 0.5 scales to 127.5 and becomes 128.
    const double scaled = static_cast<double>(std::clamp(channel, 0.0f, 1.0f)) * 255.0;
    return static_cast<uint8_t>(std::nearbyint(scaled));
}

// Words, tips or sentences are each enough to give the second button something to open. start asks
// this only for lessons that are not grammar lessons.
bool hasCardContent(const LessonDataModel& lesson) {
    if (lesson.words && !lesson.words->empty()) return true;
    if (!lesson.tips.empty()) return true;
    size_t sentences = lesson.usefulSentencesData.size();
    if (lesson.superChallengeData) {
        sentences += lesson.superChallengeData->sentenceChallenges.size() +
                     lesson.superChallengeData->sentenceAudioChallenges.size();
    }
    return sentences != 0;
}
}  // namespace

SourceTextConverter* State::_setSourceTextComponent(engine::Text* text, const std::string& id,
                                                    const std::vector<SourceReplaceModel>* replace) {
    return _controller->_setSourceTextComponent(text, id, replace);
}

void State::awake() {
    auto& m = _controller->model();
    if (auto* panel = m.lessonFeatureSelectPanel().get()) panel->addListenerOnSelect(selectListener(this));
    for (auto* button : {m.featureSelectBackButton.get(), m.lessonSelectSideBackButton.get()}) {
        if (!button) continue;
        button->onClick.removeAllListeners();
        // destroy leaves this listener on the buttons, so a click can come after the state has
        // ended. The lambda therefore owns a share of _alive and tests it before it touches the
        // state.
        button->onClick.addListener([this, alive = _alive] {
            if (*alive) _onBack(HeaderBarBackButtonEvent());
        });
    }
}

void State::start() {
    auto& m = _controller->model();
    auto& user = UserDataManager::instance();
    auto& content = LanguageDataManager::instance();
    LessonFeaturesComponent* panel = m.lessonFeatureSelectPanel().get();
    if (panel) panel->allowLayoutOverride = true;
    if (auto* footer = m.footerBarComponent().get()) footer->showFooterBar(false);
    _builtInPhotoTried = false;

    const std::string categoryID = m.selectedCategory() ? m.selectedCategory()->categoryID : "";
    _selectedLesson = content.getLessonByID(categoryID, journey::orEmpty(user.selectedLessonID), user.selectedLessonIsCustom);
    if (!_selectedLesson || !panel) return;
    const LessonDataModel& lesson = *_selectedLesson;

    // The sprite has to be set before _setBGColour runs, because the colour is read from its
    // texture.
    if (auto* icon = panel->lessonIconComponent.get(); icon && icon->lessonSprite) {
        icon->lessonSprite->sprite = content.getLessonSpriteLocation(lesson.lessonIcon);
    }
    _setBGColour();

    TextComponent* secondLabel = LessonFeaturesComponent::buttonLabel(panel->flashCardsButton.get());
    std::string secondID = "LJFeatureFlashCards";
    bool bindSecond = true;
    // A grammar lesson keeps the second button, relabelled for tips, without a check of its
    // content. Another lesson with nothing to show loses the button, and bindSecond then stops its
    // label from getting a new converter further down.
    if (lesson.isGrammarLesson) {
        secondID = "LJFeatureViewTips";
    } else if (!hasCardContent(lesson)) {
        panel->hideFlashCardButton();
        panel->setButtonOrder(false, false);
        panel->allowLayoutOverride = false;
        bindSecond = false;
        if (secondLabel) {
            if (auto* converter = secondLabel->gameObject()->getComponent<SourceTextConverter>()) {
                converter->destroy();
                engine::destroyImmediate(converter);
            }
        }
    }

    const bool complete = user.isLessonComplete(categoryID, lesson.lessonID);
    const std::string lessonID = complete ? "LJFeatureLessonRetake" : "LJFeatureLesson";
    panel->setButtonOrder(!complete, true);

    // The photo needs both an address on the lesson and an adult education institution; if one is
    // missing, the icon is shown.
    if (lesson.lessonPhoto.empty() || !user.institutionIsAdultEducation()) {
        _setIcon(lesson.lessonIcon);
    } else {
        _setPhoto();
    }

    panel->setText(lesson.title, lesson.description, journey::text(lessonID), journey::text(secondID));
    if (panel->lessonDescription) {
        auto* description = panel->lessonDescription.get();
        auto* converter = description->gameObject()->getComponent<SourceTextConverter>();
        if (!converter) converter = description->gameObject()->addComponent<SourceTextConverter>();
        converter->text = description;
        converter->init(m.eventsDispatcher(), lesson.description, lesson.sourceDescription);
    }
    if (bindSecond && secondLabel) _setSourceTextComponent(secondLabel, secondID);
    if (auto* lessonLabel = LessonFeaturesComponent::buttonLabel(panel->lessonButton.get())) {
        _setSourceTextComponent(lessonLabel, lessonID);
    }

    if (auto* screens = m.screenController().get()) screens->GoToScreen(3);
    const auto languageID = user.journeyLanguageID();
    if (user.userIsStudent() && !content.sourceIsTarget(languageID) && content.isEAL(languageID)) {
        journey::setShown(m.translateButton(), true);
    }
}

void State::update() {
    if (engine::Input::backKeyDown()) _onBack(HeaderBarBackButtonEvent());
}

void State::_setBGColour() {
    auto& user = UserDataManager::instance();
    LessonFeaturesComponent* panel = _controller->model().lessonFeatureSelectPanel().get();
    if (!panel || (user.userIsStudent() && !user.isPrimaryUI())) return;
    auto* icon = panel->lessonIconComponent.get();
    auto sprite = icon && icon->lessonSprite ? icon->lessonSprite->sprite.value() : nullptr;
    if (!sprite || !sprite->texture()) return;
    const auto& texture = *sprite->texture();
    // getPixel(50, 50) needs at least 51 pixels in both directions, since pixels are counted from
    // 0. A 50 by 50 icon is turned away and the colours stay as they were.
    if (texture.width() <= 50 || texture.height() <= 50) return;
    const engine::Color pixel = texture.getPixel(50, 50);
    // The background items are painted fully opaque, while bgColor below keeps the alpha of the
    // pixel.
    for (auto& item : panel->featureBGItems) {
        if (item) item->color = engine::Color{pixel.r, pixel.g, pixel.b, 1};
    }
    panel->bgColor = Colour32{toByte(pixel.r), toByte(pixel.g), toByte(pixel.b), toByte(pixel.a)};
}

// Shows the icon, but first gives a custom lesson's built-in photo one chance. If that photo does
// not load, _setTexture calls back into this method with the flag already set, so the second pass
// goes on to the icon instead of looping.
void State::_setIcon(const std::string& iconID) {
    auto& m = _controller->model();
    LessonFeaturesComponent* panel = m.lessonFeatureSelectPanel().get();
    auto* icon = panel ? panel->lessonIconComponent.get() : nullptr;
    if (!icon || !_selectedLesson) return;
    if (m.lastCustomLessonIcon.empty() && !m.lastCustomLessonPhoto.empty() && !_builtInPhotoTried) {
        _builtInPhotoTried = true;
        _setTexture(engine::Resources::load<engine::Texture>("ContentPhotos/" + upper(_selectedLesson->lessonPhoto)));
        return;
    }
    icon->setBackToIcon();
    auto& content = LanguageDataManager::instance();
    const bool secondTry = m.lastCustomLessonIcon.empty() && !m.lastCustomLessonPhoto.empty();
    if (icon->lessonSprite) {
        if (secondTry) {
            icon->lessonSprite->sprite = content.getLessonSpriteLocation(std::string());
        } else {
            // iconID counts only when the model records no custom icon; otherwise the lesson's own
            // icon is used, whatever the caller passed.
            icon->lessonSprite->sprite =
                content.getLessonSpriteLocation(m.lastCustomLessonIcon.empty() ? iconID : _selectedLesson->lessonIcon);
        }
    }
    _setBGColour();
}

void State::_setPhoto() {
    if (!_selectedLesson) return;
    const std::string address = _selectedLesson->lessonPhoto;
    // The callback may run after the state has ended, so it checks a shared copy of _alive. A null
    // texture is passed on too, and _setTexture answers it by falling back to _setIcon.
    CacheManager::instance().getImageFromCache(address, DataDefsManager::instance().cacheDefs.wordPindletsCache,
                                               CacheManager::getFileNamefromURL(address),
                                               [this, alive = _alive](std::shared_ptr<engine::Texture> texture) {
                                                   if (*alive) _setTexture(texture);
                                               });
}

void State::_setTexture(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture) {
        _setIcon("");
        return;
    }
    LessonFeaturesComponent* panel = _controller->model().lessonFeatureSelectPanel().get();
    auto* icon = panel ? panel->lessonIconComponent.get() : nullptr;
    if (!icon) return;
    icon->setToTexture();
    if (icon->lessonTexture) {
        icon->lessonTexture->texture = texture;
        if (auto* rect = icon->lessonTexture->rectTransform()) {
            // Anchors from -0.5 to 1.5 with zero offsets make the image twice as wide as its
            // parent. Both vertical anchors are 0.5, so the parent gives no height and the ratio
            // fitter below derives it from the width.
            rect->anchorMin = {-0.5f, 0.5f};
            rect->anchorMax = {1.5f, 0.5f};
            rect->setOffsetMin({0, 0});
            rect->setOffsetMax({0, 0});
            rect->anchoredPosition = {0.5f, 0.5f};
        }
    }
    // The height test prevents a division by zero. A 400 by 200 texture gives ratio 2, so an image
    // 600 wide becomes 300 tall.
    if (icon->lessonTextureRatioFitter && texture->height() > 0) {
        icon->lessonTextureRatioFitter->aspectMode = engine::AspectRatioFitter::AspectMode::WidthControlsHeight;
        icon->lessonTextureRatioFitter->aspectRatio =
            static_cast<float>(texture->width()) / static_cast<float>(texture->height());
    }
}

void State::_onFeatureSelect(const LessonFeatureSelectEvent& eventData) {
    // Every option other than Lesson takes the learn-words path, which serves word cards and
    // grammar tips alike.
    if (eventData.featureID == LessonFeaturesComponent::LessonFeatureOptions::Lesson) {
        _controller->toLesson();
    } else {
        _controller->toLearnWords();
    }
}

void State::_onBack(const HeaderBarBackButtonEvent&) {
    auto& user = UserDataManager::instance();
    // Read before the reset below, since it decides the target state. A custom lesson also drops
    // its category and returns to the category choice; a normal one keeps the category and returns
    // to its lessons.
    const bool custom = user.selectedLessonIsCustom;
    if (custom) user.selectedCategoryID = std::nullopt;
    user.selectedLessonID = std::nullopt;
    user.selectedLessonIsCustom = false;
    _controller->stateChange(custom ? States::CategorySelect : States::LessonSelect);
}

// Clearing _alive comes first, so photo callbacks and clicks that arrive later do nothing. The
// panel stays in the model after this state ends, which is why its texts, colour and listener are
// reset here.
void State::destroy() {
    *_alive = false;
    auto& m = _controller->model();
    if (auto* panel = m.lessonFeatureSelectPanel().get()) {
        panel->setText("", "", "", "");
        panel->bgColor = DataDefsManager::instance().colourDefs.fullBlack;
        panel->removeListenerOnSelect(selectListener(this));
    }
    if (auto& canvas = m.uiCanvasObject()) {
        for (auto* converter : canvas->getComponentsInChildren<SourceTextConverter>(true)) converter->destroy();
    }
}
