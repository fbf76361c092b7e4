#pragma once
// The stored content of a large target language, built the same way on every run: 200 categories
// of 4 lessons of 7 words (800 lessons, 5,600 words), about 5.4 MB once written; `scale` times as
// many categories for the larger ones.

#include <memory>

#include "app/data/models/ContentDataModels.h"

namespace bench {

inline constexpr int contentCategories = 200;
inline constexpr int lessonsPerCategory = 4;
inline constexpr int wordsPerLesson = 7;

std::shared_ptr<CategoriesDataModel> generatedContent(int scale = 1);

}  // namespace bench
