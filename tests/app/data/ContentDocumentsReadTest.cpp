/*
 * Reads the sample content documents in two ways, straight from the text and through the stepwise
 * reader, and requires both to give the same model. The models are compared by their serialised
 * JSON, because comparing the shared pointers would only compare addresses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/data/models/ContentDataModels.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"

namespace {

using engine::json::Reader;

template <class T>
void expectReadAsStepwise(const std::string& name) {
    const std::string path = std::string(QUORVIA_SOURCE_DIR) + "/server/content/documents/" + name;
    const auto text = engine::platform::Files::readText(path);
    // A failed ASSERT returns from this helper only, so one unreadable document does not keep the
    // caller from checking the others.
    ASSERT_TRUE(text) << path;
    const auto read = Reader::read<std::shared_ptr<T>>(*text);
    const auto stepwise = Reader::readStepwise<std::shared_ptr<T>>(*text);
    ASSERT_TRUE(read.ok()) << name << ": " << read.error().message;
    ASSERT_TRUE(stepwise.ok()) << name << ": " << stepwise.error().message;
    EXPECT_EQ(engine::json::toJson(*read), engine::json::toJson(*stepwise)) << name;
}

// The content the local server hands out, pretty-printed as it is kept there, is read straight from
// its text exactly as the record builder reads it.
TEST(ContentDocumentsRead, TheSamplePackReadsAsTheRecordBuilderReadsIt) {
    for (const char* language : {"ENG", "SPA"}) {
        expectReadAsStepwise<AppTextDataModel>(std::string("apptext-") + language + ".json");
        expectReadAsStepwise<LanguagesDataModel>(std::string("languages-") + language + ".json");
        // Two source languages with three targets each give six category documents, for example
        // categories-ENG_ARA.json.
        for (const char* target : {"ARA", "FRE", "GER"}) {
            expectReadAsStepwise<CategoriesDataModel>(std::string("categories-") + language + "_" + target + ".json");
        }
    }
    expectReadAsStepwise<SourceLanguagesDataModel>("sourcelanguages.json");
}

}  // namespace
