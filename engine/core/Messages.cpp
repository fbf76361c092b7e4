/*
 * Keeps handlers in one table by message name and offers a component to them in order of
 * registration until one accepts.
 */
#include "engine/core/Messages.h"

#include <map>
#include <vector>

namespace engine {

namespace {
std::map<std::string, std::vector<Messages::Handler>>& handlers() {
    static std::map<std::string, std::vector<Messages::Handler>> registry;
    return registry;
}
}  // namespace

void Messages::addHandler(const std::string& name, Handler handler) { handlers()[name].push_back(std::move(handler)); }

bool Messages::deliver(Component& component, const std::string& name, const std::any& argument) {
    // Uses find, because operator[] would add an empty entry for each unknown name.
    auto found = handlers().find(name);
    if (found == handlers().end()) return false;
    for (auto& handler : found->second) {
        if (handler(component, argument)) return true;
    }
    return false;
}

}  // namespace engine
