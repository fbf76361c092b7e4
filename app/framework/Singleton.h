#pragma once
// The app's simpler scene singleton for plain components: the first active T, found on first use;
// a missing one is only logged, and the caller gets none.

#include <string>

#include "app/framework/TypeName.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (T* cached = _instance.get()) return cached;
        T* found = engine::GameObject::findObjectOfType<T>(false);
        _instance = found;
        if (!found) {
            engine::Debug::logError("An instance of " + TovikLibs::Generic::fullTypeName<T>() + " is not in the scene.");
        }
        return found;
    }

private:
    static inline engine::Ref<T> _instance;
};
