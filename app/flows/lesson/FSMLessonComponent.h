#pragma once
// The lesson scene's flow component: owns the lesson's controller, hands it the scene's widgets on
// its first frame, starts the flow and reads the device's back key.

#include <memory>
#include <string>

#include "app/flows/lesson/FSMLessonController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"

class FSMLessonComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMLessonModel, FSMLessonController,
                                                                           FSMLessonStates> {
public:
    // The scene's widgets, copied into the model on the first frame.
    FSMLessonModel references;

    void onExit();
    void onShowTips();
    void onSourceTranslate();
    void playInstructionAudio();

protected:
    void _submAwake() override;
    void _submStart() override;
    void _submUpdate() override;
    void _onStateChanged(const EventStateChanged& eventData) override;
    void _submOnDestroy() override;
};
