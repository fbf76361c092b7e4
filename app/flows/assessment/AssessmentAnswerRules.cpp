/*
 * Decides by challenge id how an assessment question is shown and how its answer is marked. The
 * functions keep no state and work on what is passed in; judge alone changes its arguments,
 * writing normalised texts back. Options are built from the question's answer as it stands, so for
 * a typed challenge, options built after judging would come from the lower-case text without
 * punctuation.
 */
#include "app/flows/assessment/AssessmentAnswerRules.h"

#include <algorithm>

#include "engine/text/CaseMapping.h"

namespace {

bool isOneOf(const std::string& id, std::initializer_list<const char*> ids) {
    return std::any_of(ids.begin(), ids.end(), [&](const char* each) { return id == each; });
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// An empty text gives one empty piece, and "a,,b" gives "a", "" and "b"; challengeOptions drops
// the empty ones itself.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (c == separator) {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    pieces.push_back(piece);
    return pieces;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

// These are the same nine ids that get a text field in textFieldType. An id added only there would
// show a field whose answer is compared without normalising.
bool AssessmentAnswerRules::isTypedAnswerChallenge(const std::string& id) {
    return isOneOf(id, {"CHALLENGE_18", "CHALLENGE_19", "CHALLENGE_20", "CHALLENGE_21", "CHALLENGE_22", "CHALLENGE_23",
                        "CHALLENGE_39", "CHALLENGE_40", "CHALLENGE_45"});
}

AssessmentChallengeInitModel::TextFieldType AssessmentAnswerRules::textFieldType(const std::string& id) {
    using Type = AssessmentChallengeInitModel::TextFieldType;
    if (isOneOf(id, {"CHALLENGE_20", "CHALLENGE_22", "CHALLENGE_45"})) return Type::MultiLine;
    if (isOneOf(id, {"CHALLENGE_18", "CHALLENGE_19", "CHALLENGE_21", "CHALLENGE_39", "CHALLENGE_40"})) return Type::SingleLine;
    if (id == "CHALLENGE_23") return Type::SingleCharacter;
    return Type::None;
}

// Punctuation goes first because dropping it can bring spaces together: "Hello , World!" becomes
// "Hello  World" with two spaces, then "Hello World", then "hello world".
std::string AssessmentAnswerRules::normaliseAnswer(const std::string& answer) {
    std::string kept;
    for (char c : answer) {
        if (std::string_view(".,;:'\"?!").find(c) == std::string_view::npos) kept += c;
    }
    if (kept.empty()) return kept;
    std::string collapsed;
    for (char c : kept) {
        if (isSpace(c)) {
            if (collapsed.empty() || collapsed.back() != ' ') collapsed += ' ';
        } else {
            collapsed += c;
        }
    }
    // Each run is already a single space, so one character off either end is the whole trim. A
    // text of spaces alone is empty after the first step, hence the second check.
    if (!collapsed.empty() && collapsed.front() == ' ') collapsed.erase(0, 1);
    if (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
    return engine::text::CaseMapping::toLowerInvariant(collapsed);
}

std::vector<std::string> AssessmentAnswerRules::challengeOptions(const AssessmentQuestionModel& question,
                                                                 OptionTypes optionType) {
    const std::string& id = question.challengeID;
    std::vector<std::string> options;
    if (id == "CHALLENGE_4") {
        options.push_back(question.correctAnswer);
        options.insert(options.end(), question.incorrectOptions.begin(), question.incorrectOptions.end());
    } else if (id == "SUPER_CHALLENGE_1" || id == "SUPER_CHALLENGE_3") {
        for (auto& piece : splitAt(question.correctAnswer, ' ')) {
            if (!piece.empty()) options.push_back(piece);
        }
        for (const auto& option : question.incorrectOptions) {
            if (!option.empty()) options.push_back(option);
        }
    } else if (id == "CHALLENGE_31" || id == "CHALLENGE_32") {
        // An escaped comma stays inside its piece: the answer a\,b,c is masked to a~TEMP~b,c,
        // split at the one comma left, and unmasked to "a,b" and "c". The incorrect options are
        // not used for these challenges.
        for (auto& piece : splitAt(replaceAll(question.correctAnswer, "\\,", "~TEMP~"), ',')) {
            if (!piece.empty()) options.push_back(replaceAll(piece, "~TEMP~", ","));
        }
    } else if (optionType == OptionTypes::ICON) {
        options.push_back(question.correctIcon);
        options.insert(options.end(), question.incorrectIcons.begin(), question.incorrectIcons.end());
    } else {
        options.push_back(question.correctAnswer);
        options.insert(options.end(), question.incorrectOptions.begin(), question.incorrectOptions.end());
    }
    return options;
}

// For CHALLENGE_17 the question's text goes to partialAnswer instead, so one of the two functions
// returns it and the other an empty string.
std::string AssessmentAnswerRules::questionText(const AssessmentQuestionModel& question) {
    return question.challengeID == "CHALLENGE_17" ? "" : question.question;
}

std::string AssessmentAnswerRules::partialAnswer(const AssessmentQuestionModel& question) {
    return question.challengeID == "CHALLENGE_17" ? question.question : "";
}

std::string AssessmentAnswerRules::defaultChallengeFor(const std::string& disciplineID) {
    if (disciplineID == "READING") return "CHALLENGE_1";
    if (disciplineID == "SPEAKING") return "CHALLENGE_6";
    if (disciplineID == "WRITING") return "CHALLENGE_20";
    return "CHALLENGE_5";
}

bool AssessmentAnswerRules::judge(AssessmentQuestionModel& question, OptionTypes optionType,
                                  std::string* givenAnswer) {
    if (!givenAnswer) return false;
    // With an empty correct answer neither side is normalised, and the given text is compared as
    // it was typed.
    if (!question.correctAnswer.empty() && isTypedAnswerChallenge(question.challengeID)) {
        *givenAnswer = normaliseAnswer(*givenAnswer);
        question.correctAnswer = normaliseAnswer(question.correctAnswer);
    }
    // A miss on the icon is not yet wrong: the answer may still equal the correct text below.
    if (optionType == OptionTypes::ICON && *givenAnswer == question.correctIcon) return true;
    return *givenAnswer == question.correctAnswer;
}
