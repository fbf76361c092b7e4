#pragma once
// What a lesson carries besides its words (super-challenge items, grammar, tips, reading extracts),
// and the small records the lesson flow builds while a lesson runs. Item records are shared: the
// content queries hand out the stored ones.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/framework/EventDataBase.h"
#include "engine/json/Json.h"

// The common base of the items that a grammar rule set queues in one untyped list; each item is
// written with its own members.
struct LessonGrammarChallengeItem : engine::json::PolymorphicRecord {
    QUORVIA_JSON_FIELDS(LessonGrammarChallengeItem)
};

// A sentence to translate or rebuild; also a lesson's useful sentences and a grammar lesson's
// whole-sentence items.
struct LessonSuperChallengeSentenceData : LessonGrammarChallengeItem {
    std::optional<std::string> source;
    std::optional<std::string> target;
    std::vector<std::string> incorrectOptions;
    std::string audioURL;
    std::string extractID;
    std::string question;
    std::vector<std::string> linkedWord;
    QUORVIA_JSON_FIELDS_DERIVED(LessonSuperChallengeSentenceData, LessonGrammarChallengeItem, source, target,
                                incorrectOptions, audioURL, extractID, question, linkedWord)
};

// A sentence with a word gap.
struct LessonSuperChallengeSentenceWordData : LessonGrammarChallengeItem {
    std::string sourceSentence;
    std::string targetSentence;
    std::string displaySentence;
    std::string correctAnswer;
    std::vector<std::string> sourceHelp;
    std::string targetHelp;
    std::vector<std::string> extraWords;
    std::string audioURL;
    std::string iconURL;
    std::string extractID;
    std::string question;
    QUORVIA_JSON_FIELDS_DERIVED(LessonSuperChallengeSentenceWordData, LessonGrammarChallengeItem, sourceSentence,
                                targetSentence, displaySentence, correctAnswer, sourceHelp, targetHelp, extraWords,
                                audioURL, iconURL, extractID, question)
};

// A sentence with missing letters.
struct LessonSuperChallengeSentenceLetterData : LessonGrammarChallengeItem {
    std::string sourceSentence;
    std::string targetSentence;
    std::string displaySentence;
    std::vector<std::string> sourceHelp;
    std::string targetHelp;
    std::string lettersToRemove;
    std::vector<std::string> extraLetters;
    std::string audioURL;
    std::string question;
    QUORVIA_JSON_FIELDS_DERIVED(LessonSuperChallengeSentenceLetterData, LessonGrammarChallengeItem, sourceSentence,
                                targetSentence, displaySentence, sourceHelp, targetHelp, lettersToRemove,
                                extraLetters, audioURL, question)
};

struct LessonSuperChallengeMultipleChoiceData {
    std::string question;
    std::string correctAnswer;
    std::vector<std::string> extraWords;
    std::string audioURL;
    std::string iconURL;
    std::string extractID;
    QUORVIA_JSON_FIELDS(LessonSuperChallengeMultipleChoiceData, question, correctAnswer, extraWords, audioURL,
                        iconURL, extractID)
};

struct LessonSuperChallengeWritingData {
    std::string instruction;
    std::string question;
    std::string correctAnswer;
    std::string audioURL;
    std::string iconURL;
    std::string writingType;
    QUORVIA_JSON_FIELDS(LessonSuperChallengeWritingData, instruction, question, correctAnswer, audioURL, iconURL,
                        writingType)
};

struct LessonSuperChallengeListeningComprehensionData {
    std::string question;
    std::string correctAnswer;
    std::vector<std::string> incorrectOptions;
    std::string audioURL;
    QUORVIA_JSON_FIELDS(LessonSuperChallengeListeningComprehensionData, question, correctAnswer, incorrectOptions,
                        audioURL)
};

// A short dialogue; the learner's true/false answer is compared with the text form of `answer`.
struct LessonSuperChallengeConversationData {
    std::vector<std::string> targetConversation;
    std::vector<std::string> sourceConversation;
    std::vector<std::string> audioURLs;
    std::vector<int32_t> correctIndex;
    std::optional<std::vector<std::string>> names;
    std::vector<std::string> genders{"F", "M"};
    std::optional<std::string> question;
    bool answer = false;
    std::string extractID;
    QUORVIA_JSON_FIELDS(LessonSuperChallengeConversationData, targetConversation, sourceConversation, audioURLs,
                        correctIndex, names, genders, question, answer, extractID)
};

// A lesson's `superChallengeData`: one list per kind of item.
struct LessonSuperChallengeDataModel {
    std::vector<std::shared_ptr<LessonSuperChallengeSentenceData>> sentenceChallenges;
    std::vector<std::shared_ptr<LessonSuperChallengeSentenceData>> sentenceAudioChallenges;
    std::vector<std::shared_ptr<LessonSuperChallengeSentenceWordData>> sentenceGapFillChallenges;
    std::vector<std::shared_ptr<LessonSuperChallengeMultipleChoiceData>> multipleChoiceChallenges;
    std::vector<std::shared_ptr<LessonSuperChallengeWritingData>> writingChallenges;
    std::vector<std::shared_ptr<LessonSuperChallengeListeningComprehensionData>> listeningComprehensionChallenges;
    std::vector<std::shared_ptr<LessonSuperChallengeConversationData>> conversationChallenges;
    QUORVIA_JSON_FIELDS(LessonSuperChallengeDataModel, sentenceChallenges, sentenceAudioChallenges,
                        sentenceGapFillChallenges, multipleChoiceChallenges, writingChallenges,
                        listeningComprehensionChallenges, conversationChallenges)
};

struct LessonTipTableData {
    std::vector<std::vector<std::string>> tableRows;
    QUORVIA_JSON_FIELDS(LessonTipTableData, tableRows)
};

// A tip card. `type` "C", "W", "F", "P", "V" and "I" are culture, wow, fluency, phonics, vocabulary
// and idiom tips; any other text is a grammar tip.
struct LessonTipDataModel {
    std::string type = "G";
    std::optional<std::string> header;
    std::optional<std::string> body;
    std::optional<std::string> footer;
    std::optional<std::vector<std::string>> showAfter;
    std::optional<std::string> tipAudio;
    std::vector<std::shared_ptr<LessonTipTableData>> tableData;
    std::string iconURL;
    std::string externalURL;
    QUORVIA_JSON_FIELDS(LessonTipDataModel, type, header, body, footer, showAfter, tipAudio, tableData, iconURL,
                        externalURL)
};

// One rule set of a grammar lesson: the rule or its exceptions.
struct LessonGrammarSubDataModel {
    bool isException = false;
    std::shared_ptr<LessonTipDataModel> grammarTip = std::make_shared<LessonTipDataModel>();
    std::vector<std::shared_ptr<LessonSuperChallengeSentenceLetterData>> lettersSentenceChallenges;
    std::vector<std::shared_ptr<LessonSuperChallengeSentenceWordData>> wordsSentenceChallenges;
    std::vector<std::shared_ptr<LessonSuperChallengeSentenceData>> regularSentenceChallenges;
    QUORVIA_JSON_FIELDS(LessonGrammarSubDataModel, isException, grammarTip, lettersSentenceChallenges,
                        wordsSentenceChallenges, regularSentenceChallenges)
};

struct LessonGrammarDataModel {
    std::shared_ptr<LessonGrammarSubDataModel> nonExceptionData = std::make_shared<LessonGrammarSubDataModel>();
    std::shared_ptr<LessonGrammarSubDataModel> exceptionData = std::make_shared<LessonGrammarSubDataModel>();
    std::string videoURL;
    QUORVIA_JSON_FIELDS(LessonGrammarDataModel, nonExceptionData, exceptionData, videoURL)
};

// A reading text that super-challenge items name by `extractID`.
struct LessonExtractDataModel {
    std::string extractID;
    std::string type;
    std::string header;
    std::string body;
    std::string footer;
    QUORVIA_JSON_FIELDS(LessonExtractDataModel, extractID, type, header, body, footer)
};

// The queue of one grammar rule set while a grammar lesson runs; the content queries fill and order it.
struct LessonGrammarChallengeProgress {
    bool isException = false;
    std::shared_ptr<LessonTipDataModel> grammarTip = std::make_shared<LessonTipDataModel>();
    std::vector<std::shared_ptr<LessonGrammarChallengeItem>> challenges;
    QUORVIA_JSON_FIELDS(LessonGrammarChallengeProgress, isException, grammarTip, challenges)
};

// A word's progress in the running lesson: which challenges have been answered for it.
struct LessonProgressDataModel {
    LessonProgressDataModel(std::string wordID, bool wordShown, engine::json::OrderedMap<bool> progress)
        : wordID(std::move(wordID)), wordShown(wordShown), progress(std::move(progress)) {}

    std::string wordID;
    bool wordShown;
    engine::json::OrderedMap<bool> progress;
    QUORVIA_JSON_FIELDS(LessonProgressDataModel, wordID, wordShown, progress)
};

// The result of one skill type in a finished lesson, sent to the app server.
struct LessonChallengeTrackingDataModel {
    explicit LessonChallengeTrackingDataModel(std::string challengeType) : challengeType(std::move(challengeType)) {}

    std::string challengeType;
    int32_t incorrectAttempts = 0;
    int32_t correctAttempts = 0;
    int32_t overallAttempts = 0;
    int32_t accuracy = 0;
    std::vector<int32_t> scores;
    QUORVIA_JSON_FIELDS(LessonChallengeTrackingDataModel, challengeType, incorrectAttempts, correctAttempts,
                        overallAttempts, accuracy, scores)
};

// A challenge's analytics event, passed on by the lesson.
class LessonChallengeEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("LessonChallengeEvent")

    LessonChallengeEvent() : EventDataBase(false) {}
    LessonChallengeEvent(std::string analyticsID, engine::json::OrderedMap<std::string> data)
        : EventDataBase(false), analyticsID(std::move(analyticsID)), data(std::move(data)) {}

    std::string analyticsID;
    engine::json::OrderedMap<std::string> data;
};

// A word's tutor video as the journey plays it.
struct VideoMetaDataModel {
    std::optional<std::string> videoName;
    std::optional<std::string> videoURL;
    std::string videoIcon;
    QUORVIA_JSON_FIELDS(VideoMetaDataModel, videoName, videoURL, videoIcon)
};
