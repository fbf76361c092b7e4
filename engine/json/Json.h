#pragma once
// The records' JSON in one include: declare fields with QUORVIA_JSON_FIELDS, then
// toJson(record) and fromJson<Type>(text), also for lists, maps and shared records.

#include <string>
#include <string_view>

#include "engine/json/OrderedMap.h"
#include "engine/json/RawJson.h"
#include "engine/json/Reader.h"
#include "engine/json/Record.h"
#include "engine/json/Result.h"
#include "engine/json/Writer.h"

namespace engine::json {

template <class T>
std::string toJson(const T& value) {
    std::string out;
    Writer(out).value(value);
    return out;
}

template <class T>
Result<T> fromJson(std::string_view text) {
    return Reader::read<T>(text);
}

}  // namespace engine::json
