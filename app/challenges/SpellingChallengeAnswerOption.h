#pragma once
// The letter tile of the spelling, partial spelling and grammar spelling challenges. It stands in
// the letter grid or in the answer row, greys out while its copy stands in the row, and rocks while
// its placement is wrong.

#include <string>

#include "app/challenges/BaseLessonChallengeAnswerOptionComponent.h"
#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/SentenceChallengeSelectAnswerEvent.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class SpellingChallengeAnswerOption : public BaseLessonChallengeAnswerOptionComponent {
public:
    using ParentOptions = BaseLessonChallengeComponent::ParentOptions;

    engine::Ref<engine::Image> optionImage;
    // Its click calls `onOptionSelect`.
    engine::Ref<engine::Button> optionButton;
    ParentOptions locationID = ParentOptions::OptionPanel;
    bool isLocked = false;

    const std::string& word() const { return _word; }
    bool isCorrect() const { return _isCorrect; }
    bool isSelectable() const { return _isSelectable; }
    bool isRocking() const { return _rocking; }

    void setWordData(const std::string& word, ParentOptions location, bool lockTile);
    void setCorrect(bool correct);
    void showOption(bool show);
    void changeLocation(ParentOptions optionID);
    void onOptionSelect();

    void addListenerOnOptionSelect(const EventsDispatcher::Callback<SentenceChallengeSelectAnswerEvent>& listener);
    void removeListenerOnOptionSelect(const EventsDispatcher::Callback<SentenceChallengeSelectAnswerEvent>& listener);

protected:
    void _submOnDestroy() override;
    void _animateError(bool start);
    void _animateErrorLeft(double delay);
    void _animateErrorRight();
    void _animateErrorComplete();

    std::string _word;
    bool _isCorrect = false;
    bool _isSelectable = true;
    int32_t _selectListeners = 0;
    bool _rocking = false;
};
