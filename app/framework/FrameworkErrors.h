#pragma once
// Framework misuse: argument errors are std::invalid_argument, general errors std::logic_error,
// and a missing value that the framework needs is a NullError.

#include <stdexcept>

namespace TovikLibs::Generic {

class NullError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace TovikLibs::Generic
