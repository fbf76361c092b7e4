#pragma once
// CHALLENGE_11 (lesson) and CHALLENGE_17 (assessment): a word already spelled but for its missing
// letter or letters; the shown letters stand locked in their slots from the first frame on and the
// learner picks the missing ones from a grid that also holds wrong candidates.

#include <memory>
#include <string>

#include "app/challenges/LetterTilesChallengeComponent.h"

class PartialSpellingComponent : public LetterTilesChallengeComponent {
public:
    void initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options, OptionTypes optionType,
                       const std::string& iconURL, bool help, bool showInstructionAudio, bool localise) override;
    void initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) override;

    const std::string& targetWord() const { return _targetWord; }
    bool containsCaps() const { return _containsCaps; }

protected:
    void _initAnswerOptions();
    SpellingChallengeAnswerOption* _createAnswerOption(const std::string& word, bool createContainers,
                                                       bool createAnswerContainers, bool lockTile,
                                                       bool createOptionTile);
    engine::Step _prePlace(engine::Ref<SpellingChallengeAnswerOption> tile);
    bool _isTaughtLetter(const std::string& letter) const;
    void _onOptionSelect(const SentenceChallengeSelectAnswerEvent& event) override;
    engine::GameObject* _getContainerByLetter(const std::string& letter) const override;
    bool _isComplete() const override { return _allAnswerSlotsRight(); }
    void _onComplete() override;
    void _setNonIconLayout() override;
    bool _hidesAudioWithoutAssessmentAudio() const override { return false; }

    std::string _targetWord;
    bool _containsCaps = false;
    // The last option's source text (lesson).
    std::string _sourceWord;
    std::vector<std::string> _otherTargets;
};
