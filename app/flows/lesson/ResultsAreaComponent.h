/*
 * Holds the scene references of the card and the little state its continue button needs.
 * intResultsScreen has to run before the buttons are used, because it fills the labels and sets
 * the flags that onContinue reads. The button handlers then either change the games prompt or send
 * an exit event to the listeners.
 */
#pragma once
// The report card at the end of a lesson: XP, accuracy as up to five stars, the strongest challenge
// type and the words learned, with a continue button that may first offer the word games once. The
// learner's way out is announced as a LessonExitEvent on the screen's own dispatcher.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/flows/lesson/LessonEvents.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class LayoutElement;
class RawImage;
class Sprite;
class Text;
}  // namespace engine

class ResultsAreaComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using ExitListener = TovikLibs::Generic::EventsDispatcher::Callback<LessonExitEvent>;

    engine::Ref<engine::LayoutElement> topPanel;
    engine::Ref<engine::GameObject> progressPanel;
    engine::Ref<engine::GameObject> reportButton;
    engine::Ref<engine::GameObject> primaryCharacter;
    engine::Ref<engine::GameObject> secondaryCharacter;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> descriptorText;
    engine::Ref<engine::Text> lessonText;
    // Opened by onShowGamesPrompt and closed by the next onContinue; the four labels below belong
    // to it and are filled at each opening.
    engine::Ref<engine::GameObject> gamePrompt;
    engine::Ref<engine::Text> gamePromptHeader;
    engine::Ref<engine::Text> gamePromptBody;
    engine::Ref<engine::Text> gamePromptPlay;
    engine::Ref<engine::Text> gamePromptQuit;
    engine::Ref<engine::Text> scorePointsPrompt;
    engine::Ref<engine::Text> scorePoints;
    engine::Ref<engine::Text> accuracyPromptText;
    // Lit from index 0 upwards, so the order of the list is the order in which stars fill. Empty
    // entries are skipped but still use up their place: with the second entry empty, three stars
    // colour just two images.
    std::vector<engine::Ref<engine::Image>> accuracyStars;
    engine::Ref<engine::Text> strengthPromptText;
    engine::Ref<engine::Text> strengthText;
    engine::Ref<engine::Text> wordsPromptText;
    engine::Ref<engine::Text> wordsLearnedText;
    // This is the button's caption, not the button itself; presses arrive through onContinue.
    engine::Ref<engine::Text> continueButton;
    engine::Ref<engine::GameObject> manualMask;
    engine::Ref<engine::GameObject> workplaceTheme;
    engine::Ref<engine::RawImage> workplaceLessonIcon;
    engine::Ref<engine::Text> workplaceLessonText;
    std::shared_ptr<engine::Sprite> adultEducationIcon;

    // Texts are shown exactly as passed in, and score gets comma formatting. localise affects the
    // games prompt's texts, which are looked up later, and excludeGames rules out the offer for
    // this card.
    void intResultsScreen(const std::string& header, const std::string& descriptor, const std::string& lessonTitle,
                          const std::string& scorePrompt, const std::string& accuracyPrompt,
                          const std::string& strengthPrompt, const std::string& strength,
                          const std::string& wordsPrompt, const std::string& wordsText, int32_t score,
                          int32_t accuracy, const std::string& continueText, bool excludeGames, bool localise);
    void setIcon(const std::string& icon) { (void)icon; }

    // Does nothing before _submAwake or after _submOnDestroy, when there is no dispatcher to hold
    // the listener.
    void addListenerOnContinue(const ExitListener& listener);
    void removeListenerOnContinue(const ExitListener& listener);

    void onContinue();
    void onViewFlashCards();
    void onGoToGames();
    void onShowGamesPrompt();

    // How many stars an accuracy of 0 to 100 lights.
    static int32_t starCount(int32_t accuracy);

    // Stays true after the prompt is closed, until the card is filled again; showingGamesPrompt is
    // true only from opening until the continue press that closes it.
    bool gamePromptShown() const { return _gamePromptShown; }
    bool showingGamesPrompt() const { return _showingGamesPrompt; }

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    void _sendContinueEvent(LessonExitEvent::ExitTypes exitTo);
    bool _canOfferGames() const;
    // A step that runs over several frames, so it has to be launched with startStep.
    engine::Step _hideProgress();

    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    bool _localise = false;
    bool _gamePromptShown = false;
    bool _showingGamesPrompt = false;
    // The reverse of excludeGames. It is false until intResultsScreen runs, so an unfilled card
    // cannot offer games.
    bool _canShowGamesPrompt = false;
};
