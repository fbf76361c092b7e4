// make-graduation-video OUT.mp4
// Makes the short graduation film that the graduation report replays: a gold medal that grows on a
// blue ground while confetti falls, three seconds at 30 pictures a second.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/video/VideoWriter.h"

namespace {

constexpr int32_t kWidth = 360, kHeight = 640, kRate = 30, kFrames = 90;

struct Colour {
    uint8_t r, g, b;
};

// Blends the colour over what the pixel holds and leaves alpha alone. At cover 0.5 a red value of
// 16 moves towards 249 and becomes 132. Callers may pass positions outside the picture and covers
// outside 0 to 1.
void put(std::vector<uint8_t>& picture, int x, int y, Colour colour, float cover) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || cover <= 0) return;
    uint8_t* p = &picture[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4];
    const float c = std::min(cover, 1.0f);
    p[0] = static_cast<uint8_t>(p[0] + (colour.r - p[0]) * c);
    p[1] = static_cast<uint8_t>(p[1] + (colour.g - p[1]) * c);
    p[2] = static_cast<uint8_t>(p[2] + (colour.b - p[2]) * c);
}

void disc(std::vector<uint8_t>& picture, float cx, float cy, float r, Colour colour) {
    // The extra pixel on each side leaves room for the soft edge, where cover falls from 1 to 0
    // between r - 0.5 and r + 0.5.
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y) {
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            put(picture, x, y, colour, r - d + 0.5f);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-graduation-video OUT.mp4\n");
        return 2;
    }
    engine::VideoWriter writer;
    if (!writer.open(argv[1], kWidth, kHeight, kRate)) {
        std::fprintf(stderr, "could not make %s: %s\n", argv[1], writer.error().c_str());
        return 1;
    }
    const Colour ground{0x10, 0xA0, 0xF3}, gold{0xF9, 0xBA, 0x00}, rim{0xF1, 0xC3, 0x28}, ribbon{0xE8, 0x58, 0x58};
    const Colour confetti[] = {{0xFF, 0xFF, 0xFF}, {0xE8, 0x58, 0x87}, {0x43, 0xA0, 0x47}, {0xF9, 0xBA, 0x00}};
    std::vector<uint8_t> picture(static_cast<size_t>(kWidth) * kHeight * 4);
    for (int32_t frame = 0; frame < kFrames; ++frame) {
        // The buffer is reused, so the ground is repainted in full; otherwise earlier confetti
        // would leave trails.
        for (size_t i = 0; i < picture.size(); i += 4) {
            picture[i] = ground.r;
            picture[i + 1] = ground.g;
            picture[i + 2] = ground.b;
            picture[i + 3] = 255;
        }
        const float t = static_cast<float>(frame) / kFrames;
        for (int32_t piece = 0; piece < 40; ++piece) {
            const float x = std::fmod(static_cast<float>(piece) * 97.0f, static_cast<float>(kWidth));
            // Each piece falls 700 over the film and re-enters at the top: piece 4 starts at y 212
            // and at t = 0.7 reaches 702, which wraps to 62.
            const float y = std::fmod(static_cast<float>(piece) * 53.0f + t * 700.0f, static_cast<float>(kHeight));
            disc(picture, x, y, 5, confetti[piece % 4]);
        }
        // Full size comes at t = 0.4, frame 36. At frame 0 the discs have radius 0 and touch no
        // pixel centre, so no medal shows.
        const float grow = std::min(1.0f, t * 2.5f);
        const float cx = kWidth / 2.0f, cy = kHeight / 2.0f;
        // The ribbon fades in as the medal grows. It is drawn before the discs so that at full
        // size its lower end, y 260, is hidden by the rim, whose top is at 220.
        for (int y = static_cast<int>(cy - 200); y < static_cast<int>(cy - 60 * grow); ++y) {
            for (int x = static_cast<int>(cx - 30); x < static_cast<int>(cx + 30); ++x) put(picture, x, y, ribbon, grow);
        }
        disc(picture, cx, cy, 100 * grow, rim);
        // Drawn over the rim disc, leaving a ring 20 wide at full size.
        disc(picture, cx, cy, 80 * grow, gold);
        if (!writer.write(picture.data(), kWidth * 4)) {
            std::fprintf(stderr, "could not write %s: %s\n", argv[1], writer.error().c_str());
            return 1;
        }
    }
    // Success also depends on close, not just on the frames having been accepted.
    return writer.close() ? 0 : 1;
}
