#pragma once
// The practice zone: a listening, a spelling, a writing and a speaking challenge with fixed samples,
// one after the other, each introduced by a help video. Nothing is judged or saved.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "app/flows/lesson/LessonEvents.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EnumNames.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Button;
class Canvas;
class GameObject;
class VideoPlayer;
}  // namespace engine

class AssessmentChallengeInitModel;

struct TestZoneStage {
    std::string videoFileName;
    // Resource path of the stage's challenge template.
    std::string challengeTemplate;
};

class TestZoneComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    enum class StageType : int32_t { Listening = 0, Spelling = 1, Writing = 2, Speaking = 3, END = 4 };
    TOVIK_NESTED_ENUM_NAMES(StageType, Listening, Spelling, Writing, Speaking, END)
    using Listener = TovikLibs::Generic::EventsDispatcher::Callback<LessonStartEvent>;

    std::vector<TestZoneStage> stages;
    engine::Ref<engine::Button> helpButton;
    engine::Ref<engine::GameObject> cameraObj;

    void onStartStage(engine::Ref<engine::AudioSource> contentAudioSource);
    void startHelpVideo();
    void progressTest();
    void onContinue();
    void addListenerOnContinue(const Listener& listener);
    void removeListenerOnContinue(const Listener& listener);
    void onVideoLoopPointReached(engine::VideoPlayer* videoPlayer);

    StageType stageType() const { return _stageType; }
    BaseLessonChallengeComponent* currentLesson() const { return _currentLesson.get(); }
    // The practice set-up that every stage's challenge gets.
    static AssessmentChallengeInitModel practiceInitModel(engine::Ref<engine::AudioSource> contentAudioSource);

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    void _startStage();
    engine::Step _endVideoAtFrameEnd();

    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    StageType _stageType = StageType::Listening;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<BaseLessonChallengeComponent> _currentLesson;
    engine::Ref<engine::GameObject> _currentCopy;
};
