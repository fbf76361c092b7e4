#pragma once
// A screenshot proves something only when it shows a screen: a picture that decodes and holds more
// than a handful of colours (a blank or cleared frame holds one or two).

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/render/Texture.h"

namespace testsupport {

inline ::testing::AssertionResult showsAScreen(const std::string& path, size_t minimumColours = 16) {
    const auto picture = engine::Texture::loadFile(path);
    if (!picture) return ::testing::AssertionFailure() << path << " does not decode";
    std::set<uint32_t> colours;
    for (const engine::Color& c : picture->getPixels()) {
        const auto byte = [](float v) { return static_cast<uint32_t>(v * 255.0f + 0.5f) & 0xFF; };
        colours.insert(byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a));
        if (colours.size() >= minimumColours) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << path << " holds only " << colours.size() << " colours: a blank screen";
}

}  // namespace testsupport
