#pragma once
// The outcome of reading a document: the value, or why the document could not be read.

#include <optional>
#include <string>
#include <utility>

namespace engine::json {

struct ReadError {
    std::string message;
    // Where in the document reading stopped, e.g. "$.userProfile.contentSets[2]"; "$" for the whole text.
    std::string path;
};

template <class T>
class Result {
public:
    Result(T value) : _value(std::move(value)) {}
    Result(ReadError error) : _error(std::move(error)) {}

    bool ok() const { return _value.has_value(); }
    explicit operator bool() const { return ok(); }

    T& value() & { return *_value; }
    const T& value() const& { return *_value; }
    T&& value() && { return std::move(*_value); }
    T& operator*() & { return *_value; }
    const T& operator*() const& { return *_value; }
    T* operator->() { return &*_value; }
    const T* operator->() const { return &*_value; }

    const ReadError& error() const { return _error; }

private:
    std::optional<T> _value;
    ReadError _error;
};

}  // namespace engine::json
