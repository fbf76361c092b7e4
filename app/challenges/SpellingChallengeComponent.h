#pragma once
// CHALLENGE_4, 8 and 13: spell a word (the longest of a phrase) from its shuffled letter tiles. In a
// lesson every placement is judged at once and the screen completes by itself; in an assessment
// continue sends what the row spells.

#include <memory>
#include <string>

#include "app/challenges/LetterTilesChallengeComponent.h"

class SpellingChallengeComponent : public LetterTilesChallengeComponent {
public:
    // The picture of the practice set-up.
    std::shared_ptr<engine::Texture> testTexture;

    void initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options, OptionTypes optionType,
                       const std::string& iconURL, bool help, bool showInstructionAudio, bool localise) override;
    void initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) override;
    // The practice zone's set-up, sent by name as "initTest".
    void initTest(AssessmentChallengeInitModel initModel);

protected:
    void _initAnswerOptions(bool useIncorrect);
    SpellingChallengeAnswerOption* _createAnswerOption(const std::string& word, bool createContainers, bool lockTile);
    void _onOptionSelect(const SentenceChallengeSelectAnswerEvent& event) override;
    void _onComplete() override;
};
