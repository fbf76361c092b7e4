// Typed-answer normalisation, the options a challenge gets and the verdict.

#include <gtest/gtest.h>

#include "app/flows/assessment/AssessmentAnswerRules.h"

namespace {

// Checks the rules that turn a question into options, field texts and a verdict, calling
// AssessmentAnswerRules directly with no scene or server. The normalising table works on bare
// strings; the judging tests then show the same normal form applied to both sides of a typed
// answer. question() builds a small model, and a test adds icons or a question text only where the
// rule under test reads them. The challenge ID selects the rule, so the IDs used here are part of
// what is checked.
struct NormaliseCase {
    std::string given, expected;
};

class NormaliseAnswerTest : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseAnswerTest, DropsPunctuationCollapsesSpaceAndLowersCase) {
    EXPECT_EQ(AssessmentAnswerRules::normaliseAnswer(GetParam().given), GetParam().expected);
}

// Punctuation is removed, not turned into a space, so "It's" gives "its". Tabs and newlines count
// as spaces, and an answer of marks or blanks alone ends up empty. The É row requires lower-casing
// beyond ASCII.
INSTANTIATE_TEST_SUITE_P(Answers, NormaliseAnswerTest,
                         ::testing::Values(NormaliseCase{"The Cat", "the cat"},
                                           NormaliseCase{"  the   cat  ", "the cat"},
                                           NormaliseCase{"the\tcat\n", "the cat"},
                                           NormaliseCase{"It's \"fine\", ok?!;:.", "its fine ok"},
                                           NormaliseCase{"?!.", ""}, NormaliseCase{" ", ""},
                                           NormaliseCase{"ÉCOLE", "école"}, NormaliseCase{"", ""}));

AssessmentQuestionModel question(const std::string& challengeID, const std::string& correct,
                                 std::vector<std::string> wrong = {}) {
    AssessmentQuestionModel q;
    q.challengeID = challengeID;
    q.correctAnswer = correct;
    q.incorrectOptions = std::move(wrong);
    return q;
}

TEST(AssessmentAnswerRulesTest, TypedAnswersAreJudgedOnTheirNormalisedForm) {
    auto q = question("CHALLENGE_20", "The cat sat.");
    // judge rewrites both sides in place: the given string and the question's correct answer hold
    // the normalised text afterwards, so a caller that needs the raw wording has to keep its own
    // copy.
    std::string given = "  the CAT   sat ";
    EXPECT_TRUE(AssessmentAnswerRules::judge(q, OptionTypes::TARGET, &given));
    EXPECT_EQ(given, "the cat sat");
    EXPECT_EQ(q.correctAnswer, "the cat sat");

    auto onlyPunctuation = question("CHALLENGE_18", "dog");
    // Marks alone normalise to the empty string, which must count as wrong.
    std::string marks = "?!";
    EXPECT_FALSE(AssessmentAnswerRules::judge(onlyPunctuation, OptionTypes::TARGET, &marks));
    EXPECT_EQ(marks, "");

    // Not a typed-answer challenge: compared exactly.
    auto choice = question("CHALLENGE_1", "Dog");
    std::string lower = "dog";
    EXPECT_FALSE(AssessmentAnswerRules::judge(choice, OptionTypes::TARGET, &lower));
    std::string skipped = "skipped";
    EXPECT_FALSE(AssessmentAnswerRules::judge(choice, OptionTypes::TARGET, &skipped));
    EXPECT_FALSE(AssessmentAnswerRules::judge(choice, OptionTypes::TARGET, nullptr));
}

TEST(AssessmentAnswerRulesTest, ReorderingOptionsKeepEscapedCommasAndTheWholeAnswerIsRight) {
    // The C++ literal holds one backslash before the comma. Splitting drops it and yields two
    // options, while judge compares the whole answer with the escape still in place.
    auto q = question("CHALLENGE_31", "Yes\\, please,thank you");
    EXPECT_EQ(AssessmentAnswerRules::challengeOptions(q, OptionTypes::TARGET),
              (std::vector<std::string>{"Yes, please", "thank you"}));
    std::string given = "Yes\\, please,thank you";
    EXPECT_TRUE(AssessmentAnswerRules::judge(q, OptionTypes::TARGET, &given));
}

TEST(AssessmentAnswerRulesTest, OptionsPutTheRightAnswerFirst) {
    // The right answer is cut at spaces into word options, without blanks from the doubled or
    // leading space, and the empty wrong option is dropped too.
    EXPECT_EQ(AssessmentAnswerRules::challengeOptions(question("SUPER_CHALLENGE_1", " I  like tea", {"", "coffee"}),
                                                      OptionTypes::TARGET),
              (std::vector<std::string>{"I", "like", "tea", "coffee"}));
    AssessmentQuestionModel picture = question("CHALLENGE_3", "");
    picture.correctIcon = "http://x/right.png";
    picture.incorrectIcons = {"http://x/a.png", "http://x/b.png"};
    EXPECT_EQ(AssessmentAnswerRules::challengeOptions(picture, OptionTypes::ICON),
              (std::vector<std::string>{"http://x/right.png", "http://x/a.png", "http://x/b.png"}));
    // For ICON the verdict comes from correctIcon; this question's correctAnswer is empty.
    std::string chosen = "http://x/right.png";
    EXPECT_TRUE(AssessmentAnswerRules::judge(picture, OptionTypes::ICON, &chosen));
    EXPECT_EQ(AssessmentAnswerRules::challengeOptions(question("CHALLENGE_5", "cat", {"dog", "cow"}), OptionTypes::SOURCE),
              (std::vector<std::string>{"cat", "dog", "cow"}));
}

TEST(AssessmentAnswerRulesTest, FieldTypesQuestionTextsAndDefaultChallenges) {
    using Type = AssessmentChallengeInitModel::TextFieldType;
    EXPECT_EQ(AssessmentAnswerRules::textFieldType("CHALLENGE_45"), Type::MultiLine);
    EXPECT_EQ(AssessmentAnswerRules::textFieldType("CHALLENGE_40"), Type::SingleLine);
    EXPECT_EQ(AssessmentAnswerRules::textFieldType("CHALLENGE_23"), Type::SingleCharacter);
    EXPECT_EQ(AssessmentAnswerRules::textFieldType("CHALLENGE_5"), Type::None);
    // Here the stored question text is the partly filled answer, so it moves to partialAnswer and
    // questionText stays empty.
    auto partial = question("CHALLENGE_17", "");
    partial.question = "c_t";
    EXPECT_EQ(AssessmentAnswerRules::questionText(partial), "");
    EXPECT_EQ(AssessmentAnswerRules::partialAnswer(partial), "c_t");
    EXPECT_EQ(AssessmentAnswerRules::defaultChallengeFor("WRITING"), "CHALLENGE_20");
    EXPECT_EQ(AssessmentAnswerRules::defaultChallengeFor("GRAMMAR"), "CHALLENGE_5");
}

}  // namespace
