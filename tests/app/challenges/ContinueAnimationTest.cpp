/*
 * Opens challenge screens one after another, in their lesson, assessment, practice and grammar
 * set-ups, and checks which animator controller runs on the continue button. A table pairs a label
 * with a function that builds the screen, and one loop does the checking for every row. The rows
 * share the fixture's host and canvas area, so each pass detaches the host and destroys its screen
 * before the next one opens.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/challenges/GrammarSpellingChallengeComponent.h"
#include "app/challenges/GrammarWordChallengeComponent.h"
#include "app/challenges/MatchTargetSourceComponent.h"
#include "app/challenges/PartialSpellingComponent.h"
#include "app/challenges/PictureQuestionChallengeComponent.h"
#include "app/challenges/SpellingChallengeComponent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "tests/app/challenges/ChallengeTestFixture.h"

using namespace challengetest;

namespace {

class ContinueAnimation : public ChallengeTest {
protected:
    // Order matters: `openLesson` takes the last word as the correct answer, here w3, whose source
    // word "apple" is also the question in the first row.
    std::vector<std::shared_ptr<WordDataModel>> words{word("w1", "dog", "d"), word("w2", "cat", "c"),
                                                       word("w3", "apple", "a")};

    // The controller the screen's "ContinueButton" child runs, or "" without one.
    static std::string controllerOn(BaseLessonChallengeComponent* challenge) {
        // Each link may be absent: the challenge, the child, its animator or the controller. All
        // of these end in "", so the comparison fails with the screen's label instead of the test
        // crashing.
        auto* button = challenge ? challenge->transform()->find("ContinueButton") : nullptr;
        auto* animator = button ? button->gameObject()->getComponent<engine::Animator>() : nullptr;
        return animator && animator->controller() ? animator->controller()->name : "";
    }
};

TEST_F(ContinueAnimation, EveryScreenThatNamesItAnimatesItsContinueButton) {
    // The function returns the base type, which lets rows with different challenge components
    // share one table.
    struct Case {
        const char* screen;
        std::function<BaseLessonChallengeComponent*()> setUp;
    };
    // Building the table opens nothing. The functions capture by reference and run one at a time
    // in the loop below, while `words` and the fixture are still alive.
    const Case cases[] = {
        {"word choice, target to source",
         [&] { return openLesson<MatchTargetSourceComponent>("MatchTargetSource/MatchTargetSourceChallenge", words,
                                                              OptionTypes::SOURCE, "Choose", "apple"); }},
        {"picture question, icon",
         [&] { return openAssessment<PictureQuestionChallengeComponent>("MatchIconTarget/MatchIconTargetChallenge",
                                                                         assessmentModel({"a", "b"})); }},
        {"picture question, gap fill",
         [&] { return openAssessment<PictureQuestionChallengeComponent>("GapFillIcon/GapFillIconChallenge",
                                                                         assessmentModel({"a", "b"})); }},
        {"picture question, detailed picture",
         [&] { return openAssessment<PictureQuestionChallengeComponent>("DetailedImage/DetailedImageChallenge",
                                                                         assessmentModel({"a", "b"})); }},
        {"spelling, lesson",
         [&] { return openLesson<SpellingChallengeComponent>("Spelling/SpellingChallenge", {words[2]},
                                                              OptionTypes::SOURCE, "Spell:", "apple"); }},
        {"spelling, assessment",
         [&] { return openAssessment<SpellingChallengeComponent>("Spelling/SpellingChallenge", assessmentModel({"cat"})); }},
        {"spelling, practice",
         [&] {
             // Rows that call `open` themselves need an initialiser that the fixture's helpers
             // don't call. The host is not attached to these screens, which is enough here because
             // no answer is given.
             auto* c = open<SpellingChallengeComponent>("Spelling/SpellingChallenge");
             c->initTest(assessmentModel({}));
             return c;
         }},
        {"partial spelling, lesson",
         [&] { return openLesson<PartialSpellingComponent>("PartialSpelling/PartialSpellingChallenge", words,
                                                            OptionTypes::SOURCE, "Spell:", ""); }},
        {"partial spelling, assessment",
         [&] {
             // The partial answer "ct" is the first option, "cat", with its middle letter left
             // out.
             AssessmentChallengeInitModel item = assessmentModel({"cat", "x"});
             item.partialAnswer = "ct";
             return openAssessment<PartialSpellingComponent>("PartialSpelling/PartialSpellingChallenge", item);
         }},
        {"grammar spelling",
         [&] {
             auto* c = open<GrammarSpellingChallengeComponent>("GrammarSpelling/GrammarSpellingChallenge");
             c->initGrammarChallenge("", "goes", {"x"}, 1, false);
             return c;
         }},
        {"grammar word",
         [&] {
             auto* c = open<GrammarWordChallengeComponent>("GrammarWord/GrammarWordChallenge");
             c->initGrammarChallenge("", "goes", {"go"}, 1, false);
             return c;
         }},
        {"gap fill",
         [&] {
             // Same component and template as the row before, but set up through
             // `initSuperChallenge`, so the button is checked for both ways in.
             auto* c = open<GrammarWordChallengeComponent>("GrammarWord/GrammarWordChallenge");
             c->initSuperChallenge({"goes", "go"}, {}, {}, {}, 1, false);
             return c;
         }},
        {"grammar word, assessment",
         [&] { return openAssessment<GrammarWordChallengeComponent>("GrammarWord/GrammarWordChallenge",
                                                                     assessmentModel({"a", "b"})); }},
    };
    for (const Case& c : cases) {
        // Does nothing when the host is not attached, as on the first pass. `listen` replaces the
        // remembered challenge without detaching from the old one, so the host has to be free
        // before a set-up attaches it again.
        host.stopListening();
        BaseLessonChallengeComponent* challenge = c.setUp();
        // A screen that did not open ends the whole test, since the lines below use the pointer. A
        // wrong controller is only noted, and the remaining rows still run.
        ASSERT_NE(challenge, nullptr) << c.screen;
        EXPECT_EQ(controllerOn(challenge), "continueButton_") << c.screen;
        // Detaching goes through the challenge, so it comes before the screen is destroyed.
        host.stopListening();
        engine::destroyImmediate(challenge->gameObject());
    }
}

}  // namespace
