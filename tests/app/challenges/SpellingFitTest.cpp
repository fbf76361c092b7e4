// The letter-tile screens on the lesson's own screen (below its header and progress bar), with
// every word of the sample pack: the answer row and the letter grid stand whole on the screen and
// the grid stays clear of the footer's Skip button, also once the word is spelled.

#include <gtest/gtest.h>

#include "app/challenges/PartialSpellingComponent.h"
#include "app/challenges/SpellingChallengeComponent.h"
#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/flows/lesson/LessonAnswerRules.h"
#include "engine/core/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Text.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/TextFitCheck.h"
#include "tests/app/flows/lesson/LessonFlowFixture.h"

namespace {

using testsupport::overlap;
using testsupport::regionOf;
using testsupport::within;

class SpellingFit : public lessontest::LessonFlowTest {
protected:
    void SetUp() override {
        // Fatal failures here keep the test body from running, so the tests may use `model()` and
        // the challenge area without checking them again. The lesson's own challenge is only
        // deactivated, not destroyed: it stays in the lesson while another screen is shown in its
        // area.
        LessonFlowTest::SetUp();
        // "Les repas", with "le hamburger" and "le petit-déjeuner".
        UserDataManager::instance().selectedLessonID = "FOOD_2";
        loadLesson();
        ASSERT_TRUE(enterChallenge(true));
        // The lesson's own challenge steps aside once its screen has slid in; the screens under test take its place.
        harness->stepSeconds(1.5);
        ASSERT_NE(challenge(), nullptr);
        challenge()->gameObject()->setActive(false);
    }

    // A spelling screen in the lesson's challenge area, set up as the lesson sets up `challengeID`.
    template <class Screen>
    Screen* openInLesson(const std::string& location) {
        // The copy is parented to the live challenge area, so its layout is worked out within the
        // lesson's real bounds and not those of a bare canvas. A template that fails to load gives
        // null, which callers must check before they use the screen.
        auto original = engine::Resources::load<engine::GameObject>(
            "Templates/LearningJourney/Lessons/Challenges/" + location);
        if (!original) return nullptr;
        engine::GameObject* copy =
            engine::instantiate(original.get(), model().challengeAreaComponent->challengeArea->transform(), false);
        return copy->getComponent<Screen>();
    }

    // Walks levels, categories, lessons and words, and keeps whatever it meets. Nothing is
    // filtered or merged, so a word that stands in two lessons is listed, and later tested, twice.
    static std::vector<std::shared_ptr<WordDataModel>> packWords() {
        std::vector<std::shared_ptr<WordDataModel>> words;
        for (const auto& level : LanguageDataManager::instance().categoriesData()->levelCategories) {
            for (const auto& category : level->categories) {
                for (const auto& [lessonID, lesson] : *category->lessons) {
                    for (const auto& [wordID, word] : *lesson->words) words.push_back(word);
                }
            }
        }
        return words;
    }

    static engine::Rect screen() {
        return {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    }

    // Every slot of the row and the grid, and every tile in them, on the screen; the grid's clear of Skip.
    static void expectOnScreen(LetterTilesChallengeComponent* c, const std::string& what) {
        // Skip is measured once, before the loops, and must be active for the overlap checks to
        // mean anything. The ASSERT after this leaves only this helper; the calling test carries
        // on.
        const engine::Rect skip = regionOf(c->skipButton->rectTransform());
        ASSERT_TRUE(c->skipButton->activeInHierarchy()) << what;
        int32_t slots = 0;
        for (const auto& slot : c->answerContainers()) {
            // Inactive slots of the answer row are passed over and not counted. The grid loop
            // further down has no such filter, so its slots must fit whether active or not.
            if (!slot->activeInHierarchy()) continue;
            ++slots;
            EXPECT_TRUE(within(regionOf(slot->rectTransform()), screen()))
                << what << ": answer slot off the screen at x " << regionOf(slot->rectTransform()).x << ", y "
                << regionOf(slot->rectTransform()).y << " of " << screen().width << " x " << screen().height;
            if (auto* tile = LetterTilesChallengeComponent::tileIn(slot.get())) {
                EXPECT_TRUE(within(regionOf(tile->rectTransform()), screen())) << what << ": placed letter off the screen";
                EXPECT_TRUE(testsupport::fitsItsBox(tile->answerDisplay.get())) << what;
            }
        }
        // Without this count a row with no active slot would pass, since its loop would have
        // checked nothing.
        EXPECT_GT(slots, 0) << what;
        for (const auto& slot : c->optionContainers()) {
            const engine::Rect cell = regionOf(slot->rectTransform());
            EXPECT_TRUE(within(cell, screen())) << what << ": grid slot off the screen";
            EXPECT_FALSE(overlap(cell, skip)) << what << ": grid slot under Skip";
            if (auto* tile = LetterTilesChallengeComponent::tileIn(slot.get())) {
                EXPECT_FALSE(overlap(regionOf(tile->rectTransform()), skip)) << what << ": letter under Skip";
                EXPECT_TRUE(testsupport::fitsItsBox(tile->answerDisplay.get())) << what;
            }
        }
    }

    // For each place in the word this presses the first selectable tile with that letter. The
    // break matters for repeated letters: without it the first "t" of "petit" would press every
    // selectable "t" at once. A letter with no matching tile is passed over silently, so the
    // caller has to check the row afterwards.
    static void spell(SpellingChallengeComponent* c) {
        for (size_t i = 0; i < c->answerContainers().size(); ++i) {
            for (const auto& slot : c->optionContainers()) {
                auto* tile = LetterTilesChallengeComponent::tileIn(slot.get());
                if (tile && tile->isSelectable() && tile->word() == letterAt(c->chosenWord(), i)) {
                    tile->optionButton->press();
                    break;
                }
            }
        }
    }
    // Counts code points, not bytes, so an accented letter counts as one: index 7 of
    // "petit-déjeuner" is the whole "é". An index past the end gives an empty string.
    static std::string letterAt(const std::string& word, size_t index) {
        size_t i = 0;
        std::string found;
        engine::text::Utf16::forEachCodePoint(word, [&](char32_t c) {
            if (i++ == index) engine::text::Utf16::appendCodePoint(found, c);
        });
        return found;
    }

    // Sets a word up as the given challenge would, from the loaded lesson's word list. Only
    // CHALLENGE_4 shows the source word as its question; the other ids leave the question empty.
    // Returns null if the template did not load.
    SpellingChallengeComponent* spellingOf(const std::shared_ptr<WordDataModel>& word, const std::string& challengeID) {
        auto* c = openInLesson<SpellingChallengeComponent>("Spelling/SpellingChallenge");
        if (!c) return nullptr;
        const auto& defs = DataDefsManager::instance();
        c->setPromptText(defs.getLessonChallengePromptByID(challengeID, true));
        c->setQuestionText(challengeID == "CHALLENGE_4" ? word->sourceWord : "");
        c->initChallenge(LessonAnswerRules::challengeOptions(challengeID, *word, *model().words, 0, false),
                         defs.getChallengeOptionType(challengeID), word->iconURL, false, false, true);
        return c;
    }
};

TEST_F(SpellingFit, EveryWordOfThePackFitsTheScreenAndItsGridStaysClearOfSkip) {
    const auto words = packWords();
    // Guards the loop below, which would pass without checking anything if the pack came back
    // empty.
    ASSERT_GE(words.size(), 60u);
    for (const auto& word : words) {
        // The target side, asked by its source text, and the source side, heard.
        for (const char* challengeID : {"CHALLENGE_4", "CHALLENGE_8"}) {
            SpellingChallengeComponent* c = spellingOf(word, challengeID);
            ASSERT_NE(c, nullptr);
            harness->step(2);
            expectOnScreen(c, std::string(challengeID) + " " + word->wordID + " spelling " + c->chosenWord());
            // Removed at once, so that the next word's screen does not share the challenge area
            // with this one.
            engine::destroyImmediate(c->gameObject());
        }
    }
}

TEST_F(SpellingFit, TheLongestWordsStayWholeOnceSpelled) {
    struct Case {
        const char* wordID;
        const char* challengeID;
        const char* spelled;
    };
    // The expected words carry no article: "le hamburger" is spelled as "hamburger". CHALLENGE_4
    // and CHALLENGE_13 spell the target side, CHALLENGE_8 the source side.
    for (const Case& k : {Case{"ENG_FRE_burger", "CHALLENGE_4", "hamburger"},
                          Case{"ENG_FRE_breakfast", "CHALLENGE_13", "petit-déjeuner"},
                          Case{"ENG_FRE_breakfast", "CHALLENGE_8", "breakfast"}}) {
        const auto found = model().words->find(k.wordID);
        ASSERT_NE(found, model().words->end()) << k.wordID;
        SpellingChallengeComponent* c = spellingOf(found->second, k.challengeID);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(c->chosenWord(), k.spelled);
        harness->stepSeconds(2.5);
        expectOnScreen(c, std::string(k.spelled) + " in its grid");
        spell(c);
        harness->step(2);
        // Shows that `spell` reached the end: for "hamburger", nine letters long, the last slot
        // must hold the letter at index 8, "r". `back()` takes the last slot active or not, so the
        // row must have exactly as many slots as the word has letters.
        ASSERT_EQ(LetterTilesChallengeComponent::tileIn(c->answerContainers().back().get())->word(),
                  letterAt(k.spelled, engine::text::Utf16::length(k.spelled) - 1));
        expectOnScreen(c, std::string(k.spelled) + " spelled");
        engine::destroyImmediate(c->gameObject());
    }
}

TEST_F(SpellingFit, PartialSpellingOfTheLongestWordFits) {
    auto* c = openInLesson<PartialSpellingComponent>("PartialSpelling/PartialSpellingChallenge");
    ASSERT_NE(c, nullptr);
    AssessmentChallengeInitModel item;
    item.options = {"petit-déjeuner", "a", "o", "u"};
    item.partialAnswer = "ptdjn";
    item.optionType = OptionTypes::TARGET;
    c->initAssessmentChallenge(item);
    // Set after the init here, unlike in `spellingOf`, so the question is empty whatever the init
    // put there.
    c->setQuestionText("");
    // The assessment shows no Skip here; the footer's place is the same.
    c->skipButton->setActive(true);
    harness->stepSeconds(2.5);
    expectOnScreen(c, "petit-déjeuner with its gaps");
}

}  // namespace
