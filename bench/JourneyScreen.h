#pragma once
// A journey-like screen for the benchmarks: a scrolling column of lesson tiles (about 13 objects each)
// under a scaled canvas, each tile with its picture, two labels, three stars, a progress bar, a lock
// and a badge.

#include <functional>
#include <memory>

namespace engine {
class Texture;
}

namespace bench {

// `picture` gives each tile's picture (none leaves the picture blank).
void buildJourneyScreen(int tiles, const std::function<std::shared_ptr<engine::Texture>()>& picture = {});

}  // namespace bench
