/*
 * Builds a category tree from loop counters alone, with no clock or random source, so equal scales
 * give equal content. `generatedContent` makes one level and fills it with categories,
 * `makeLesson` fills each category's lessons, and `makeWord` each lesson's words. An ID extends
 * its parent's, as in CAT_3, CAT_3_L2 and CAT_3_L2_W6, which keeps the map keys distinct and the
 * media addresses apart.
 */
#include "bench/ContentGenerator.h"

#include <string>

#include "app/data/models/LessonExerciseDataModels.h"

namespace bench {

namespace {

// Ends in a slash because paths are appended straight to it.
const std::string cdn = "https://cdn.example/content/ENG_FRE/";

std::shared_ptr<WordDataModel> makeWord(const std::string& lessonID, int w) {
    auto word = std::make_shared<WordDataModel>(lessonID + "_W" + std::to_string(w), "mot " + std::to_string(w));
    word->sourceWord = "word " + std::to_string(w);
    word->gender = w % 2 == 0 ? "M" : "F";
    for (std::string* url : {&word->audioURL, &word->sourceAudioURL, &word->videoURL, &word->iconURL,
                             &word->photoURL}) {
        *url = cdn + "media/" + word->wordID + "/" + std::to_string(url - &word->wordID) + ".bin";
    }
    // True for words 0, 3 and 6 of a lesson's seven.
    word->videoFlashCard = w % 3 == 0;
    word->incorrectOptions = {"un", "deux", "trois", "quatre"};
    return word;
}

std::shared_ptr<LessonDataModel> makeLesson(const std::string& categoryID, int l) {
    auto lesson = std::make_shared<LessonDataModel>();
    lesson->lessonID = categoryID + "_L" + std::to_string(l);
    // Accented letters are written as UTF-8 byte escapes. A hex escape swallows every hex digit
    // after it, so the next letter must not be a to f; here the o ends it.
    lesson->title = "Le\xC3\xA7on " + std::to_string(l);
    lesson->sourceTitle = "Lesson " + std::to_string(l);
    // The inner quotes must be escaped in JSON, and the dash takes several bytes, so writing and
    // parsing this text meets both cases.
    lesson->description = "Des mots de tous les jours \xE2\x80\x94 \"pratique\" et simple.";
    lesson->sourceDescription = "Everyday words, \"practical\" and simple.";
    lesson->lessonPhoto = cdn + "photos/" + lesson->lessonID + ".jpg";
    lesson->challengeData = std::vector<std::string>{"CHALLENGE_1", "CHALLENGE_6", "CHALLENGE_12", "CHALLENGE_4"};
    lesson->levelledChallengeCount = {3, 2, 1};
    lesson->xpReward = 10 + l;
    for (int t = 0; t < 1; ++t) {
        auto tip = std::make_shared<LessonTipDataModel>();
        tip->header = "Astuce " + std::to_string(t);
        tip->body = "Les noms f\xC3\xA9minins prennent souvent un -e final; les pluriels un -s, sauf exceptions.";
        tip->tipAudio = cdn + "tips/" + lesson->lessonID + "_" + std::to_string(t) + ".ogg";
        lesson->tips.push_back(tip);
    }
    for (int s = 0; s < 3; ++s) {
        auto sentence = std::make_shared<LessonSuperChallengeSentenceData>();
        sentence->source = "I would like a coffee, please (" + std::to_string(s) + ").";
        sentence->target = "Je voudrais un caf\xC3\xA9, s'il vous pla\xC3\xAEt (" + std::to_string(s) + ").";
        sentence->incorrectOptions = {"Je veux", "Tu voudrais", "Il voudrait"};
        sentence->audioURL = cdn + "sentences/" + lesson->lessonID + "_" + std::to_string(s) + ".ogg";
        lesson->usefulSentencesData.push_back(sentence);
    }
    for (int w = 0; w < wordsPerLesson; ++w) {
        auto word = makeWord(lesson->lessonID, w);
        // The map is never created here: a new lesson has to come with one. Words are keyed by
        // their own ID, so a repeated ID would replace a word, not add one.
        lesson->words->insertOrAssign(word->wordID, word);
    }
    return lesson;
}

}  // namespace

std::shared_ptr<CategoriesDataModel> generatedContent(int scale) {
    auto content = std::make_shared<CategoriesDataModel>();
    content->languageID = "ENG_FRE";
    // A fixed number, since the current time would make the written text differ between runs.
    content->lastUpdate = 1700000000;
    auto level = std::make_shared<CategoryLevelDataModel>();
    level->level = "Beginner";
    // Pushed while still empty; the shared pointer lets the loop below fill it afterwards.
    content->levelCategories.push_back(level);
    // A scale of 4 gives 200 * 4 = 800 categories, hence 3,200 lessons and 22,400 words. Zero
    // leaves the level empty.
    for (int c = 0; c < contentCategories * scale; ++c) {
        auto category = std::make_shared<CategoryDataModel>();
        category->categoryID = "CAT_" + std::to_string(c);
        category->categoryName = "Cat\xC3\xA9gorie " + std::to_string(c);
        category->sourceCategoryName = "Category " + std::to_string(c);
        category->categoryDescription = "Les mots et les phrases de la cat\xC3\xA9gorie " + std::to_string(c) + ".";
        category->sourceCategoryDescription = "The words and sentences of category " + std::to_string(c) + ".";
        category->categoryIconURL = cdn + "icons/" + category->categoryID + ".png";
        category->categoryPhotoURL = cdn + "photos/" + category->categoryID + ".jpg";
        // 4 * 7 = 28, which has to agree with the words the lesson loop really adds.
        category->wordCount = lessonsPerCategory * wordsPerLesson;
        category->contentSets = {"MFL", "EAL"};
        for (int l = 0; l < lessonsPerCategory; ++l) {
            auto lesson = makeLesson(category->categoryID, l);
            category->lessons->insertOrAssign(lesson->lessonID, lesson);
        }
        level->categories.push_back(category);
    }
    return content;
}

}  // namespace bench
