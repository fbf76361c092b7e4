#pragma once
// Hosts one challenge: creates its screen from its template under the challenge area, sets it up
// (word, super or grammar challenge), binds its captions to the source-language toggle and judges
// what it reports. Leaves to PostChallenge when the learner continues after the verdict, or back to
// the next challenge choice after a skip.

#include <memory>
#include <string>
#include <vector>

#include "app/challenges/LessonChallengeEvents.h"
#include "app/flows/lesson/FSMLessonState.h"
#include "app/flows/lesson/LessonEvents.h"

class BaseLessonChallengeComponent;

class FSMLessonStateInChallenge : public FSMLessonState {
public:
    using FSMLessonState::FSMLessonState;
    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override;

    static constexpr const char* templateFolder = "Templates/LearningJourney/Lessons/Challenges/";

    bool forciblySkipped() const { return _forciblySkipped; }

    void _onChallengeAnswer(const LessonChallengeAnswerEvent& eventData);
    void _onSuperChallengeAnswer(const LessonChallengeAnswerEvent& eventData);
    void _onReportScore(const LessonChallengeReportScoreEvent& eventData);

private:
    void _instantiateChallenge();
    void _instantiateSuperChallenge();
    void _instantiateGrammarChallenge();
    bool _forciblySkipChallenge();
    BaseLessonChallengeComponent* _createChallenge();
    void _landscapeHandling();
    std::string _getPromptText(bool localise);
    bool _localiseChallenge() const;
    std::string _getChallengeQuestion() const;
    void _subscribe(bool superChallenge);
    void _unsubscribe();
    void _setSourceTextComponent(engine::Text* text, const std::string& id);
    engine::Text* _continueCaption() const;

    void _onChallengeSkip(const LessonChallengeSkipEvent& eventData);
    void _onChallengeEnd(const LessonStartEvent& eventData);
    void _onPlayWordAudio(const LessonPlayAudioEvent& eventData);
    void _onPlayWordVideo(const LessonPlayVideoEvent& eventData);
    void _onChallengeEvent(const LessonChallengeEvent& eventData);
    void _playWordAudio();
    void _playResultAudio(bool correct, bool playWordAudio);
    void _trackChallengeResult(const std::string& challengeID, bool correct, int32_t attemptCount,
                               int32_t incorrectCount);
    BaseLessonChallengeComponent* _challenge() const;

    std::string _templateLoc;
    bool _forciblySkipped = false;
    bool _promptFlippable = true;
    bool _superListeners = false;
    bool _subscribed = false;
};
