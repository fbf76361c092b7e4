#pragma once
// Closes a lesson played to its end: accuracies per challenge type and for the lesson, the top
// strength, the tracking upload, the results screen, the saving of the lesson's result; then waits
// for the learner's way out.

#include <cstdint>
#include <string>
#include <vector>

#include "app/framework/EnumNames.h"
#include "app/flows/lesson/FSMLessonState.h"
#include "app/flows/lesson/LessonEvents.h"

class SourceTextConverter;

namespace engine {
class Text;
}

class FSMLessonStateResults : public FSMLessonState {
public:
    enum class CompletionTypes : int32_t { Lesson = 0, Category = 1, Difficulty = 2, Language = 3 };
    TOVIK_NESTED_ENUM_NAMES(CompletionTypes, Lesson, Category, Difficulty, Language)

    using FSMLessonState::FSMLessonState;
    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override;

    std::vector<CompletionTypes> completionList;

    int32_t lessonAccuracy() const { return _lessonAccuracy; }
    const std::string& topStrength() const { return _topStrength; }

private:
    void _initCompletions();
    void _playResultsAudio();
    void _trackProgress();
    void _showResult();
    void _showLessonComplete();
    void _saveProgress();
    void _setProgressBar();
    void _sendLessonCompleteEvent();
    void _onContinue(const LessonExitEvent& eventData);
    SourceTextConverter* _setSourceTextComponent(engine::Text* obj, const std::string& id);

    std::string _languageID;
    int32_t _lessonAccuracy = 0;
    std::string _topStrength;
    int32_t _topStrengthAccuracy = 0;
    // This lesson completed the course: its continue shows the graduation report.
    bool _graduatedNow = false;
};
