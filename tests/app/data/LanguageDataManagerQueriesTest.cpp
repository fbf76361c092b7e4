/*
 * Runs the content queries of LanguageDataManager against a small hand-built document with
 * deliberate duplicates, gaps and empty fields. SetUp fills the shared store with categories and
 * languages, and completeLessons() adds the learner's progress to the shared user data. Tests then
 * often alter stored records through the pointers that lookups return, which works because those
 * point at the store's own objects. Queries that join content with progress need both parts in
 * place under the same category id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/framework/Shuffle.h"
#include "tests/app/data/StoreTestFixture.h"

namespace {

// The id serves for both constructor arguments, so tests can tell words apart by id alone.
std::shared_ptr<WordDataModel> word(const std::string& id) { return std::make_shared<WordDataModel>(id, id); }

std::shared_ptr<LessonDataModel> lesson(const std::string& id, const std::string& title,
                                        std::vector<std::string> wordIDs) {
    auto made = std::make_shared<LessonDataModel>();
    made->lessonID = id;
    made->title = title;
    // The words map must already exist when the model is constructed, because it is dereferenced
    // here without being set. A repeated word id would replace the earlier entry instead of adding
    // one.
    for (const auto& w : wordIDs) made->words->insertOrAssign(w, word(w));
    return made;
}

std::shared_ptr<CategoryDataModel> category(const std::string& id,
                                            std::vector<std::shared_ptr<LessonDataModel>> lessons) {
    auto made = std::make_shared<CategoryDataModel>();
    made->categoryID = id;
    // Lessons are keyed by their id, so two with the same id would collapse into one. A duplicate
    // lesson therefore has to sit in another category record, as L1 does in the fixture.
    for (auto& l : lessons) made->lessons->insertOrAssign(l->lessonID, l);
    return made;
}

std::shared_ptr<LanguageDataModel> language(const std::string& id, const std::string& target) {
    auto made = std::make_shared<LanguageDataModel>();
    made->languageID = id;
    // The source is the same for each language made here, so only the id and target vary. Nothing
    // checks that they agree, which lets the fixture pair the id ENG_FRE with the target SPA.
    made->sourceLanguage = "ENG";
    made->targetLanguage = target;
    made->presentationName = id + " name";
    return made;
}

}  // namespace

class ContentQueries : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store().startSession();
        UserDataManager::instance().startSession();

        // Level 1: C1 (L1 words, L2 Wow Word), C2, C1 again (L3, L1 duplicate). Level 2: C3.
        auto firstC1 = category("C1", {lesson("L1", "Lesson one", {"ENG_FRE_W1", "ENG_FRE_W2"}),
                                       lesson("L2", "Wow Word fun", {"ENG_FRE_W3"})});
        // Only the first C1 gets a threshold, so a rewards query answered by the second C1 would
        // come back empty.
        firstC1->gameData->xpRewardThresholds = {std::make_shared<GameXpThreshold>(GameXpThreshold{100, 5})};
        // Repeats the ids C1 and L1 with another title and word, so a result shows which record
        // answered: "Lesson one" with W1 and W2, or "Shadow" with W9.
        auto duplicateC1 = category("C1", {lesson("L3", "Later", {"ENG_FRE_W4"}), lesson("L1", "Shadow", {"ENG_FRE_W9"})});
        auto document = std::make_shared<CategoriesDataModel>();
        auto level1 = std::make_shared<CategoryLevelDataModel>();
        level1->categories = {firstC1, category("C2", {}), duplicateC1};
        auto level2 = std::make_shared<CategoryLevelDataModel>();
        level2->categories = {category("C3", {lesson("L9", "Idiom time", {"ENG_FRE_W5"})})};
        // The EAL set is on C3 here and on the first C1 below, one in each level, so a count of 2
        // requires searching both levels.
        level2->categories[0]->contentSets = {"EAL"};
        firstC1->contentSets = {"EAL", "MFL"};
        document->levelCategories = {level1, level2};
        store().setCategoriesData(document);

        auto languages = std::make_shared<LanguagesDataModel>();
        languages->languages = std::make_shared<std::vector<std::shared_ptr<LanguageDataModel>>>();
        auto french = language("ENG_FRE", "FRE");
        auto gender = std::make_shared<LanguageGenderDataModel>();
        // The red value 0x1FF does not fit in a byte and comes out as 0xFF, which both capping at
        // 255 and keeping the low byte would give. The absent blue counts as 0.
        gender->rgbColour = {{"R", 0x1FF}, {"G", 0x22}};  // no "B"
        french->languageGenders.insertOrAssign("M", gender);
        french->languageFont = "";
        // Has the id of the French entry but another target. Lookup by id stops at the entry
        // before it, so only a search by target SPA reaches this one.
        auto shadow = language("ENG_FRE", "SPA");
        shadow->presentationName = "shadow";
        languages->languages->push_back(french);
        languages->languages->push_back(shadow);
        // Source and target are both ENG, which the isEAL and sourceIsTarget checks need.
        languages->languages->push_back(language("ENG_ENG", "ENG"));
        store().setLanguagesData(languages);
    }

    static LanguageDataManager& store() { return LanguageDataManager::instance(); }

    // A journey for ENG_FRE whose category C1 holds these lesson records.
    static void completeLessons(const std::string& categoryID, std::vector<std::pair<std::string, bool>> records) {
        auto& user = UserDataManager::instance();
        // The selected language id and the key of the journey inserted below are the same, so that
        // journey is the one for the language being learned.
        user.userData()->userProfile->selectedLanguage->learningJourneyLanguage->languageID = "ENG_FRE";
        auto journey = std::make_shared<UserJourneyDataModel>();
        auto userCategory = std::make_shared<UserCategoryDataModel>();
        userCategory->categoryID = categoryID;
        for (const auto& [id, complete] : records) {
            // Records are appended as given, repeats included, which lets a test list one lesson
            // first as started and later as complete.
            userCategory->completedLessons.emplace_back(id, complete, 50);
        }
        journey->categories.insertOrAssign(categoryID, userCategory);
        // Replaces any journey already stored under this key, so a second call in the same test
        // starts afresh instead of adding to the earlier records.
        user.userData()->userJourneys->journeys.insertOrAssign("ENG_FRE", journey);
    }
};

TEST_F(ContentQueries, TheFirstEntryWithAnIdAnswers) {
    EXPECT_EQ(store().getLanguagePresentationName(std::string("ENG_FRE")), "ENG_FRE name");
    // This lookup takes the target code, not the language id: SPA finds an entry, while ENG_FRE,
    // which is an id, finds none.
    EXPECT_EQ(store().getTargetLanguageByID(std::string("SPA"))->presentationName, "shadow");
    EXPECT_FALSE(store().getTargetLanguageByID(std::string("ENG_FRE")));
    EXPECT_EQ(store().getLessonByID("C1", "L1", false)->title, "Lesson one");
    // A lesson only the second C1 holds is still found; the category-level queries stop at the first.
    EXPECT_EQ(store().getLessonByID("C1", "L3", false)->title, "Later");
    EXPECT_EQ(store().getCategoryLessons("C1")->size(), 2u);
    // Two words of L1 and one of L2 make 3; the words of the second C1 are not counted.
    EXPECT_EQ(store().getCategoryWordCount("C1"), 3);
    EXPECT_EQ(store().getCategoryGameRewards("C1").size(), 1u);
    // The word belongs to C3 although C2 is asked for, so the search goes on past the named
    // category.
    EXPECT_EQ(store().getWordByID("C2", "ENG_FRE_W5")->wordID, "ENG_FRE_W5");
    EXPECT_EQ(store().getCategoryCountByContentSet("EAL"), 2);
    // With an empty first argument the level is found through the category it holds.
    EXPECT_EQ(store().getCategoryLevelByID("", "C3"), store().categoriesData()->levelCategories[1]);
}

TEST_F(ContentQueries, NotFoundResults) {
    const std::optional<std::string> none;
    EXPECT_FALSE(store().getLanguageByID(none));
    EXPECT_EQ(store().getLanguagePresentationName(std::string("XX")), "");
    EXPECT_EQ(store().getTargetLanguageFont(std::string("XX")), "FONT_0");
    EXPECT_EQ(store().getTargetLanguageFont(std::string("ENG_FRE")), "FONT_0");  // stored empty
    EXPECT_EQ(store().getSourceLanguageFont(std::string("XX")), "FONT_0");
    EXPECT_EQ(store().getRandomLanguageGreeting(std::string("XX")), "Hello");
    // For unknown ids the map queries give an empty map that can be used at once, while the
    // single-record queries give null and need a check.
    EXPECT_TRUE(store().getCategoryLessons("XX")->empty());
    EXPECT_TRUE(store().getCategoryGameRewards("XX").empty());
    EXPECT_FALSE(store().getLessonByID("C1", "XX", false));
    EXPECT_TRUE(store().getWordsInLesson("C1", "XX", false)->empty());
    EXPECT_EQ(store().getAudioInstructionURL(""), std::nullopt);
    EXPECT_FALSE(store().categoriesDataIsLanguage(none));
    EXPECT_TRUE(store().getLessonWordChallenges("C1", "XX", false).empty());
    EXPECT_FALSE(store().getLessonExtractByID("E1"));

    // A lesson without a words map gives none, not an empty map.
    store().getLessonByID("C1", "L1", false)->words = nullptr;
    EXPECT_EQ(store().getWordsInLesson("C1", "L1", false), nullptr);
    // The count copes with the missing map and gives 0, so only callers of getWordsInLesson have
    // to expect null.
    EXPECT_EQ(store().getLessonWordCount("C1", "L1"), 0);

    // A document without levels and no document at all are separate cases, and both must end in no
    // first category.
    store().setCategoriesData(std::make_shared<CategoriesDataModel>());
    EXPECT_EQ(store().getFirstCategoryID(), std::nullopt);
    store().setCategoriesData(nullptr);
    EXPECT_EQ(store().getFirstCategoryID(), std::nullopt);
    EXPECT_FALSE(store().hasWordData("C1"));
}

TEST_F(ContentQueries, TheCustomCategoryIsFoundOnlyByGetCategoryByID) {
    auto custom = store().getCategoryByID("CUSTOM", false);
    EXPECT_EQ(custom, store().customLessons());
    EXPECT_TRUE(store().getCategoryLessons("CUSTOM")->empty());
    // An empty map alone would not tell whether the custom category had answered, so the pointers
    // are compared too.
    EXPECT_NE(store().getCategoryLessons("CUSTOM"), custom->lessons);
    EXPECT_FALSE(store().getCategoryGameData("CUSTOM"));
    EXPECT_FALSE(store().hasWordData("CUSTOM"));
    EXPECT_FALSE(store().downloadVideos("CUSTOM"));
    EXPECT_FALSE(store().isPhonicsCategory("CUSTOM"));
    EXPECT_EQ(store().getAudioInstructionURL("CUSTOM"), std::nullopt);

    auto teacherLesson = lesson("T1", "Teacher", {"W"});
    teacherLesson->challengeData = std::vector<std::string>{"CHALLENGE_1", "CHALLENGE_6"};
    // custom is the store's own object, so the lesson added here is visible to the queries that
    // follow.
    custom->lessons->insertOrAssign("T1", teacherLesson);
    // With the flag set the lesson comes from the custom category and the category id given has no
    // influence.
    EXPECT_EQ(store().getLessonByID("ignored", "T1", true), teacherLesson);
    auto challenges = store().getLessonWordChallenges("ignored", "T1", true);
    // This vector is separate from the stored one, so removing an entry leaves both challenges in
    // the lesson.
    challenges.pop_back();
    EXPECT_EQ(store().getLessonWordChallenges("ignored", "T1", true).size(), 2u);
    // The result is dereferenced without a check: the query gives an object with empty lists here,
    // not null.
    EXPECT_TRUE(store().getLessonSuperChallenges("CUSTOM", "T1")->sentenceChallenges.empty());
}

TEST_F(ContentQueries, WordsOfACategoryComeOnlyFromCompletedLessons) {
    completeLessons("C1", {{"L1", false}, {"L2", true}, {"L3", true}});
    auto words = store().getWordsInCategory("C1", false);
    // L1 started only; L2 and L3 (in the second C1) complete.
    std::vector<std::string> ids;
    // Ids are collected in the order of the map, so the comparisons below check order as well as
    // content.
    for (const auto& [id, w] : *words) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"ENG_FRE_W3", "ENG_FRE_W4"}));
    EXPECT_EQ(store().getWordsInCategory("C1", true)->size(), 1u);  // the Wow Word lesson is left out

    // A later complete record of the same lesson counts; L1 from both C1 holds W1, W2 and W9.
    completeLessons("C1", {{"L1", false}, {"L1", true}});
    ids.clear();
    words = store().getWordsInCategory("C1", false);
    for (const auto& [id, w] : *words) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"ENG_FRE_W1", "ENG_FRE_W2", "ENG_FRE_W9"}));
}

TEST_F(ContentQueries, WordsHeldTwiceKeepTheirFirstRecord) {
    auto first = store().getLessonByID("C1", "L2", false);
    // A second object with the same id and content as the word in L2. Only comparing pointers can
    // show which of the two was kept.
    auto repeat = word("ENG_FRE_W3");
    store().getLessonByID("C1", "L3", false)->words->insertOrAssign("ENG_FRE_W3", repeat);
    completeLessons("C1", {{"L2", true}, {"L3", true}});
    auto words = store().getWordsInCategory("C1", false);
    EXPECT_EQ(words->at("ENG_FRE_W3"), first->words->at("ENG_FRE_W3"));
    EXPECT_NE(words->at("ENG_FRE_W3"), repeat);
}

TEST_F(ContentQueries, WordDataAndLanguageOfTheDocument) {
    EXPECT_TRUE(store().hasWordData("C1"));
    EXPECT_FALSE(store().hasWordData("C2"));
    EXPECT_TRUE(store().categoriesDataIsLanguage(std::string("ENG_FRE")));
    EXPECT_FALSE(store().categoriesDataIsLanguage(std::string("ENG_SPA")));
    // The first word met decides, past lessons without words.
    store().getLessonByID("C1", "L1", false)->words = nullptr;
    store().getLessonByID("C1", "L2", false)->words->clear();
    store().getLessonByID("C1", "L3", false)->words->clear();
    store().getLessonByID("C1", "L3", false)->words->insertOrAssign("X", word("ENG_SPA_W1"));
    EXPECT_FALSE(store().categoriesDataIsLanguage(std::string("ENG_FRE")));
}

TEST_F(ContentQueries, LessonKinds) {
    // One expected answer for each kind check. The kinds overlap, so each is listed separately
    // instead of naming a single kind per lesson.
    struct Case {
        std::string title;
        bool grammarFlag;
        bool wow, idiom, reading, grammar, fluency, vocab;
    };
    // Wow Word, idiom and fluency lessons also count as vocabulary, but reading and grammar
    // lessons do not. Titles match with case, so "reading lesson" is plain vocabulary. A grammar
    // lesson needs the flag: "Grammar 1" without it is vocabulary, and a flagged "Fluency 1" is
    // not grammar.
    const std::vector<Case> cases = {
        {"Wow Words", false, true, false, false, false, false, true},
        {"Idioms", false, false, true, false, false, false, true},
        {"Reading Lesson", false, false, false, true, false, false, false},
        {"reading lesson", false, false, false, false, false, false, true},
        {"Grammar 1", true, false, false, false, true, false, false},
        {"Grammar 1", false, false, false, false, false, false, true},
        {"Fluency 1", true, false, false, false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The checks are static and take the lesson itself, so it does not have to be in the
        // store.
        LessonDataModel l;
        l.title = c.title;
        l.isGrammarLesson = c.grammarFlag;
        EXPECT_EQ(LanguageDataManager::isWowWordLesson(l), c.wow);
        EXPECT_EQ(LanguageDataManager::isIdiomLesson(l), c.idiom);
        EXPECT_EQ(LanguageDataManager::isReadingLesson(l), c.reading);
        EXPECT_EQ(LanguageDataManager::isGrammarLesson(l), c.grammar);
        EXPECT_EQ(LanguageDataManager::isFluencyLesson(l), c.fluency);
        EXPECT_EQ(LanguageDataManager::isVocabLesson(l), c.vocab);
    }
}

TEST_F(ContentQueries, GenderColoursAndGreetings) {
    const Colour32 white = DataDefsManager::instance().colourDefs.fullWhite;
    // The lower-case "m" finds the gender stored as "M". The result takes 0xFF from the oversized
    // red, 0 for the absent blue and full alpha.
    EXPECT_EQ(store().getLanguageGenderColor(std::string("ENG_FRE"), std::string("m")), (Colour32{0xFF, 0x22, 0, 255}));
    // An unknown gender, no gender and an unknown language all end in white, so a caller gets a
    // usable colour in each case.
    EXPECT_EQ(store().getLanguageGenderColor(std::string("ENG_FRE"), std::string("F")), white);
    EXPECT_EQ(store().getLanguageGenderColor(std::string("ENG_FRE"), std::nullopt), white);
    EXPECT_EQ(store().getLanguageGenderColor(std::string("XX"), std::string("M")), white);

    auto french = store().getLanguageByID(std::string("ENG_FRE"));
    // A list whose only greeting is empty is treated like no greeting at all and gives the
    // default.
    french->greetings = {""};
    EXPECT_EQ(store().getRandomLanguageGreeting(std::string("ENG_FRE")), "Hello");
    french->greetings = {"Bonjour"};
    // The first number after seeding is noted, then the same seed is set again. If the greeting
    // drew a number, the next draw would come from one place further along the sequence and would
    // not be expected to match.
    Shuffle::seedForTests(7);
    const int32_t next = Shuffle::random(0, 1000);
    Shuffle::seedForTests(7);
    EXPECT_EQ(store().getRandomLanguageGreeting(std::string("ENG_FRE")), "Bonjour");
    EXPECT_EQ(Shuffle::random(0, 1000), next);  // one greeting draws no number
    french->greetings = {"Bonjour", "Salut"};
    const std::string greeting = store().getRandomLanguageGreeting(std::string("ENG_FRE"));
    EXPECT_TRUE(greeting == "Bonjour" || greeting == "Salut");

    EXPECT_TRUE(store().isEAL(std::string("ENG_ENG")));
    EXPECT_TRUE(store().sourceIsTarget(std::string("ENG_ENG")));
    EXPECT_FALSE(store().sourceIsTarget(std::string("ENG_FRE")));
}

TEST_F(ContentQueries, SourceLanguagesAndAppText) {
    auto sources = std::make_shared<SourceLanguagesDataModel>();
    auto arabic = std::make_shared<SourceLanguageDataModel>();
    arabic->sourceLanguage = "ARA";
    arabic->languageFont = "";
    arabic->rightToLeft = true;
    sources->languages = {arabic};
    store().setSourceLanguagesData(sources);
    EXPECT_TRUE(store().doesSourceLanguageExist(std::string("ARA")));
    // Language codes are compared with case, so the lower-case form is unknown.
    EXPECT_FALSE(store().doesSourceLanguageExist(std::string("ara")));
    EXPECT_TRUE(store().isSourceLanguageRTL(std::string("ARA")));
    // A stored empty font is returned as it is here, whereas getTargetLanguageFont replaces it
    // with FONT_0. Only an unknown source language falls back to FONT_0.
    EXPECT_EQ(store().getSourceLanguageFont(std::string("ARA")), "");
    EXPECT_EQ(store().getSourceLanguageTranslationCode(std::string("ARA")), "");

    // The answer follows the source language of the app text, not the list of source languages
    // stored above, and turns true once an ENG app text is set.
    EXPECT_FALSE(store().sourceIsEnglish());
    auto text = std::make_shared<AppTextDataModel>();
    text->sourceLanguage = "ENG";
    store().setAppTextData(text);
    EXPECT_TRUE(store().sourceIsEnglish());
}

namespace {

std::shared_ptr<LessonSuperChallengeSentenceWordData> gapFill(const std::string& name) {
    auto item = std::make_shared<LessonSuperChallengeSentenceWordData>();
    // The name only makes the items distinguishable; the tests compare them by pointer.
    item->sourceSentence = name;
    return item;
}

}  // namespace

TEST_F(ContentQueries, SuperChallengesAreNewListsAndOnlyTheGapFillsAreShuffled) {
    auto stored = store().getLessonByID("C1", "L1", false);
    // Twelve items have 12! orders, about 479 million, so a shuffle is very unlikely to give the
    // stored order or the same order twice. With a shorter list the inequality checks below could
    // fail by chance.
    for (int i = 0; i < 12; ++i) stored->superChallengeData->sentenceGapFillChallenges.push_back(gapFill(std::to_string(i)));
    stored->superChallengeData->sentenceChallenges.push_back(std::make_shared<LessonSuperChallengeSentenceData>());
    stored->superChallengeData->conversationChallenges.push_back(std::make_shared<LessonSuperChallengeConversationData>());
    // A copy of the list, not a reference, so that shuffling the stored list in place would be
    // noticed.
    const auto storedGapFills = stored->superChallengeData->sentenceGapFillChallenges;

    Shuffle::seedForTests(1);
    auto first = store().getLessonSuperChallenges("C1", "L1");
    auto second = store().getLessonSuperChallenges("C1", "L1");
    EXPECT_EQ(stored->superChallengeData->sentenceGapFillChallenges, storedGapFills);
    EXPECT_NE(first->sentenceGapFillChallenges, storedGapFills);
    EXPECT_NE(first->sentenceGapFillChallenges, second->sentenceGapFillChallenges);
    // The shuffled list holds the very same objects as the stored one, since the permutation check
    // compares pointers.
    EXPECT_TRUE(std::is_permutation(first->sentenceGapFillChallenges.begin(), first->sentenceGapFillChallenges.end(),
                                    storedGapFills.begin()));
    EXPECT_EQ(first->sentenceChallenges, stored->superChallengeData->sentenceChallenges);
    EXPECT_EQ(first->conversationChallenges[0], stored->superChallengeData->conversationChallenges[0]);
    // Clearing the returned list must not touch the lesson: the items are shared, but the lists
    // that hold them are not.
    first->sentenceChallenges.clear();
    EXPECT_EQ(stored->superChallengeData->sentenceChallenges.size(), 1u);

    // The twelve gap fills are still stored, yet a grammar lesson gets none of them.
    stored->isGrammarLesson = true;
    EXPECT_TRUE(store().getLessonSuperChallenges("C1", "L1")->sentenceGapFillChallenges.empty());
}

TEST_F(ContentQueries, GrammarQueuesMixLettersAndWordsThenAppendTheSentences) {
    auto stored = store().getLessonByID("C1", "L1", false);
    // The lesson exists but is not yet marked as grammar, and that alone leaves the result empty.
    EXPECT_TRUE(store().getLessonGrammarChallengeProgress("C1", "L1").empty());
    stored->isGrammarLesson = true;
    auto part = stored->grammarLessonData->nonExceptionData;
    auto a1 = std::make_shared<LessonSuperChallengeSentenceLetterData>();
    auto a2 = std::make_shared<LessonSuperChallengeSentenceLetterData>();
    auto b1 = std::make_shared<LessonSuperChallengeSentenceWordData>();
    auto c1 = std::make_shared<LessonSuperChallengeSentenceData>();
    auto c2 = std::make_shared<LessonSuperChallengeSentenceData>();
    part->lettersSentenceChallenges = {a1, a2};
    part->wordsSentenceChallenges = {b1};
    part->regularSentenceChallenges = {c1, c2};
    // Nothing but the flag is set on the exception part. It still gets its own queue, placed after
    // the regular one.
    stored->grammarLessonData->exceptionData->isException = true;

    auto queues = store().getLessonGrammarChallengeProgress("C1", "L1");
    ASSERT_EQ(queues.size(), 2u);
    EXPECT_FALSE(queues[0]->isException);
    EXPECT_TRUE(queues[1]->isException);
    EXPECT_EQ(queues[0]->grammarTip, part->grammarTip);
    const auto& items = queues[0]->challenges;
    ASSERT_EQ(items.size(), 5u);
    // The two letter items and the word item are mixed at random, so for the first three positions
    // only membership can be checked. The sentences that follow keep their stored order at
    // positions 3 and 4.
    std::vector<std::shared_ptr<LessonGrammarChallengeItem>> mixed(items.begin(), items.begin() + 3);
    std::vector<std::shared_ptr<LessonGrammarChallengeItem>> letterAndWord = {a1, a2, b1};
    EXPECT_TRUE(std::is_permutation(mixed.begin(), mixed.end(), letterAndWord.begin()));
    EXPECT_EQ(items[3], c1);
    EXPECT_EQ(items[4], c2);
    // Building the queue must leave the stored lists whole, so that the lesson can be started
    // again.
    EXPECT_EQ(part->lettersSentenceChallenges.size(), 2u);

    auto copy = store().getLessonGrammarChallenges("C1", "L1");
    EXPECT_EQ(copy->nonExceptionData->regularSentenceChallenges, part->regularSentenceChallenges);
    EXPECT_TRUE(copy->exceptionData->isException);
    // The copy has its own grammar tip while still sharing the sentence items. The queue above
    // differs in this, as it refers to the stored tip.
    EXPECT_NE(copy->nonExceptionData->grammarTip, part->grammarTip);
}

TEST_F(ContentQueries, ConversationAndExtracts) {
    auto stored = store().getLessonByID("C1", "L1", false);
    auto item = std::make_shared<LessonSuperChallengeConversationData>();
    stored->superChallengeData->conversationChallenges = {item};
    EXPECT_EQ(store().getLessonConversationData("C1", "L1", 0), item);
    // With one item stored, index 1 is just past the end and -1 just before the start. Both give a
    // newly made record with default genders instead of null.
    for (int32_t outside : {1, -1}) {
        auto made = store().getLessonConversationData("C1", "L1", outside);
        ASSERT_TRUE(made);
        EXPECT_NE(made, item);
        EXPECT_EQ(made->genders, (std::vector<std::string>{"F", "M"}));
    }
    // An unknown category also yields a record here, unlike getLessonByID, which gives null for a
    // lesson it cannot find.
    EXPECT_TRUE(store().getLessonConversationData("C9", "L1", 0));

    auto extract = std::make_shared<LessonExtractDataModel>();
    extract->extractID = "E1";
    store().getLessonByID("C3", "L9", false)->extracts = {extract};
    auto& user = UserDataManager::instance();
    // Extracts are searched only in the selected category, so the one stored in C3 stays hidden
    // until C3 is selected.
    user.selectedCategoryID = "C1";
    EXPECT_FALSE(store().getLessonExtractByID("E1"));
    user.selectedCategoryID = "C3";
    EXPECT_EQ(store().getLessonExtractByID("E1"), extract);
}

TEST_F(ContentQueries, PicturesOfUnsafeIdsFallBack) {
    // An id that would leave the picture folder is refused by the resource loader and gets the fallback.
    EXPECT_EQ(store().getLoadingFlagSpriteLocation(std::string("../../Settings/x")), nullptr);
    // An empty id ends the same way as a refused one, so callers must be ready for a null sprite.
    EXPECT_EQ(store().getLoadingFlagSpriteLocation(std::string("")), nullptr);
}
