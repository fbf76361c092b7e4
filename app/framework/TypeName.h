#pragma once
// Readable class names for messages and log lines: `fullTypeName` keeps the namespaces,
// `typeName` drops those of the outer class (template arguments keep theirs).

#include <string>
#include <typeinfo>

namespace TovikLibs::Generic {

std::string demangledTypeName(const std::type_info& type);
std::string shortTypeName(const std::string& fullName);

template <class T>
std::string fullTypeName() {
    return demangledTypeName(typeid(T));
}

template <class T>
std::string typeName() {
    return shortTypeName(fullTypeName<T>());
}

}  // namespace TovikLibs::Generic
