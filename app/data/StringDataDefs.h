#pragma once
// The text table: one public text per text id (the field's name), English by default, and the four
// lists of random messages. A downloaded app text is read into a fresh table, so ids it lacks keep
// their English defaults; ids and defaults live in StringDataDefs.def.

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Record.h"

class StringDataDefs {
public:
    StringDataDefs();

#define QUORVIA_TEXT(id, english) std::string id;
#define QUORVIA_TEXT_LIST(name) std::vector<std::string> name;
#define QUORVIA_TEXT_LIST_ENTRY(name, text)
#include "app/data/StringDataDefs.def"
#undef QUORVIA_TEXT
#undef QUORVIA_TEXT_LIST
#undef QUORVIA_TEXT_LIST_ENTRY

    // The text of the field named `id` (exact, case-sensitive); "" when the table has no such text.
    std::string get(std::string_view id) const;
    // Whether the table has a text named `id`.
    static bool has(std::string_view id);
    // The names of every field, in declaration order.
    static std::vector<std::string> getAll();

    // JSON record: the document's keys are the field names.
    static constexpr const char* jsonTypeName() { return "StringDataDefs"; }
    void jsonWrite(::engine::json::Writer& writer) const { writer.fields(*this); }
    template <class Self, class Visit>
    static void jsonVisit(Self& self, Visit&& visit) {
#define QUORVIA_TEXT(id, english) visit(#id, self.id);
#define QUORVIA_TEXT_LIST(name) visit(#name, self.name);
#define QUORVIA_TEXT_LIST_ENTRY(name, text)
#include "app/data/StringDataDefs.def"
#undef QUORVIA_TEXT
#undef QUORVIA_TEXT_LIST
#undef QUORVIA_TEXT_LIST_ENTRY
    }
};
