/*
 * Demangles type names through the C++ ABI, falling back to the raw name, and strips leading
 * scopes.
 */
#include "app/framework/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace TovikLibs::Generic {

std::string demangledTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string shortTypeName(const std::string& fullName) {
    const auto templateStart = fullName.find('<');
    // Searching back from the first '<' spares the scopes in template arguments: a::Foo<b::Bar>
    // gives Foo<b::Bar>. Without a '<' the whole name is searched.
    const auto lastScope = fullName.rfind("::", templateStart);
    if (lastScope == std::string::npos) return fullName;
    return fullName.substr(lastScope + 2);
}

}  // namespace TovikLibs::Generic
