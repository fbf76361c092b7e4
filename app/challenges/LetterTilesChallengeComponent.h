#pragma once
// What the letter-tile screens (spelling and partial spelling) share: the chosen word of a phrase,
// the grid of letter tiles and the row of answer slots, taps that move copies into the row and
// back, the verdict on every placement, the placement sound, the score of the wrong placements,
// help, and the question picture with its enlarged view.

#include <memory>
#include <string>
#include <vector>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/SentenceChallengeSelectAnswerEvent.h"
#include "app/challenges/SpellingChallengeAnswerOption.h"
#include "app/challenges/SpellingChallengeOptionPanelComponent.h"
#include "app/ui/UIThemeComponent.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class RawImage;
class Text;
class Texture;
}  // namespace engine

class LetterTilesChallengeComponent : public BaseLessonChallengeComponent {
public:
    engine::Ref<UIThemeComponent> uiThemeComponent;
    engine::Ref<engine::AudioSource> challengeAudioSource;
    std::shared_ptr<engine::AudioClip> challengeCorrectClip;
    std::shared_ptr<engine::AudioClip> challengeIncorrectClip;
    // The phrase with its gap, for texts of several words.
    engine::Ref<engine::Text> partialAnswersPanel;
    engine::Ref<engine::GameObject> audioButtonContainer;
    engine::Ref<engine::GameObject> answersPanel;
    engine::Ref<SpellingChallengeOptionPanelComponent> optionPanel;
    // One slot; grid slots and answer slots alike.
    engine::Ref<engine::GameObject> containerTemplate;
    engine::Ref<engine::RawImage> icon;
    engine::Ref<engine::GameObject> enlargedIconPanel;
    engine::Ref<engine::Image> enlargedIcon;

    std::vector<std::string> answers;
    float count = 0.5f;

    void onResult(const std::string& correctWord, const std::string& displayText, bool correct) override;
    void onPlayAudio() override;
    void onChallengeEnd() override;
    void setQuestionText(const std::string& question) override;

    // Controls of the screen.
    void onContinue();
    void showHelp();
    void EnlargeIcon();
    void CloseEnlargedIcon();
    void ToggleEnlargedPanel(bool toVisible);

    const std::string& chosenWord() const;
    int32_t selectedAnswerIndex() const { return _selectedAnswerIndex; }
    int32_t attemptCount() const { return _attemptCount; }
    const std::vector<std::string>& incorrectTaps() const { return _incorrectTapsList; }
    const std::vector<engine::Ref<engine::GameObject>>& optionContainers() const { return _optionContainers; }
    const std::vector<engine::Ref<engine::GameObject>>& answerContainers() const { return _answerContainers; }
    // The tile standing in a slot, or none.
    static SpellingChallengeAnswerOption* tileIn(const engine::GameObject* slot);
    // 100 without wrong placements, else the share of taps that were not wrong, half to even.
    static int32_t spellingScore(int32_t attempts, int32_t wrongPlacements);

protected:
    void _submOnDestroy() override;

    static std::string _stripPunctuation(const std::string& text);
    static std::vector<std::string> _characters(const std::string& text);
    void _splitWord(const std::string& text);
    void _setPartialAnswer();

    engine::GameObject* _makeSlot(engine::GameObject* panel);
    SpellingChallengeAnswerOption* _makeTile(const std::string& word, bool lockTile);
    engine::Step _growTile(engine::Ref<SpellingChallengeAnswerOption> tile, double delay);
    void _subscribe(SpellingChallengeAnswerOption* tile);
    void _unsubscribe(SpellingChallengeAnswerOption* tile);
    // The tile's copy leaves the row; the slot is free at once.
    void _removeCopy(SpellingChallengeAnswerOption* copy);

    void _onTileSelected(const SentenceChallengeSelectAnswerEvent& event);
    virtual void _onOptionSelect(const SentenceChallengeSelectAnswerEvent& event) = 0;
    engine::GameObject* _getNextContainer() const;
    virtual engine::GameObject* _getContainerByLetter(const std::string& letter) const;
    // The first grid tile with this letter that stands greyed out while its copy is in the row.
    SpellingChallengeAnswerOption* _greyedGridTile(const std::string& letter) const;

    void _checkSpelling(bool counted);
    virtual bool _isComplete() const;
    bool _allAnswerSlotsRight() const;
    void _playChallengeAudio(bool correct);
    virtual void _onComplete() = 0;
    std::string _rebuiltAnswer() const;
    // The letters of the filled answer slots in row order.
    std::string _rowLetters() const;

    void _setIcon(const std::string& url, const std::string& folder);
    void _setTexture(const std::shared_ptr<engine::Texture>& texture);
    virtual void _setNonIconLayout();
    // The picture and the audio button share their place: shown together, they stand side by side.
    void _placePictureAndAudio();
    engine::Step _playAudioAfter(double seconds);
    engine::Step _checkAtEndOfFrame();
    // The assessment's audio test after the question is set.
    virtual bool _hidesAudioWithoutAssessmentAudio() const { return true; }

    int32_t _selectedAnswerIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> _optionContainers;
    std::vector<engine::Ref<engine::GameObject>> _answerContainers;
    std::vector<std::string> _helpCharactersToShow;
    std::vector<std::string> _incorrectTapsList;
    int32_t _attemptCount = 0;
    bool _hasAssessmentModel = false;
};
