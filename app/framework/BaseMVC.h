/*
 * Ties a controller to the model and view that sit on its own scene object. On awake the
 * controller rejects duplicates, looks both up and opens its outward dispatcher; it subscribes to
 * neither side's dispatcher, so a derived controller has to do that. The dispatchers exist from
 * awake until destroy, and their accessors return null outside that span. A derived class that
 * overrides either hook must call the base version, or its dispatcher is never created or never
 * ended.
 */
#pragma once
// The framework's model-view-controller kit for scene components. Model and view each talk to
// their controller through their own dispatcher; the controller talks to outside observers
// through a third. Each dispatcher is named after its scene object and ends with its component.

#include <memory>
#include <stdexcept>
#include <string>

#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventsDispatcher.h"
#include "app/framework/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace TovikLibs::TovikScene {

class BaseMVCModel : public BaseBehaviour {
public:
    const std::shared_ptr<Generic::EventsDispatcher>& eventDispatcherMToC() const { return _eventDispatcherMToC; }

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

    std::shared_ptr<Generic::EventsDispatcher> _eventDispatcherMToC;
};

class BaseMVCView : public BaseBehaviour {
public:
    const std::shared_ptr<Generic::EventsDispatcher>& eventDispatcherVToC() const { return _eventDispatcherVToC; }

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

    std::shared_ptr<Generic::EventsDispatcher> _eventDispatcherVToC;
};

template <class TModel, class TView>
class BaseMVCController : public BaseBehaviour {
public:
    // Can be null, because awake accepts an object without a model and the weak handle empties
    // once the component is destroyed.
    TModel* model() const { return _model.get(); }
    TView* view() const { return _view.get(); }
    // Hands out the member itself, so a kept reference turns null when the component is destroyed;
    // copy the pointer to hold on to the dispatcher.
    const std::shared_ptr<Generic::EventsDispatcher>& eventDispatcherCToObservers() const {
        return _eventDispatcherCToObservers;
    }

protected:
    void _submAwake() override {
        BaseBehaviour::_submAwake();
        // Counts of 0 and 1 both pass; only 2 or more throw. Checking before the lookups means a
        // throw leaves the model, the view and the dispatcher unset.
        if (gameObject()->getComponents<TModel>().size() >= 2) {
            throw std::logic_error("There can only be model component per controller. Multiple [" +
                                   Generic::typeName<TModel>() + "] models have been detected, for controller [" +
                                   _controllerName() + "]");
        }
        if (gameObject()->getComponents<TView>().size() >= 2) {
            throw std::logic_error("There can only be view component per controller. Multiple [" +
                                   Generic::typeName<TView>() + "] views have been detected, for controller [" +
                                   _controllerName() + "]");
        }
        _model = getComponent<TModel>();
        _view = getComponent<TView>();
        _eventDispatcherCToObservers = Generic::EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
    }

    void _submOnDestroy() override {
        BaseBehaviour::_submOnDestroy();
        Generic::EventsDispatcher::eventsDispatcherDestroy(_eventDispatcherCToObservers);
        _eventDispatcherCToObservers = nullptr;
    }

    engine::Ref<TModel> _model;
    engine::Ref<TView> _view;
    std::shared_ptr<Generic::EventsDispatcher> _eventDispatcherCToObservers;

private:
    // The most derived class, the one that the scene object carries.
    std::string _controllerName() const { return Generic::shortTypeName(Generic::demangledTypeName(typeid(*this))); }
};

}  // namespace TovikLibs::TovikScene
