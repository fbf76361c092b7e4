#pragma once
// Scene singletons on BaseBehaviour: exactly one active component of the class per scene, found
// on first use and checked again when each one is created. The cache is a weak handle, so a
// component destroyed by a scene load reads as none and the next scene's one is found.

#include <stdexcept>
#include <string>
#include <vector>

#include "app/framework/BaseBehaviour.h"
#include "app/framework/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace TovikLibs::TovikScene {

namespace detail {

template <class TSingletonClass, bool persistent>
class BaseBehaviourSingleton : public BaseBehaviour {
public:
    static TSingletonClass& instance() {
        if (TSingletonClass* cached = _instance.get()) return *cached;
        TSingletonClass* found = _single(_activeInstances());
        _cache(found);
        return *found;
    }

protected:
    void _submAwake() override {
        BaseBehaviour::_submAwake();
        if (!_instance) _cache(static_cast<TSingletonClass*>(this));
        _single(_activeInstances());
    }

    void _submOnApplicationQuit() override {
        BaseBehaviour::_submOnApplicationQuit();
        _instance = nullptr;
    }

private:
    static std::vector<TSingletonClass*> _activeInstances() {
        return engine::GameObject::findObjectsOfType<TSingletonClass>(false);
    }

    static TSingletonClass* _single(const std::vector<TSingletonClass*>& found) {
        const char* kind = persistent ? "persistent" : "standard";
        const std::string name = Generic::typeName<TSingletonClass>();
        if (found.empty()) {
            throw std::logic_error(std::string("Cannot find ") + kind + " singleton in scene of type [" + name + "]!");
        }
        if (found.size() > 1) {
            throw std::logic_error(std::string("Multple ") + kind + " singletons of type [" + name +
                                   "] has been detected, there should be only one of its kind.");
        }
        return found.front();
    }

    static void _cache(TSingletonClass* component) {
        _instance = component;
        if constexpr (persistent) engine::dontDestroyOnLoad(component->gameObject());
    }

    static inline engine::Ref<TSingletonClass> _instance;
};

}  // namespace detail

template <class TSingletonClass>
class BaseBehaviourSingletonStandard : public detail::BaseBehaviourSingleton<TSingletonClass, false> {};

}  // namespace TovikLibs::TovikScene
