#pragma once
// Builds the lesson's plan: per word, which challenges it gets and in which order; the per-type
// result counters, the tips still to show and the challenge total; and starts the background
// downloads of conversation and instruction audio.

#include "app/flows/lesson/FSMLessonState.h"

class FSMLessonStateLoadWords : public FSMLessonState {
public:
    using FSMLessonState::FSMLessonState;
    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override {}

private:
    void _initLessonVideos();
    void _initProgressModel();
    void _initTrackingModel();
    void _initProgressBar();
    void _initTips();
    void _initTranslateButton();
};
