/*
 * Plain data holders for lesson extras, search hits, awards and game results, each naming its
 * members a second time in its JSON field list. A member left out of that list is unknown to the
 * macro, so change both together. Nested records sit behind shared pointers, so copying an outer
 * record shares the inner ones instead of duplicating them.
 */
#pragma once
// Lesson-side records that belong to the documents' vocabulary but that no screen builds or reads;
// kept so that their JSON shape stays the one the servers know.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/data/models/ContentDataModels.h"
#include "engine/json/Json.h"

struct GrammarTipsGenderDataModel {
    std::optional<std::string> singular;
    std::optional<std::string> plural;
    QUORVIA_JSON_FIELDS(GrammarTipsGenderDataModel, singular, plural)
};

struct GrammarTipsConjugationDataModel {
    std::vector<std::string> source;
    std::vector<std::string> target;
    QUORVIA_JSON_FIELDS(GrammarTipsConjugationDataModel, source, target)
};

// The three nested records start allocated and empty, so a default-built tip can be followed
// through them without a null check.
struct GrammarTipsDataModel {
    std::vector<std::string> grammarTip;
    std::shared_ptr<GrammarTipsGenderDataModel> masculine = std::make_shared<GrammarTipsGenderDataModel>();
    std::shared_ptr<GrammarTipsGenderDataModel> feminine = std::make_shared<GrammarTipsGenderDataModel>();
    std::shared_ptr<GrammarTipsConjugationDataModel> conjugation = std::make_shared<GrammarTipsConjugationDataModel>();
    QUORVIA_JSON_FIELDS(GrammarTipsDataModel, grammarTip, masculine, feminine, conjugation)
};

struct UsefulSentencesDataModel {
    std::vector<std::string> source;
    std::vector<std::string> target;
    QUORVIA_JSON_FIELDS(UsefulSentencesDataModel, source, target)
};

struct RelatedWordsDataModel {
    std::vector<std::string> source;
    std::vector<std::string> target;
    QUORVIA_JSON_FIELDS(RelatedWordsDataModel, source, target)
};

struct NoteDataModel {
    std::optional<std::string> wordID;
    std::optional<std::string> notes;
    QUORVIA_JSON_FIELDS(NoteDataModel, wordID, notes)
};

// Two default-built results get separate category records, but a copy of one result points at the
// same category as its source.
struct SearchResultDataModel {
    std::string levelID = "";
    std::shared_ptr<CategoryDataModel> categoryData = std::make_shared<CategoryDataModel>();
    std::string wordID = "";
    std::string sourceWord = "";
    QUORVIA_JSON_FIELDS(SearchResultDataModel, levelID, categoryData, wordID, sourceWord)
};

// Both members start unset, which stays distinct from a list or map that is present but empty.
struct CategoryChallengeDataModel {
    std::optional<std::vector<int32_t>> starAwards;
    std::optional<engine::json::OrderedMap<int32_t>> bonusWordAwards;
    QUORVIA_JSON_FIELDS(CategoryChallengeDataModel, starAwards, bonusWordAwards)
};

struct GameResultDataModel {
    // Declaring this constructor removes the default one, and the two counts have no initial value
    // elsewhere, so a result needs all four values up front. The maps are taken by value and moved
    // in, so a caller can move its own in too.
    GameResultDataModel(WordDataMap correctAnswers, WordDataMap inCorrectAnswers, int32_t starScore,
                        int32_t bonusWordsAwarded)
        : correctAnswers(std::move(correctAnswers)),
          inCorrectAnswers(std::move(inCorrectAnswers)),
          starScore(starScore),
          bonusWordsAwarded(bonusWordsAwarded) {}

    WordDataMap correctAnswers;
    WordDataMap inCorrectAnswers;
    int32_t starScore;
    int32_t bonusWordsAwarded;
    QUORVIA_JSON_FIELDS(GameResultDataModel, correctAnswers, inCorrectAnswers, starScore, bonusWordsAwarded)
};
