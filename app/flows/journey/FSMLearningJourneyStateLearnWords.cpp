/*
 * Runs the study screen of a lesson: a carousel of word cards with progress markers, plus panels
 * for sentences and grammar tips. awake builds cards and markers and subscribes to the carousel,
 * start fills panels and titles, and the first update brings up the first card. From then on drag
 * and remove events move _arrayPointer, the index of the current card in _wordCarouselItems, and a
 * step repaints the markers and filters tips and sentences by the current word. destroy ends the
 * subscriptions and deletes the cards, since the carousel and panels stay in the model.
 */
#include "app/flows/journey/FSMLearningJourneyStateLearnWords.h"

#include <algorithm>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/journey/CarouselDataPanelComponent.h"
#include "app/flows/journey/CarouselItemsController.h"
#include "app/flows/journey/JourneyHelpers.h"
#include "app/flows/journey/NoteGeneratorComponent.h"
#include "app/flows/journey/WordCarouselItemComponent.h"
#include "app/services/CacheManager.h"
#include "app/services/SourceTextConverter.h"
#include "app/ui/FooterBarComponent.h"
#include "app/ui/HeaderBarComponent.h"
#include "app/ui/ScreenControllerComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using journey::setShown;
using TovikLibs::Generic::EventsDispatcher;
using States = FSMLearningJourneyEnumStates;
using State = FSMLearningJourneyStateLearnWords;

namespace {
const engine::Color kInactiveMarker{241 / 255.0f, 241 / 255.0f, 248 / 255.0f, 102 / 255.0f};

EventsDispatcher::Callback<WordCarouselItemButtonPressEvent> buttonListener(State* state) {
    return {state, &State::_onWordButtonPress, "_onWordButtonPress"};
}

// Adds up useful sentences and both kinds of challenge; without challenge data only the first part
// counts. Two useful sentences, one sentence challenge and three audio challenges give 6. The
// caller only asks whether the result is above zero.
size_t sentenceCount(const LessonDataModel& lesson) {
    size_t count = lesson.usefulSentencesData.size();
    if (lesson.superChallengeData) {
        count += lesson.superChallengeData->sentenceChallenges.size() + lesson.superChallengeData->sentenceAudioChallenges.size();
    }
    return count;
}

// The study panels sit under the carousel and its progress markers; without the carousel (a
// grammar lesson's tips) they take its place as well.
constexpr float kMarkersBand = 60;
// Moves only the top edge of the panels and leaves their x offset alone. With a carousel whose
// lower offset is -300 the top becomes -300 - 60 = -360; with the carousel hidden and an upper
// offset of 0 it becomes 0.
void fitStudyPanels(engine::RectTransform* panels, engine::RectTransform* carousel, bool carouselShown) {
    if (!panels || !carousel) return;
    const float top = carouselShown ? carousel->offsetMin().y - kMarkersBand : carousel->offsetMax().y;
    panels->setOffsetMax({panels->offsetMax().x, top});
}

// Tips on the lesson itself are enough. Otherwise only a grammar lesson is searched further, and
// one non-empty tip body in either part settles it; missing parts, tips and bodies count as no
// tip.
bool hasTips(const LessonDataModel& lesson) {
    if (!lesson.tips.empty()) return true;
    if (!lesson.isGrammarLesson || !lesson.grammarLessonData) return false;
    for (const auto& part : {lesson.grammarLessonData->exceptionData, lesson.grammarLessonData->nonExceptionData}) {
        if (part && part->grammarTip && !journey::orEmpty(part->grammarTip->body).empty()) return true;
    }
    return false;
}
}  // namespace

// Looks the lesson up anew from the user's current selection at each call. The result can be null,
// so callers check it.
std::shared_ptr<LessonDataModel> State::_lesson() const {
    auto& user = UserDataManager::instance();
    return LanguageDataManager::instance().getLessonByID(journey::orEmpty(user.selectedCategoryID),
                                                         journey::orEmpty(user.selectedLessonID),
                                                         user.selectedLessonIsCustom);
}

void State::_setSourceTextComponent(engine::Text* text, const std::string& id,
                                    const std::vector<SourceReplaceModel>* replace) {
    _controller->_setSourceTextComponent(text, id, replace);
}

// Both directions use the same listener values, so what awake adds with true is what destroy takes
// off with false. A new carousel event has to go into both branches.
void State::_listen(bool add) {
    auto* carousel = _controller->model().carouselItemsController().get();
    if (!carousel) return;
    const CarouselItemsController::Listener<WordCarouselItemComponentDragEvent> drag(this, &State::_onDrag, "_onDrag");
    const CarouselItemsController::Listener<WordCarouselItemComponentPointerUpEvent> up(this, &State::_onPointerUp,
                                                                                         "_onPointerUp");
    const CarouselItemsController::Listener<WordCarouselItemComponentRemoveEvent> remove(this, &State::_removeWordFromList,
                                                                                          "_removeWordFromList");
    if (add) {
        carousel->addListenerOnDrag(drag);
        carousel->addListenerOnPointerUp(up);
        carousel->addListenerOnRemoveWord(remove);
    } else {
        carousel->removeListenerOnDrag(drag);
        carousel->removeListenerOnPointerUp(up);
        carousel->removeListenerOnRemoveWord(remove);
    }
}

void State::awake() {
    auto& m = _controller->model();
    auto& user = UserDataManager::instance();
    auto& content = LanguageDataManager::instance();
    _controller->toggleCanvasType(true);
    for (auto* button : {m.learnWordBackButton.get(), m.lessonSelectSideBackButton.get()}) {
        if (!button) continue;
        button->onClick.removeAllListeners();
        // destroy leaves this listener on the buttons, so the lambda owns a share of _alive and
        // checks it before it uses the state.
        button->onClick.addListener([this, alive = _alive] {
            if (*alive) _onBack(HeaderBarBackButtonEvent());
        });
    }
    // _setWords appends to the list and adds to the count, so both must start from empty here.
    _validWordCount = 0;
    _carouselStarted = false;
    _wordCarouselItems.clear();
    _carouselItemPadding = 0;
    if (auto& panel = m.carouselItemsPanel()) {
        if (auto* parent = dynamic_cast<engine::RectTransform*>(panel->transform()->parent())) {
            // The gap between cards is 30 percent of the width of the panel's parent: 1000 wide
            // gives 300. It must be known before _setWords places the cards, and it stays 0 if the
            // parent is not a RectTransform.
            _carouselItemPadding = 0.3f * parent->rect().width;
        }
    }
    const std::string categoryID = journey::orEmpty(user.selectedCategoryID);
    auto words = content.getWordsInLesson(categoryID, journey::orEmpty(user.selectedLessonID), user.selectedLessonIsCustom);
    _setHeader(words && !words->empty());
    _setWords(words, content.sourceIsTarget(user.journeyLanguageID()), content.isPhonicsCategory(categoryID));
    _listen(true);
}

void State::_setHeader(bool show) {
    auto& header = _controller->model().flashcardheader;
    if (!header) return;
    header->setText(journey::text("flashcards"));
    _setSourceTextComponent(header.get(), "flashcards");
    header->gameObject()->setActive(show);
}

void State::_setWords(const std::shared_ptr<WordDataMap>& lessonWords, bool sourceIsTarget, bool isPhonics) {
    auto& m = _controller->model();
    auto& panel = m.carouselItemsPanel();
    auto cardTemplate = engine::Resources::load<engine::GameObject>("Templates/LearningJourney/LearnWords/FlashCardItem");
    if (!lessonWords || !panel || !cardTemplate) return;
    auto& user = UserDataManager::instance();
    float width = 0;
    int32_t k = 0;
    for (const auto& [wordID, word] : *lessonWords) {
        // Null words are skipped before k moves on, so they leave no gap in positions or indexes.
        if (!word) continue;
        engine::GameObject* cardObject = engine::instantiate(cardTemplate.get(), panel->transform(), false);
        auto* card = cardObject->getComponent<WordCarouselItemComponent>();
        if (card) {
            // The card's callback captures the controller alone, so it does not depend on this
            // state object still existing.
            FSMLearningJourneyController* journeyController = _controller;
            card->initWord(word, k, user.userIsStudent(), !word->videoURL.empty(), !word->audioURL.empty(),
                           !word->sourceVideoURL.empty(), !word->sourceAudioURL.empty(), sourceIsTarget && !isPhonics,
                           m.videoPlayer(), m.standaloneVideoPlayer,
                           [journeyController](bool useCamera) { journeyController->toggleCanvasType(useCamera); });
            if (auto* raw = cardObject->getComponentInChildren<engine::RawImage>(true); raw && !raw->texture) {
                const std::string address = !word->photoURL.empty() ? word->photoURL : word->iconURL;
                // The image can arrive after the card has been destroyed, so the callback holds a
                // Ref and tests it instead of using the raw pointer.
                engine::Ref<WordCarouselItemComponent> cardRef(card);
                CacheManager::instance().getImageFromCache(
                    address, DataDefsManager::instance().cacheDefs.wordPindletsCache,
                    CacheManager::getFileNamefromURL(address), [cardRef, isPhonics](std::shared_ptr<engine::Texture> texture) {
                        if (cardRef && cardRef->noteGenerator) cardRef->noteGenerator->setIconImage(texture, isPhonics, false);
                    });
            }
            card->addListenerOnWordButtonPress(buttonListener(this));
        }
        if (auto* rect = cardObject->rectTransform()) {
            if (k == 0) width = rect->sizeDelta.x;
            const float x0 = rect->anchoredPosition.x;
            // With x0 0, width 400 and padding 100, the first card lands at 400 + 200 + 200 = 800
            // and the second at 800 + 200 + 300 = 1300. The step from card to card is thus width
            // plus padding.
            rect->anchoredPosition.x = x0 + width * static_cast<float>(k + 1) + width / 2 +
                                       _carouselItemPadding * static_cast<float>(k + 2);
        }
        // One marker is made per card in the same order, so that _paintMarkers can match a
        // marker's child index with _arrayPointer.
        if (m.carouselProgressPanelItem && m.carouselProgressPanel) {
            engine::instantiate(m.carouselProgressPanelItem.get(), m.carouselProgressPanel.get(), false)->setActive(true);
        }
        _wordCarouselItems.emplace_back(cardObject);
        // The count and the list grow together here and shrink together in _removeWordFromList;
        // _setNextCarouselItem relies on this when it checks the count and then indexes the list.
        _validWordCount += 1;
        ++k;
    }
    if (auto* rect = panel->rectTransform(); rect && k > 0) {
        // k is now the number of cards, and room for three more is added: 3 cards of width 400
        // with padding 100 give 500 * 6 = 3000.
        const float size = (width + _carouselItemPadding) * static_cast<float>(k + 3);
        rect->sizeDelta.x = size;
        rect->anchoredPosition.x += size;
    }
}

void State::start() {
    auto& m = _controller->model();
    auto& user = UserDataManager::instance();
    auto& content = LanguageDataManager::instance();
    if (auto* footer = m.footerBarComponent().get()) footer->showFooterBar(false);
    _setStartingCarouselButtons();
    if (auto* carousel = m.carouselItemsController().get()) carousel->setCanSwipe(true);
    const auto languageID = user.journeyLanguageID();
    if (user.userIsStudent() && !content.sourceIsTarget(languageID) && content.isEAL(languageID) && m.translateButton()) {
        if (auto* rect = m.translateButton()->rectTransform()) {
            rect->anchorMin = {0.828f, 0.775f};
            rect->anchorMax = {1.002f, 0.875f};
        }
        m.translateButton()->setActive(true);
    }
    _controller->onUsefulSentences();
    _controller->onGrammarTips();
    setShown(m.lessonSelectSidePanel, true);
    auto lesson = _lesson();
    if (!lesson) return;
    for (auto& title : m.lessonTitles) {
        if (!title) continue;
        title->setText(lesson->title);
        if (auto* converter = title->gameObject()->getComponent<SourceTextConverter>()) {
            converter->text = title.get();
            converter->init(m.eventsDispatcher(), lesson->title, lesson->sourceTitle);
        }
    }
    const auto& category = m.selectedCategory();
    if (user.userIsStudent() && !user.isPrimaryUI() && category && !category->categoryPhotoURL.empty()) {
        // Photo and icon are copied for the callback, which may run after start has returned and
        // its lesson pointer is gone.
        auto photo = m.lessonSelectSidePanelPhoto;
        const std::string icon = lesson->lessonIcon;
        CacheManager::instance().getImageFromCache(
            category->categoryPhotoURL, DataDefsManager::instance().cacheDefs.wordPindletsCache,
            CacheManager::getFileNamefromURL(category->categoryPhotoURL),
            [this, alive = _alive, photo, icon](std::shared_ptr<engine::Texture> texture) {
                if (!*alive) return;
                if (!texture || !photo) {
                    _setSideIcon(icon);
                    return;
                }
                if (engine::Transform* frame = photo->transform()->parent()) frame->gameObject()->setActive(true);
                photo->texture = texture;
                if (auto* fitter = photo->gameObject()->getComponent<engine::AspectRatioFitter>(); fitter && texture->height() > 0) {
                    fitter->aspectMode = engine::AspectRatioFitter::AspectMode::WidthControlsHeight;
                    fitter->aspectRatio = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
                }
                if (auto* rect = photo->rectTransform()) {
                    // These anchors with zero offsets make the photo twice as wide as its frame;
                    // the fitter takes the height from the texture's ratio, so 400 by 200 shown
                    // 600 wide is 300 tall.
                    rect->anchorMin = {-0.5f, 0.5f};
                    rect->anchorMax = {1.5f, 0.5f};
                    rect->setOffsetMin({0, 0});
                    rect->setOffsetMax({0, 0});
                    rect->anchoredPosition = {0.5f, 0.5f};
                }
            });
    } else {
        _setSideIcon(lesson->lessonIcon);
    }
}

void State::_setStartingCarouselButtons() {
    auto& m = _controller->model();
    auto lesson = _lesson();
    if (!lesson) return;
    if (auto* panel = m.carouselDataPanel().get()) {
        panel->toggleInfoPanel(sentenceCount(*lesson) > 0);
        panel->toggleGrammarPanel(hasTips(*lesson));
    }
    const bool hasWords = lesson->words && !lesson->words->empty();
    // A grammar lesson hides the carousel even if it has words.
    const bool showCarousel = hasWords && !lesson->isGrammarLesson;
    if (auto* carousel = m.carouselItemsController().get()) {
        if (engine::Transform* parent = carousel->transform()->parent()) {
            // The parent is switched and measured, not the carousel itself, so the panels line up
            // with the same object that is shown or hidden.
            parent->gameObject()->setActive(showCarousel);
            if (auto* panel = m.carouselDataPanel().get()) {
                fitStudyPanels(panel->rectTransform(), parent->gameObject()->rectTransform(), showCarousel);
            }
        }
    }
}

void State::_setSideIcon(const std::string& iconURL) {
    auto& m = _controller->model();
    setShown(m.lessonSelectSidePanelIcon, true);
    if (m.lessonSelectSidePanelPhoto) {
        // Showing the icon hides the photo's frame; the photo callback in start switches that
        // frame on again.
        if (engine::Transform* frame = m.lessonSelectSidePanelPhoto->transform()->parent()) frame->gameObject()->setActive(false);
    }
    auto sprite = LanguageDataManager::instance().getLessonSpriteLocation(iconURL);
    if (m.lessonSelectSidePanelIcon) m.lessonSelectSidePanelIcon->sprite = sprite;
    // getPixel(100, 1) needs a texture at least 101 wide and 2 high. A smaller or missing picture
    // leaves the background colour unchanged.
    if (sprite && sprite->texture() && m.lessonSelectSidePanelBG && sprite->texture()->width() > 100 &&
        sprite->texture()->height() > 1) {
        engine::Color c = sprite->texture()->getPixel(100, 1);
        c.a = 1;
        m.lessonSelectSidePanelBG->color = c;
    }
}

void State::update() {
    // The carousel starts on the first update instead of in start, and the flag keeps it from
    // starting twice.
    if (!_carouselStarted) _startCarousel();
    if (engine::Input::backKeyDown()) _onBack(HeaderBarBackButtonEvent());
}

void State::_startCarousel() {
    auto& m = _controller->model();
    _carouselStarted = true;
    // Starting at -1 lets one step forward land on index 0 through the usual path. With no cards
    // that step returns at once and the index stays -1, yet the screen change below still happens.
    _arrayPointer = -1;
    _setNextCarouselItem(true);
    if (auto* screens = m.screenController().get()) screens->GoToScreen(2);
    if (m.carouselProgressPanel && m.carouselProgressPanel->childCount() > 0) {
        if (auto* image = m.carouselProgressPanel->getChild(0)->gameObject()->getComponent<engine::Image>()) {
            image->color = DataDefsManager::instance().colourDefs.appBlue.toColor();
        }
    }
}

void State::_moveTo(int32_t index) {
    auto* carousel = _controller->model().carouselItemsController().get();
    if (!carousel || index < 0 || static_cast<size_t>(index) >= _wordCarouselItems.size()) return;
    auto& card = _wordCarouselItems[index];
    if (card) carousel->moveCarousel(-card->transform()->localPosition().x);
}

// Repaints the whole row, so no record of the previously active marker is needed; an index of -1
// matches none and leaves them inactive.
void State::_paintMarkers() {
    auto& panel = _controller->model().carouselProgressPanel;
    if (!panel) return;
    const engine::Color active = DataDefsManager::instance().colourDefs.appBlue.toColor();
    for (int32_t i = 0; i < panel->childCount(); ++i) {
        if (auto* image = panel->getChild(i)->gameObject()->getComponent<engine::Image>()) {
            image->color = i == _arrayPointer ? active : kInactiveMarker;
        }
    }
}

// Steps one card forwards or back. Inside the range the new card becomes the selection; past an
// end the index is clamped and the carousel returns to that card: with 3 cards at index 2, forward
// gives 3, clamped to 2. The word data is left alone then, because the same card stays current.
void State::_setNextCarouselItem(bool next, bool /*playAudio*/, bool /*skipMultiple*/) {
    if (_validWordCount <= 0) return;
    auto& m = _controller->model();
    _arrayPointer += next ? 1 : -1;
    if (_arrayPointer >= 0 && _arrayPointer < _validWordCount) {
        _moveTo(_arrayPointer);
        auto& cardObject = _wordCarouselItems[_arrayPointer];
        if (cardObject) {
            // This reorders the panel's children, so card order must be read from
            // _wordCarouselItems and not from the child index.
            cardObject->transform()->setAsLastSibling();
            auto* card = cardObject->getComponent<WordCarouselItemComponent>();
            _selectedCarouselItem = card;
            m.selectedCarouselItem() = cardObject;
            m.selectedCarouselItemWordData() = card ? card->wordData : nullptr;
            if (card) {
                _setSourceTextComponent(card->playAudioButtonText.get(), "audio");
                _setSourceTextComponent(card->playVideoButtonText.get(), "video");
            }
        }
    } else {
        _arrayPointer = std::clamp(_arrayPointer, 0, _validWordCount - 1);
        _moveTo(_arrayPointer);
        m.selectedCarouselItem() = _wordCarouselItems[_arrayPointer];
    }
    _paintMarkers();
    const std::string wordID = m.selectedCarouselItemWordData() ? m.selectedCarouselItemWordData()->wordID : "";
    _controller->filterGrammarTips(wordID);
    _controller->filterSentences(wordID);
}

void State::_onDrag(const WordCarouselItemComponentDragEvent& eventData) { _setNextCarouselItem(eventData.forwards); }

// Puts the current card back in place on release; the selection does not change.
void State::_onPointerUp(const WordCarouselItemComponentPointerUpEvent&) {
    if (_arrayPointer >= 0 && _arrayPointer < _validWordCount) _moveTo(_arrayPointer);
}

// Removes the current card; the event's own content is not read. The index check also covers -1,
// which stands for no current card.
void State::_removeWordFromList(const WordCarouselItemComponentRemoveEvent&) {
    if (_arrayPointer < 0 || _arrayPointer >= static_cast<int32_t>(_wordCarouselItems.size())) return;
    auto removed = _wordCarouselItems[_arrayPointer];
    if (removed) {
        if (auto* card = removed->getComponent<WordCarouselItemComponent>()) card->removeListenerOnWordButtonPress(buttonListener(this));
        engine::destroy(removed.get());
    }
    _wordCarouselItems.erase(_wordCarouselItems.begin() + _arrayPointer);
    _validWordCount -= 1;
    // With the last card gone, the selection in state and model is cleared, since it would
    // otherwise still refer to the destroyed card. The return skips the reselection below, which
    // needs at least one card.
    if (_validWordCount <= 0) {
        _selectedCarouselItem = nullptr;
        _controller->model().selectedCarouselItem() = nullptr;
        _controller->model().selectedCarouselItemWordData() = nullptr;
        _arrayPointer = -1;
        return;
    }
    // The card that now holds the index comes forward; after the last card, the new last one.
    if (_arrayPointer < _validWordCount) {
        // One back and one forward reselects the same index through the usual path: removing index
        // 1 of 3 leaves 2 cards, goes to 0, then to 1, where the former third card now sits.
        _arrayPointer -= 1;
        _setNextCarouselItem(true);
    } else {
        // Removing index 2 of 3 leaves 2 cards; the step back from 2 selects index 1.
        _arrayPointer = _validWordCount;
        _setNextCarouselItem(false);
    }
}

// Whatever is not PlayAudio is treated as video. The language option travels on as its integer
// value.
void State::_onWordButtonPress(const WordCarouselItemButtonPressEvent& eventData) {
    const auto language = static_cast<int32_t>(eventData.languageOption);
    if (eventData.optionID == WordCarouselItemComponent::WordButtonOptions::PlayAudio) {
        _controller->playCarouselAudio(eventData.optionButton, language, eventData.wordData);
    } else {
        _controller->playCarouselVideo(eventData.optionButton, language, eventData.wordData);
    }
}

// The user's selected lesson is left set, because the feature select state looks it up again in
// its start.
void State::_onBack(const HeaderBarBackButtonEvent&) { _controller->stateChange(States::FeatureSelect); }

// _alive goes false first, so late photo callbacks and back clicks do nothing. Subscriptions,
// cards, markers and the panel width are then undone, because the next opening builds its row in
// the same model widgets.
void State::destroy() {
    *_alive = false;
    auto& m = _controller->model();
    _controller->toggleCanvasType(false);
    if (auto& canvas = m.uiCanvasObject()) {
        for (auto* converter : canvas->getComponentsInChildren<SourceTextConverter>(true)) converter->destroy();
    }
    if (auto* source = m.audioSource().get()) source->stop();
    _controller->hideAllDataPanels();
    if (auto& panel = m.carouselItemsPanel()) {
        for (engine::Transform* child : panel->transform()->children()) {
            if (auto* card = child->gameObject()->getComponent<WordCarouselItemComponent>()) {
                // The listener comes off while the card component can still be reached, before its
                // object is destroyed.
                card->removeListenerOnWordButtonPress(buttonListener(this));
            }
            engine::destroy(child->gameObject());
        }
        if (auto* rect = panel->rectTransform()) rect->sizeDelta.x = 0;
    }
    if (m.carouselProgressPanel) {
        for (engine::Transform* child : m.carouselProgressPanel->children()) engine::destroy(child->gameObject());
    }
    _listen(false);
    if (auto* carousel = m.carouselItemsController().get()) carousel->setCanSwipe(false);
    _controller->onUsefulSentencesCleanup();
    _controller->onGrammarTipsCleanup();
    _wordCarouselItems.clear();
}
