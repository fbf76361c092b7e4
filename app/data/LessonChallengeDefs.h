/*
 * Names each challenge id and skill type once as a string member and groups them into lists. The
 * member initialisers set the strings first, then the constructor copies them into the lists, so
 * an object is complete as soon as it is built. The lists hold copies: changing an id member
 * afterwards leaves them as they were.
 */
#pragma once
// The challenge ids, their two levels, the assessment's set and the nine skill types.

#include <string>
#include <vector>

struct LessonChallengeDefs {
    LessonChallengeDefs();

    // In none of the lists, and without a row in the attributes table, so
    // lessonChallengeAttributes returns its defaults for it.
    std::string customLessonID = "CUSTOM";
    // The outer index is the level counted from 0: entry 0 holds eleven ids, entry 1 holds six,
    // and no id is in both.
    std::vector<std::vector<std::string>> levelledChallenges;
    std::vector<std::string> assessmentChallenges;

    // The text has to equal the id in the attributes table exactly, or the lookup falls back to
    // the defaults. A new id joins a list when the constructor adds it; challenge7, for one, is in
    // none.
    std::string challenge1 = "CHALLENGE_1";
    std::string challenge2 = "CHALLENGE_2";
    std::string challenge3 = "CHALLENGE_3";
    std::string challenge4 = "CHALLENGE_4";
    std::string challenge5 = "CHALLENGE_5";
    std::string challenge6 = "CHALLENGE_6";
    std::string challenge7 = "CHALLENGE_7";
    std::string challenge8 = "CHALLENGE_8";
    std::string challenge9 = "CHALLENGE_9";
    std::string challenge10 = "CHALLENGE_10";
    std::string challenge11 = "CHALLENGE_11";
    std::string challenge12 = "CHALLENGE_12";
    std::string challenge13 = "CHALLENGE_13";
    std::string challenge14 = "CHALLENGE_14";
    std::string challenge15 = "CHALLENGE_15";
    std::string challenge16 = "CHALLENGE_16";
    std::string challenge17 = "CHALLENGE_17";
    std::string challenge18 = "CHALLENGE_18";
    std::string challenge19 = "CHALLENGE_19";
    std::string challenge20 = "CHALLENGE_20";
    std::string challenge21 = "CHALLENGE_21";
    std::string challenge22 = "CHALLENGE_22";
    std::string challenge23 = "CHALLENGE_23";
    std::string challenge25 = "CHALLENGE_25";
    std::string challenge26 = "CHALLENGE_26";
    std::string challenge29 = "CHALLENGE_29";
    std::string challenge31 = "CHALLENGE_31";
    std::string challenge32 = "CHALLENGE_32";
    std::string challenge37 = "CHALLENGE_37";
    std::string challenge39 = "CHALLENGE_39";
    std::string challenge40 = "CHALLENGE_40";
    std::string challenge42 = "CHALLENGE_42";
    std::string challenge43 = "CHALLENGE_43";
    std::string challenge44 = "CHALLENGE_44";
    std::string challenge45 = "CHALLENGE_45";
    std::string challenge46 = "CHALLENGE_46";
    std::string challenge47 = "CHALLENGE_47";

    std::vector<std::string> superChallenges;
    std::string superChallenge1 = "SUPER_CHALLENGE_1";
    std::string superChallenge2 = "SUPER_CHALLENGE_2";
    std::string superChallenge3 = "SUPER_CHALLENGE_3";
    std::string superChallenge4 = "SUPER_CHALLENGE_4";
    std::string superChallenge5 = "SUPER_CHALLENGE_5";
    std::string superChallenge6 = "SUPER_CHALLENGE_6";
    std::string superChallenge7 = "SUPER_CHALLENGE_7";

    std::vector<std::string> grammarChallenges;
    std::string grammarChallenge1 = "GRAMMAR_CHALLENGE_1";
    std::string grammarChallenge2 = "GRAMMAR_CHALLENGE_2";
    std::string grammarChallenge3 = "GRAMMAR_CHALLENGE_3";

    // Holds the values that skillType can take in the attributes table, apart from the empty one,
    // so both places have to change together.
    std::vector<std::string> challengeTrackingTypes;
    std::string vocabularyChallengeType = "CHALLENGE_VOCABULARY";
    std::string spellingChallengeType = "CHALLENGE_SPELLING";
    std::string listeningChallengeType = "CHALLENGE_LISTENING";
    std::string writingChallengeType = "CHALLENGE_WRITING";
    std::string speakingChallengeType = "CHALLENGE_SPEAKING";
    std::string readingChallengeType = "CHALLENGE_READING";
    std::string grammarSpellingChallengeType = "CHALLENGE_GRAMMAR_SPELLING";
    std::string grammarWordChallengeType = "CHALLENGE_GRAMMAR_WORD";
    std::string grammarSentenceChallengeType = "CHALLENGE_GRAMMAR_SENTENCE";
};
