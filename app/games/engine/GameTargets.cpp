/*
 * Compares an answer with the round's word regardless of case, and gives the target a hash and a
 * printable form.
 */
#include "app/games/engine/GameTargets.h"

#include <functional>

#include "engine/text/CaseMapping.h"

bool ObjectTarget::equals(const std::string& other) const {
    return engine::text::CaseMapping::equalsIgnoreCase(value, other);
}

size_t ObjectTarget::hashCode() const { return std::hash<std::string>{}(value); }

std::string ObjectTarget::toString() const { return "ObjectTarget(target:" + value + ")"; }
