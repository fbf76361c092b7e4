#pragma once
// How a record names its fields for the reader and the writer, in declaration order:
//
//     struct GameXpThreshold {
//         int32_t highScoreLevel = 0;
//         int32_t xpReward = 0;
//         QUORVIA_JSON_FIELDS(GameXpThreshold, highScoreLevel, xpReward)
//     };
//
// A derived record lists its own fields after its base's:
//     QUORVIA_JSON_FIELDS_DERIVED(UserAssessmentSaveData, RequestData, userID, completed)
// A base record whose fields may hold derived records derives from PolymorphicRecord, so that
// the writer writes the members of the record actually held.

#include <type_traits>

#include "engine/json/Traits.h"
#include "engine/json/Writer.h"

namespace engine::json {

class PolymorphicRecord {
public:
    virtual ~PolymorphicRecord() = default;
    virtual void jsonWrite(Writer& writer) const = 0;
};

}  // namespace engine::json

// Applies a macro to each argument (up to 256), by rescanning through nested expansions.
#define QUORVIA_JSON_PARENS ()
#define QUORVIA_JSON_EXPAND(...) QUORVIA_JSON_EXPAND4(QUORVIA_JSON_EXPAND4(QUORVIA_JSON_EXPAND4(QUORVIA_JSON_EXPAND4(__VA_ARGS__))))
#define QUORVIA_JSON_EXPAND4(...) QUORVIA_JSON_EXPAND3(QUORVIA_JSON_EXPAND3(QUORVIA_JSON_EXPAND3(QUORVIA_JSON_EXPAND3(__VA_ARGS__))))
#define QUORVIA_JSON_EXPAND3(...) QUORVIA_JSON_EXPAND2(QUORVIA_JSON_EXPAND2(QUORVIA_JSON_EXPAND2(QUORVIA_JSON_EXPAND2(__VA_ARGS__))))
#define QUORVIA_JSON_EXPAND2(...) QUORVIA_JSON_EXPAND1(QUORVIA_JSON_EXPAND1(QUORVIA_JSON_EXPAND1(QUORVIA_JSON_EXPAND1(__VA_ARGS__))))
#define QUORVIA_JSON_EXPAND1(...) __VA_ARGS__
#define QUORVIA_JSON_FOR_EACH(macro, ...) __VA_OPT__(QUORVIA_JSON_EXPAND(QUORVIA_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define QUORVIA_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(QUORVIA_JSON_FOR_EACH_AGAIN QUORVIA_JSON_PARENS(macro, __VA_ARGS__))
#define QUORVIA_JSON_FOR_EACH_AGAIN() QUORVIA_JSON_FOR_EACH_STEP

#define QUORVIA_JSON_VISIT_FIELD(field) visit(#field, self.field);

#define QUORVIA_JSON_RECORD_COMMON(Type)                                    \
    static constexpr const char* jsonTypeName() { return #Type; }          \
    void jsonWrite(::engine::json::Writer& writer) const { writer.fields(*this); }

#define QUORVIA_JSON_FIELDS(Type, ...)                                      \
    QUORVIA_JSON_RECORD_COMMON(Type)                                        \
    template <class Self, class Visit>                                      \
    static void jsonVisit(Self& self, Visit&& visit) {                      \
        static_assert(std::is_same_v<std::remove_const_t<Self>, Type>);     \
        (void)self;                                                         \
        (void)visit;                                                        \
        QUORVIA_JSON_FOR_EACH(QUORVIA_JSON_VISIT_FIELD, __VA_ARGS__)         \
    }

#define QUORVIA_JSON_FIELDS_DERIVED(Type, Base, ...)                        \
    QUORVIA_JSON_RECORD_COMMON(Type)                                        \
    template <class Self, class Visit>                                      \
    static void jsonVisit(Self& self, Visit&& visit) {                      \
        static_assert(std::is_same_v<std::remove_const_t<Self>, Type>);     \
        Base::jsonVisit(static_cast<::engine::json::LikeConst<Base, Self>&>(self), visit); \
        QUORVIA_JSON_FOR_EACH(QUORVIA_JSON_VISIT_FIELD, __VA_ARGS__)         \
    }
