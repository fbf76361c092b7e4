#pragma once
// Messages by name: a handler is registered per component class and name, and `sendMessage` calls
// it on every component of an object whose class has one.

#include <any>
#include <functional>
#include <string>

namespace engine {

class Component;

class Messages {
public:
    // Returns false when the component is not of the handler's class.
    using Handler = std::function<bool(Component&, const std::any&)>;

    template <class T> static void add(const std::string& name, void (T::*method)()) {
        addHandler(name, [method](Component& c, const std::any&) {
            auto* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            (t->*method)();
            return true;
        });
    }
    template <class T, class Arg> static void add(const std::string& name, void (T::*method)(Arg)) {
        addHandler(name, [method](Component& c, const std::any& a) {
            auto* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            using Value = std::remove_cvref_t<Arg>;
            (t->*method)(std::any_cast<Value>(a));
            return true;
        });
    }

    // True when a handler took the message.
    static bool deliver(Component& component, const std::string& name, const std::any& argument);

private:
    static void addHandler(const std::string& name, Handler handler);
};

}  // namespace engine
