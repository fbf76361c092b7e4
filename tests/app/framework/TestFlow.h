/*
 * Supplies a small state machine for framework tests to script and observe. A state's calls all go
 * through note(), which journals "State.call" and then, if the model's map holds that pair,
 * requests the change from inside the very call being recorded. The controller builds the state
 * objects, while the component starts the flow and collects the announced states. The journal
 * outlives a single test, so it has to be cleared between tests.
 */
#pragma once
// A recording flow: every state writes its calls into the model's journal, and the model says
// which call of which state makes which change.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/framework/BaseFSMController.h"
#include "app/framework/BaseFSMControllerCompSingletonStandard.h"
#include "app/framework/EnumNames.h"

namespace frameworktest {

// Being inline, the function shares one journal among all translation units that include this
// header.
inline std::vector<std::string>& flowJournal() {
    static std::vector<std::string> entries;
    return entries;
}

class FSMTestController;

enum class EnumTestStates { Init, A, B, C, Exiting, Unknown };
// Journal prefixes come from these names through enumName(), so keep the list in step with the
// enum.
TOVIK_ENUM_NAMES(EnumTestStates, Init, A, B, C, Exiting, Unknown)

class FSMTestModel : public TovikLibs::Generic::BaseFSMModel {
public:
    // (state, call) -> the state to change to, once.
    std::map<std::pair<EnumTestStates, std::string>, EnumTestStates> changes;
};

class FSMTestState
    : public TovikLibs::Generic::BaseFSMState<FSMTestModel, FSMTestController, EnumTestStates> {
public:
    FSMTestState(FSMTestController* parentController, EnumTestStates previousState, EnumTestStates self)
        : BaseFSMState(parentController, previousState), _self(self) {}
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void destroy() override { note("destroy"); }

private:
    // Defined below the controller, which is only forward-declared at this point.
    void note(const std::string& call);
    // The state this object stands for; the base constructor is handed just the previous one.
    EnumTestStates _self;
};

class FSMTestController
    : public TovikLibs::Generic::BaseFSMController<FSMTestModel, FSMTestController, EnumTestStates> {
public:
    using EnumStates = EnumTestStates;
    using BaseFSMController::_frameCount;
    using BaseFSMController::_stateStartCalled;

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override {
        if (stateCurrent == EnumStates::Unknown) return nullptr;
        return std::make_shared<FSMTestState>(this, statePrevious, stateCurrent);
    }
};

// With changes[{A, "update"}] = B, the first update of A journals "A.update", removes the entry
// and changes to B; a later update of A is only journaled.
inline void FSMTestState::note(const std::string& call) {
    flowJournal().push_back(TovikLibs::Generic::enumName(_self) + "." + call);
    auto& changes = _controller->model().changes;
    auto found = changes.find({_self, call});
    if (found == changes.end()) return;
    const EnumTestStates next = found->second;
    // Erased before the change is requested, since stateChange() may lead back into note(). The
    // target is copied first because erasing invalidates the iterator.
    changes.erase(found);
    _controller->stateChange(next);
}

// The flow's scene component: first change on its first frame; destroys the controller when the
// Exiting state is announced, as the app's flows do.
class FSMTestComponent
    : public TovikLibs::TovikScene::BaseFSMControllerCompSingletonStandard<FSMTestModel, FSMTestController,
                                                                           EnumTestStates> {
public:
    std::vector<EnumTestStates> announced;

protected:
    void _submStart() override {
        BaseFSMControllerCompSingletonStandard::_submStart();
        controller().stateChange(EnumTestStates::Init);
    }
    void _onStateChanged(const EventStateChanged& eventData) override {
        BaseFSMControllerCompSingletonStandard::_onStateChanged(eventData);
        // Recorded before the controller is destroyed, so Exiting itself is in the list.
        announced.push_back(eventData.stateCurrent);
        if (eventData.stateCurrent == EnumTestStates::Exiting) controller().destroy();
    }
};

}  // namespace frameworktest
