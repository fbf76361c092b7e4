/*
 * Expands StringDataDefs.def under different macro definitions to build the field lookup, the
 * English defaults and the list of names, so the three cannot drift apart. The lookup behind get
 * and has covers single texts only, while getAll also names the message lists.
 */
#include "app/data/StringDataDefs.h"

#include <unordered_map>

namespace {

using TextField = std::string StringDataDefs::*;

// Built once, at first use; the keys view string literals, so they stay valid for the whole run.
const std::unordered_map<std::string_view, TextField>& textFields() {
    static const std::unordered_map<std::string_view, TextField> fields = {
#define QUORVIA_TEXT(id, english) {#id, &StringDataDefs::id},
#define QUORVIA_TEXT_LIST(name)
#define QUORVIA_TEXT_LIST_ENTRY(name, text)
#include "app/data/StringDataDefs.def"
#undef QUORVIA_TEXT
#undef QUORVIA_TEXT_LIST
#undef QUORVIA_TEXT_LIST_ENTRY
    };
    return fields;
}

}  // namespace

StringDataDefs::StringDataDefs() {
#define QUORVIA_TEXT(id, english) id = english;
#define QUORVIA_TEXT_LIST(name)
// Entries are appended, so a list keeps the order of the .def file.
#define QUORVIA_TEXT_LIST_ENTRY(name, text) name.emplace_back(text);
#include "app/data/StringDataDefs.def"
#undef QUORVIA_TEXT
#undef QUORVIA_TEXT_LIST
#undef QUORVIA_TEXT_LIST_ENTRY
}

std::string StringDataDefs::get(std::string_view id) const {
    const auto& fields = textFields();
    auto found = fields.find(id);
    return found == fields.end() ? std::string() : this->*(found->second);
}

bool StringDataDefs::has(std::string_view id) { return textFields().contains(id); }

std::vector<std::string> StringDataDefs::getAll() {
    return {
#define QUORVIA_TEXT(id, english) #id,
#define QUORVIA_TEXT_LIST(name) #name,
#define QUORVIA_TEXT_LIST_ENTRY(name, text)
#include "app/data/StringDataDefs.def"
#undef QUORVIA_TEXT
#undef QUORVIA_TEXT_LIST
#undef QUORVIA_TEXT_LIST_ENTRY
    };
}
