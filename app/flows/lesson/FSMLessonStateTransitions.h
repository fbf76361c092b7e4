#pragma once
// The lesson's pass-through states: Intro goes on to the first challenge choice, Outro to Exiting,
// and Exiting loads the scene of the chosen way out.

#include "app/flows/lesson/FSMLessonState.h"

class FSMLessonStateIntro : public FSMLessonState {
public:
    using FSMLessonState::FSMLessonState;
    void awake() override {}
    void start() override;
    void update() override {}
    void destroy() override {}
};

class FSMLessonStateOutro : public FSMLessonState {
public:
    using FSMLessonState::FSMLessonState;
    void awake() override {}
    void start() override;
    void update() override {}
    void destroy() override {}
};

class FSMLessonStateExiting : public FSMLessonState {
public:
    using FSMLessonState::FSMLessonState;
    void awake() override {}
    void start() override;
    void update() override {}
    void destroy() override {}

    // The scene that each way out of the lesson loads.
    static const char* sceneOf(FSMLessonModel::lessonExits exit);
};
