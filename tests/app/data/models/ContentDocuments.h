#pragma once
// Written forms of records built by their constructors, shared by the tables of cases.

#include <string>

namespace recordtest {

inline std::string tipDefaults() {
    return R"({"type":"G","header":null,"body":null,"footer":null,"showAfter":null,"tipAudio":null,"tableData":[],)"
           R"("iconURL":"","externalURL":""})";
}

inline std::string superChallengeDefaults() {
    return R"({"sentenceChallenges":[],"sentenceAudioChallenges":[],"sentenceGapFillChallenges":[],)"
           R"("multipleChoiceChallenges":[],"writingChallenges":[],"listeningComprehensionChallenges":[],)"
           R"("conversationChallenges":[]})";
}

inline std::string grammarSubDefaults() {
    return R"({"isException":false,"grammarTip":)" + tipDefaults() +
           R"(,"lettersSentenceChallenges":[],"wordsSentenceChallenges":[],"regularSentenceChallenges":[]})";
}

inline std::string grammarDefaults() {
    return R"({"nonExceptionData":)" + grammarSubDefaults() + R"(,"exceptionData":)" + grammarSubDefaults() +
           R"(,"videoURL":""})";
}

// A lesson as its constructor makes it while the English text table is live.
inline std::string lessonDefaults() {
    return R"({"title":"Lesson","sourceTitle":"","description":"","sourceDescription":"","lessonID":"",)"
           R"("lessonIcon":"DEFAULT_ICON","lessonPhoto":"","challengeData":null,"superChallengeData":)" +
           superChallengeDefaults() +
           R"(,"spellingChallengeHelp":false,"levelledChallengeCount":[],"tips":[],"extracts":[],"xpReward":0,)"
           R"("words":{},"isGrammarLesson":false,"grammarLessonData":)" +
           grammarDefaults() + R"(,"usefulSentencesData":[],"isCustomLesson":false})";
}

}  // namespace recordtest
