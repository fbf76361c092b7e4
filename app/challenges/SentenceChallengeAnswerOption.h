/*
 * Declares the tile that the sentence challenge creates for its grid and again for its answer
 * line. Picking a word disables the grid tile and adds a second tile for the line, so one word can
 * have two tiles at once.
 */
#pragma once
// The word tile of the sentence challenge: it stands in the word grid or in the answer line.

#include <string>

#include "app/challenges/BaseLessonChallengeAnswerOptionComponent.h"
#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/SentenceChallengeSelectAnswerEvent.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class SentenceChallengeAnswerOption : public BaseLessonChallengeAnswerOptionComponent {
public:
    using ParentOptions = BaseLessonChallengeComponent::ParentOptions;

    engine::Ref<engine::Image> optionImage;
    // Its click calls `onOptionSelect`.
    engine::Ref<engine::Button> optionButton;
    // Decides what a click means: a tile in OptionPanel is placed, a tile elsewhere is taken back.
    ParentOptions locationID = ParentOptions::OptionPanel;

    const std::string& word() const { return _word; }
    // Holds the verdict of the last setCorrect call. It can go stale when the line changes, so the
    // line has to be checked again before this is trusted.
    bool isCorrect() const { return _isCorrect; }
    bool isSelectable() const { return _isSelectable; }

    void setWordData(const std::string& word, ParentOptions location);
    void setCorrect(bool correct);
    void showOption(bool show);
    void changeLocation(ParentOptions optionID);
    void onOptionSelect();

    void addListenerOnOptionSelect(const EventsDispatcher::Callback<SentenceChallengeSelectAnswerEvent>& listener);
    void removeListenerOnOptionSelect(const EventsDispatcher::Callback<SentenceChallengeSelectAnswerEvent>& listener);

protected:
    std::string _word;
    bool _isCorrect = false;
    bool _isSelectable = true;
    // Number of subscriptions made through this tile and not yet removed.
    int32_t _selectListeners = 0;
};
