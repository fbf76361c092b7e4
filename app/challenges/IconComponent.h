#pragma once
// CHALLENGE_7: one picture and the question whether it shows the lesson word. The picture is of
// the lesson word or of the wrong word, drawn at random; yes or no becomes the answer the lesson's
// usual judging rates (the first id must be the lesson word's). After the answer the picture
// always shows the lesson word.

#include <memory>
#include <string>
#include <vector>

#include "app/challenges/BaseLessonChallengeAnswerOptionComponent.h"
#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/BaseLessonChallengeOptionPanelComponent.h"
#include "app/ui/UIThemeComponent.h"

namespace engine {
class RawImage;
}  // namespace engine

class IconComponent : public BaseLessonChallengeComponent {
public:
    // The answer of a "no" about the lesson word's own picture: an id of no word.
    static constexpr const char* kNoMatchID = "waffle";

    engine::Ref<BaseLessonChallengeOptionPanelComponent> optionPanel;
    engine::Ref<engine::RawImage> iconImage;
    std::shared_ptr<WordDataModel> correctAnswer;
    std::string rightAnswer;
    engine::Ref<UIThemeComponent> uiThemeComponent;
    std::vector<std::shared_ptr<WordDataModel>> answerWord;
    std::vector<std::string> answerWordIDs;
    std::string wrongAnswer;
    engine::Ref<engine::GameObject> icon;

    void initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options, OptionTypes optionType,
                       const std::string& iconURL, bool help, bool showInstructionAudio, bool localise) override;
    void onAnswer(const LessonChallengeAnswerEvent& eventData) override;
    void onEnableContinue(const std::string& correctWord) override;

    void onAnswerSelect(bool answer);
    LessonChallengeAnswerEvent AnswerToPass();

protected:
    void _collectAnswerWords();
    void _showPicture(const std::shared_ptr<WordDataModel>& word);

    std::string _selectedWord;
};

// An option of the same screen that answers with the pictured word and ends the challenge at once.
class IconResultComponent : public BaseLessonChallengeAnswerOptionComponent {
public:
    void onSelect() override;
};

// Grows its rectangle until it fills its parent.
class RadialFillAmount : public engine::Component {
public:
    float timer1 = 0;
    bool growing = true;

    void Update() override;
    void CorrectShonkyScale();
};
