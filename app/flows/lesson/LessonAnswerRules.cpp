/*
 * Decides whether an answer is right and builds the options a word challenge offers, with no state
 * kept between calls. Each of the three judging methods picks its comparison by challenge id:
 * exact text, any spoken alternative in any case, a normalised typed answer, or an option's id.
 * The last ties judging to option building, because made-up options get ids of their own while a
 * flipped word keeps its id. Grammar and super challenges whose data is absent mostly fall back to
 * a default verdict, which is wrong and has empty texts.
 */
#include "app/flows/lesson/LessonAnswerRules.h"

#include <algorithm>

#include "app/framework/Shuffle.h"
#include "app/services/StringUtil.h"
#include "engine/core/Log.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Utf16.h"

namespace {

std::string lower(std::string_view text) { return engine::text::CaseMapping::toLowerInvariant(text); }

void eraseAll(std::string& text, std::string_view what) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

bool isOneOf(const std::string& id, std::initializer_list<const char*> ids) {
    return std::any_of(ids.begin(), ids.end(), [&](const char* candidate) { return id == candidate; });
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// No answer at all is judged like an empty one, so callers need no separate check.
std::string first(const std::vector<std::string>& answers) { return answers.empty() ? std::string() : answers.front(); }

// A spoken answer is right when one of the alternatives matches the expected text in any case.
bool anySpokenMatch(const std::vector<std::string>& answers, const std::string& expected, bool logTries) {
    // The expected text loses its marks and case once, before the loop; the alternatives are
    // changed in case alone.
    const std::string wanted = lower(LessonAnswerRules::removePunctuation(expected));
    for (const auto& answer : answers) {
        if (logTries) engine::Debug::log("TRYING => " + answer);
        if (lower(answer) == wanted) return true;
    }
    return false;
}

}  // namespace

// The middle pattern is the three UTF-8 bytes of the ellipsis character, removed as one unit.
// Three plain dots are covered by the last call.
std::string LessonAnswerRules::removePunctuation(std::string text) {
    eraseAll(text, "?");
    eraseAll(text, "\xE2\x80\xA6");
    eraseAll(text, ".");
    return text;
}

std::string LessonAnswerRules::normaliseTypedAnswer(std::string text) {
    if (text.empty()) return text;
    // Removing single bytes is sound in UTF-8 here, since the listed marks are ASCII and never
    // occur inside a longer character. Marks go before spaces are collapsed because their removal
    // can bring spaces together: "a , b" becomes "a  b" and then "a b".
    std::erase_if(text, [](char c) { return std::string_view(".,;:'\"?!").find(c) != std::string_view::npos; });
    if (text.empty()) return text;
    std::string collapsed;
    collapsed.reserve(text.size());
    // Each run of white space becomes one space, with the inner loop moving past the rest. "
    // Hello,   World! " ends as "hello world" after the strip and the lower-casing below.
    for (size_t i = 0; i < text.size(); ++i) {
        if (!isSpace(text[i])) {
            collapsed.push_back(text[i]);
            continue;
        }
        collapsed.push_back(' ');
        while (i + 1 < text.size() && isSpace(text[i + 1])) ++i;
    }
    return lower(StringUtil::stripStartAndEndSpace(collapsed));
}

// The correct word changes form with the outcome in some branches: for ids 4, 13, 8 and 11 it is
// the target word after a right answer and the word's id after a wrong one. Callers must not treat
// it as plain display text.
LessonVerdict LessonAnswerRules::judgeWordChallenge(const std::string& challengeID, const WordDataModel& word,
                                                    std::vector<std::string> answers) {
    LessonVerdict verdict;
    if (isOneOf(challengeID, {"CHALLENGE_4", "CHALLENGE_13"})) {
        // An exact comparison, case included, against the target word without its marks.
        verdict.correct = first(answers) == removePunctuation(word.targetWord);
        verdict.correctWord = verdict.correct ? word.targetWord : word.wordID;
    } else if (challengeID == "CHALLENGE_6") {
        verdict.correct = anySpokenMatch(answers, word.targetWord, false);
        verdict.correctWord = word.targetWord;
    } else if (isOneOf(challengeID, {"CHALLENGE_8", "CHALLENGE_11"})) {
        // Compares with the source word, yet a right answer still reports the target word.
        verdict.correct = first(answers) == removePunctuation(word.sourceWord);
        verdict.correctWord = verdict.correct ? word.targetWord : word.wordID;
    } else if (challengeID == "CHALLENGE_9") {
        verdict.correct = anySpokenMatch(answers, word.sourceWord, true);
        verdict.correctWord = word.sourceWord;
    } else if (challengeID == "CHALLENGE_18") {
        std::string expected = word.targetWord;
        eraseAll(expected, "?");
        verdict.correct = normaliseTypedAnswer(first(answers)) == lower(expected);
        verdict.correctWord = word.targetWord;
        verdict.displayText = word.targetWord;
    } else {
        // Any id not named above is treated as an option challenge, where the answer is the id of
        // the chosen word.
        verdict.correct = first(answers) == word.wordID;
        verdict.correctWord = word.wordID;
    }
    return verdict;
}

LessonVerdict LessonAnswerRules::judgeGrammarChallenge(const std::string& challengeID,
                                                       const std::shared_ptr<LessonGrammarChallengeItem>& item,
                                                       const std::vector<std::string>& answers) {
    LessonVerdict verdict;
    if (challengeID == "GRAMMAR_CHALLENGE_1") {
        // The cast gives null for a null item or one of another type. This kind is right in either
        // case, and then just lacks its sentence.
        auto letters = std::dynamic_pointer_cast<LessonSuperChallengeSentenceLetterData>(item);
        verdict.correct = true;
        verdict.correctWord = letters ? letters->targetSentence : "";
        verdict.displayText = verdict.correctWord;
    } else if (challengeID == "GRAMMAR_CHALLENGE_2") {
        auto words = std::dynamic_pointer_cast<LessonSuperChallengeSentenceWordData>(item);
        // Without the matching item type the default verdict is returned, so the answer counts as
        // wrong.
        if (!words) return verdict;
        verdict.correct = first(answers) == words->correctAnswer;
        verdict.correctWord = words->correctAnswer;
        // Falls back to the display sentence when the item has no target sentence.
        verdict.displayText = words->targetSentence.empty() ? words->displaySentence : words->targetSentence;
    } else if (challengeID == "GRAMMAR_CHALLENGE_3") {
        verdict.correct = true;
    }
    return verdict;
}

LessonVerdict LessonAnswerRules::judgeSuperChallenge(const std::string& challengeID,
                                                     const LessonSuperChallengeDataModel& lists,
                                                     std::vector<std::string> answers) {
    LessonVerdict verdict;
    const std::string answer = first(answers);
    // Shared by the two kinds whose items carry a target sentence. An empty list or a null first
    // item leaves the verdict untouched, so it stays wrong.
    auto sentence = [&](const auto& list) {
        if (list.empty() || !list.front()) return;
        const std::string target = list.front()->target.value_or("");
        verdict.correct = answer == target;
        verdict.correctWord = target;
    };
    if (challengeID == "SUPER_CHALLENGE_1") {
        sentence(lists.sentenceChallenges);
    } else if (challengeID == "SUPER_CHALLENGE_3") {
        sentence(lists.sentenceAudioChallenges);
    } else if (challengeID == "SUPER_CHALLENGE_2") {
        if (lists.conversationChallenges.empty() || !lists.conversationChallenges.front()) return verdict;
        // The stored boolean is compared as text, so the answer must be spelled exactly "True" or
        // "False".
        const std::string expected = lists.conversationChallenges.front()->answer ? "True" : "False";
        verdict.correct = answer == expected;
        verdict.correctWord = expected;
    } else if (challengeID == "SUPER_CHALLENGE_4") {
        if (lists.sentenceGapFillChallenges.empty() || !lists.sentenceGapFillChallenges.front()) return verdict;
        const auto& item = *lists.sentenceGapFillChallenges.front();
        verdict.correct = answer == item.correctAnswer;
        verdict.correctWord = item.correctAnswer;
        verdict.displayText = item.targetSentence;
    } else if (challengeID == "SUPER_CHALLENGE_5") {
        if (lists.multipleChoiceChallenges.empty() || !lists.multipleChoiceChallenges.front()) return verdict;
        const auto& item = *lists.multipleChoiceChallenges.front();
        verdict.correct = answer == item.correctAnswer;
        verdict.correctWord = item.correctAnswer;
        verdict.displayText = item.correctAnswer;
    } else if (challengeID == "SUPER_CHALLENGE_6") {
        if (lists.writingChallenges.empty() || !lists.writingChallenges.front()) return verdict;
        const auto& item = *lists.writingChallenges.front();
        verdict.correct = normaliseTypedAnswer(answer) == lower(item.correctAnswer);
        verdict.correctWord = item.correctAnswer;
        verdict.displayText = item.correctAnswer;
    } else if (challengeID == "SUPER_CHALLENGE_7") {
        // Set before the early return, so the audio stays off even when the list is empty.
        verdict.playWordAudio = false;
        if (lists.listeningComprehensionChallenges.empty() || !lists.listeningComprehensionChallenges.front()) {
            return verdict;
        }
        const auto& item = *lists.listeningComprehensionChallenges.front();
        verdict.correct = answer == item.correctAnswer;
        verdict.correctWord = item.correctAnswer;
    }
    return verdict;
}

std::shared_ptr<WordDataModel> LessonAnswerRules::fakeWord(const std::string& wrongOption) {
    auto fake = std::make_shared<WordDataModel>();
    // The prefix keeps a made-up option apart from the real word when ids are compared: a wrong
    // option "gato" gets the id "FAKE_gato".
    fake->wordID = "FAKE_" + wrongOption;
    fake->sourceWord = wrongOption;
    fake->targetWord = wrongOption;
    // A text made apart and moved in: GCC 12 warns falsely (-Wrestrict) on a literal assigned here.
    fake->gender = std::string("O");
    return fake;
}

// Keeps the id, so a flipped option is judged like the original. It is a new object, which leaves
// the shared lesson word unchanged; fields other than the id and the two texts keep their
// defaults.
std::shared_ptr<WordDataModel> LessonAnswerRules::flippedWord(const WordDataModel& word) {
    auto flipped = std::make_shared<WordDataModel>();
    flipped->wordID = word.wordID;
    flipped->sourceWord = word.targetWord;
    flipped->targetWord = word.sourceWord;
    return flipped;
}

std::vector<std::shared_ptr<WordDataModel>> LessonAnswerRules::challengeOptions(const std::string& challengeID,
                                                                                const WordDataModel& word,
                                                                                const WordDataMap& words,
                                                                                int32_t amount, bool phonics) {
    std::vector<std::shared_ptr<WordDataModel>> options;
    // A negative amount counts as 0, which leaves the word itself as the sole option.
    const size_t wanted = static_cast<size_t>(std::max(0, amount));
    if (isOneOf(challengeID, {"CHALLENGE_12", "CHALLENGE_16"})) {
        for (const auto& wrong : word.incorrectOptions) options.push_back(fakeWord(wrong));
    }
    // Lesson words are added when the word's own wrong options are too few, and then all eligible
    // ones join, not just enough to fill the gap. With 2 own options, 3 wanted and 10 eligible
    // words there are 12 candidates, of which 9 are dropped below, own options included.
    if (options.size() < wanted) {
        const bool flip = challengeID == "CHALLENGE_10";
        for (const auto& [key, other] : words) {
            if (!other || key == word.wordID) continue;
            // A word with the same text on either side would look like a second right answer, so
            // it is left out. Two empty texts do not count as the same.
            if (other->targetWord == word.targetWord && !(other->targetWord.empty() && word.targetWord.empty())) continue;
            if (other->sourceWord == word.sourceWord && !(other->sourceWord.empty() && word.sourceWord.empty())) continue;
            options.push_back(flip ? flippedWord(*other) : other);
        }
    }
    // Any candidate may be dropped, so no wrong option turns up in every draw.
    while (options.size() > wanted) {
        // The erase needs an index below the size, so this relies on the random call leaving out
        // its upper bound.
        options.erase(options.begin() + Shuffle::random(0, static_cast<int32_t>(options.size())));
    }
    const bool flipCorrect = challengeID == "CHALLENGE_10" || (phonics && challengeID == "CHALLENGE_16");
    // Offers a copy, so the option list does not share the caller's word.
    auto self = std::make_shared<WordDataModel>(word);
    // Added after the cut, so the right option can never be dropped. It is not flipped without a
    // source word, as its target text would then be empty.
    options.push_back(flipCorrect && !word.sourceWord.empty() ? flippedWord(word) : self);
    return options;
}

bool LessonAnswerRules::isForciblySkipped(const std::string& challengeID, const WordDataModel& word) {
    // Length is in UTF-16 units, so a character outside the basic plane counts as 2 and is not
    // taken for a one-letter word. An empty word falls in the short group.
    const int32_t length = engine::text::Utf16::length(word.targetWord);
    if (length <= 1) return isOneOf(challengeID, {"CHALLENGE_4", "CHALLENGE_8", "CHALLENGE_13"});
    return challengeID == "CHALLENGE_11";
}

// Always returns at least one piece: "a  b" gives "a", "" and "b", and an empty text gives one
// empty piece.
std::vector<std::string> LessonAnswerRules::splitAtSpaces(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(' ', start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return pieces;
}
