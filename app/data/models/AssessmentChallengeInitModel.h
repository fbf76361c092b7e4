#pragma once
// What an assessment (or its practice zone) hands a challenge in place of lesson words: the option
// strings, the item's media, the typed-answer field it wants and the names of an uploaded recording.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/data/OptionTypes.h"
#include "app/data/models/LessonExerciseDataModels.h"
#include "app/framework/EnumNames.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}  // namespace engine

class AssessmentChallengeInitModel {
public:
    enum class TextFieldType : int32_t { None = 0, SingleCharacter = 1, SingleWord = 2, SingleLine = 3, MultiLine = 4 };
    TOVIK_NESTED_ENUM_NAMES(TextFieldType, None, SingleCharacter, SingleWord, SingleLine, MultiLine)

    AssessmentChallengeInitModel() = default;
    AssessmentChallengeInitModel(std::vector<std::string> options, OptionTypes optionType, TextFieldType textFieldType,
                                 std::string questionIcon, std::string questionAudio, bool longAudio,
                                 std::shared_ptr<LessonExtractDataModel> textExtract,
                                 engine::Ref<engine::AudioSource> contentAudioSource, std::string partialAnswer,
                                 std::string uniqueAssessmentID, std::string itemID, std::string questionID,
                                 bool canSkip)
        : options(std::move(options)),
          optionType(optionType),
          questionIcon(std::move(questionIcon)),
          questionAudio(std::move(questionAudio)),
          textExtract(std::move(textExtract)),
          longAudio(longAudio),
          contentAudioSource(std::move(contentAudioSource)),
          partialAnswer(std::move(partialAnswer)),
          uniqueAssessmentID(std::move(uniqueAssessmentID)),
          itemID(std::move(itemID)),
          questionID(std::move(questionID)),
          textFieldType(textFieldType),
          canSkip(canSkip) {}

    std::vector<std::string> options;
    OptionTypes optionType = OptionTypes::TARGET;
    // Picture and audio addresses of the item; empty when it has none.
    std::string questionIcon;
    std::string questionAudio;
    std::shared_ptr<LessonExtractDataModel> textExtract;
    // The item's audio plays in the long-audio player.
    bool longAudio = false;
    engine::Ref<engine::AudioSource> contentAudioSource;
    // The item's question when the question line itself stays empty (partial spelling).
    std::string partialAnswer;
    // Name the uploaded recording of a spoken answer.
    std::string uniqueAssessmentID;
    std::string itemID;
    std::string questionID;
    TextFieldType textFieldType = TextFieldType::None;
    bool canSkip = false;
};
