/*
 * Fills the lists of LessonChallengeDefs by copying its id and skill strings into them.
 */
#include "app/data/LessonChallengeDefs.h"

// The lists have to be filled in the body, when all members are constructed. levelledChallenges is
// declared before challenge1, so an initialiser on that member would read strings that do not
// exist yet.
LessonChallengeDefs::LessonChallengeDefs() {
    levelledChallenges = {
        {challenge1, challenge2, challenge3, challenge5, challenge10, challenge16, challenge12, challenge11,
         challenge14, challenge37, challenge46},
        {challenge4, challenge6, challenge8, challenge9, challenge13, challenge18},
    };
    // Overlaps the other lists: challenge1 is also in the first level, and superChallenge1 is also
    // in superChallenges.
    assessmentChallenges = {challenge1,  challenge3,  challenge4,  challenge5,  challenge6,      challenge14,
                            challenge15, challenge16, challenge17, challenge18, challenge19,     challenge20,
                            challenge21, challenge22, challenge23, challenge25, challenge26,     challenge29,
                            challenge31, challenge32, challenge39, challenge40, challenge42,     challenge43,
                            challenge44, challenge45, challenge47, superChallenge1, superChallenge3};
    superChallenges = {superChallenge1, superChallenge2, superChallenge3, superChallenge4,
                       superChallenge5, superChallenge6, superChallenge7};
    grammarChallenges = {grammarChallenge1, grammarChallenge2, grammarChallenge3};
    challengeTrackingTypes = {vocabularyChallengeType,      spellingChallengeType,    listeningChallengeType,
                              writingChallengeType,         speakingChallengeType,    readingChallengeType,
                              grammarSpellingChallengeType, grammarWordChallengeType, grammarSentenceChallengeType};
}
