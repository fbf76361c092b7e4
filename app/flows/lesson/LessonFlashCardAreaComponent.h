#pragma once
// The screen that introduces a word before its first challenge, and the place where the grammar tip
// card is shown. It sets its titles, arranges the portrait or landscape layout, shows the one-time
// video hint and announces its continue and video buttons on its own dispatcher.

#include <memory>
#include <string>

#include "app/flows/lesson/LessonEvents.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine

class LessonTipAreaComponent;
class LessonVideoPreviewComponent;
class WordCarouselItemComponent;

class LessonFlashCardAreaComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using ContinueListener = TovikLibs::Generic::EventsDispatcher::Callback<LessonStartEvent>;
    using VideoListener = TovikLibs::Generic::EventsDispatcher::Callback<LessonPlayVideoEvent>;

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> goButtonText;
    engine::Ref<engine::Text> goButtonText2;
    engine::Ref<engine::GameObject> newWordHeader;
    engine::Ref<LessonTipAreaComponent> grammarTipArea;
    engine::Ref<LessonVideoPreviewComponent> videoPreviewComponent;
    engine::Ref<engine::GameObject> flashCardVideoPrompt;
    engine::Ref<engine::Text> flashCardVideoPromptText;
    // The learning journey's word card, made from its template the first time a word is shown.
    engine::Ref<WordCarouselItemComponent> flashCard;
    static constexpr const char* flashCardTemplate = "Templates/LearningJourney/LearnWords/FlashCardItem";
    // The word card's place on the screen, and the word it shows without the journey's card.
    engine::Ref<engine::GameObject> flashCardPanel;
    engine::Ref<engine::Text> flashCardTargetText;
    engine::Ref<engine::Text> flashCardSourceText;
    engine::Ref<engine::RectTransform> continueButton;
    engine::Ref<engine::RectTransform> landscapeContinueButton;
    engine::Ref<engine::RawImage> landscapeFlashCardIcon;
    engine::Ref<engine::GameObject> altMediaPanel;

    // wordHasVideo: the card offers the word's video, which the one-time hint points to.
    void initScreen(const std::string& header, const std::string& goButton, bool isLandscape,
                    const std::string& iconURL, bool wordHasVideo);
    // Shows the word on the card: its target and source sides.
    void showWord(const std::string& targetWord, const std::string& sourceWord);
    // The journey's word card in the card's place; none when its template is not there.
    WordCarouselItemComponent* wordCard();
    void onContinue();
    void onPlayVideo();
    void hidePrompt();

    void addListenerOnContinue(const ContinueListener& listener);
    void removeListenerOnContinue(const ContinueListener& listener);
    void addListenerOnPlayVideo(const VideoListener& listener);
    void removeListenerOnPlayVideo(const VideoListener& listener);

    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    void _showPrompt(bool wordHasVideo);

    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    bool _flashCardRotated = false;
};
