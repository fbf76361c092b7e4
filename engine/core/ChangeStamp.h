#pragma once
// Where the watched fields (see Watched.h) and the hierarchy stand: a pass that kept what it made
// at one stamp may use it again while the stamp is the same, since nothing that pass reads can have
// changed in between.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Watched.h"

namespace engine {

struct ChangeStamp {
    uint64_t writes = 0;
    uint64_t hierarchy = 0;

    static ChangeStamp now() { return {Changes::count(), GameObject::hierarchyVersion()}; }
    bool operator==(const ChangeStamp&) const = default;
};

}  // namespace engine
