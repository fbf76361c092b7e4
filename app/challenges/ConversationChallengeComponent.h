#pragma once
// SUPER_CHALLENGE_2: a short dialogue shown bubble by bubble, each with its speaker and audio, then
// a yes/no answer ("True" or "False") about a statement on it. The bubbles that hold the evidence
// turn green or red with the verdict; a toggle then switches the dialogue's language.

#include <memory>
#include <string>
#include <vector>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/challenges/BaseLessonChallengeOptionPanelComponent.h"
#include "app/challenges/ConversationChallengeAnswerOption.h"
#include "app/ui/UIThemeComponent.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

class ConversationChallengeOptionPanelComponent : public BaseLessonChallengeOptionPanelComponent {
public:
    engine::Ref<engine::ScrollRect> scrollRect;

    void addSentenceOption(ConversationChallengeAnswerOption* option);
    void revealNext();
    void revealAll();
    void tooggleSize();
    const std::vector<engine::Ref<ConversationChallengeAnswerOption>>& sentences() const { return _sentences; }

protected:
    void _submStart() override;
    engine::Step _updateSizeLater(engine::Ref<ConversationChallengeAnswerOption> option, bool resetFirst);
    void _finishReveal();

    std::vector<engine::Ref<ConversationChallengeAnswerOption>> _sentences;
};

// Replaces the left speaker's avatar when both speakers drew the same one.
class ConversationChallengeCharacterControls : public engine::Component {
public:
    engine::Ref<engine::Transform> _optionsPanel;
    bool _startChecking = false;
    std::vector<engine::Ref<ConversationChallengeAnswerOption>> _conversationBubble_L;
    std::vector<engine::Ref<ConversationChallengeAnswerOption>> _conversationBubble_R;

    void SetStartCheck(bool check) { _startChecking = check; }
    void Update() override;
    void CharacterReset(const std::string& change);
};

class ConversationChallengeComponent : public BaseLessonChallengeComponent {
public:
    engine::Ref<ConversationChallengeOptionPanelComponent> optionPanel;
    engine::Ref<engine::GameObject> buttonPanel;
    engine::Ref<engine::GameObject> altOptionTemplate;
    engine::Ref<engine::Button> trueButton;
    engine::Ref<engine::Button> falseButton;
    engine::Ref<engine::Button> toggleLanguageButton;
    engine::Ref<engine::GameObject> togglePanel;
    engine::Ref<UIThemeComponent> uiThemeComponent;
    engine::Ref<ConversationChallengeCharacterControls> characterCheck;

    void initSuperChallenge(const std::vector<std::string>& options, const std::vector<std::string>& audioClips,
                            const std::vector<std::string>& icons, const std::vector<std::string>& extractID,
                            int32_t incorrectCount, bool showInstructionAudio) override;
    void onResult(const std::string& correctWord, const std::string& displayText, bool correct) override;
    void setQuestionText(const std::string& question) override;

    void _onAnswer(bool answeredTrue);
    void _toggleLanguage();
    void _onConversationBubbleComplete();

    bool languageIsTarget() const { return _languageIsTarget; }
    // The avatar series of the learner's institution: "Character-S-" + gender + number.
    static std::vector<int32_t> avatarNumbers(bool adultEducation, bool workplace);

protected:
    void _submAwake() override;
    void _submOnDestroy() override;
    void _initConversation();
    std::shared_ptr<LessonSuperChallengeConversationData> _conversationData() const;
    engine::Step _revealNextLater();

    bool _languageIsTarget = true;
    bool _showTranslateButton = false;
    std::vector<std::string> _audioClips;
};
