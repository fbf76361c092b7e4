#pragma once
// How the lesson judges a challenge's answer: the text rules, the verdict of each challenge kind
// (word, grammar and super challenges) and the option list a word challenge is shown.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/data/models/ContentDataModels.h"
#include "app/data/models/LessonExerciseDataModels.h"

struct LessonVerdict {
    bool correct = false;
    // The expected answer shown to the learner (for option challenges the right option's id).
    std::string correctWord;
    std::string displayText;
    // After a right answer, whether the word's or item's audio follows the result sound.
    bool playWordAudio = true;
};

class LessonAnswerRules {
public:
    // Removes every "?", "…" and ".".
    static std::string removePunctuation(std::string text);
    // A typed answer: sentence marks removed, then (when text remains) white-space runs as one
    // space, one leading and one trailing space dropped, and lower case.
    static std::string normaliseTypedAnswer(std::string text);

    static LessonVerdict judgeWordChallenge(const std::string& challengeID, const WordDataModel& word,
                                            std::vector<std::string> answers);
    static LessonVerdict judgeGrammarChallenge(const std::string& challengeID,
                                               const std::shared_ptr<LessonGrammarChallengeItem>& item,
                                               const std::vector<std::string>& answers);
    // Item 0 of the kind's list is the item being answered.
    static LessonVerdict judgeSuperChallenge(const std::string& challengeID, const LessonSuperChallengeDataModel& lists,
                                             std::vector<std::string> answers);

    // The options of a word challenge: other lesson words (or the word's own wrong options as made-up
    // words for CHALLENGE_12 and 16), cut at random to `amount` but never the last, then the word itself.
    static std::vector<std::shared_ptr<WordDataModel>> challengeOptions(const std::string& challengeID,
                                                                        const WordDataModel& word,
                                                                        const WordDataMap& words, int32_t amount,
                                                                        bool phonics);
    static std::shared_ptr<WordDataModel> fakeWord(const std::string& wrongOption);
    static std::shared_ptr<WordDataModel> flippedWord(const WordDataModel& word);

    // Whether a word challenge cannot be played for the word (spelling a one-letter word, or the
    // partial spelling of a longer one).
    static bool isForciblySkipped(const std::string& challengeID, const WordDataModel& word);
    // The texts split at every space, empty pieces kept.
    static std::vector<std::string> splitAtSpaces(const std::string& text);
};
