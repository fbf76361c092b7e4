// make-practice-videos OUTDIR
// Makes the assessment's help videos: those of the practice zone, one a stage and look
// (AssessmentPractice{Listening,Spelling,Writing,Speaking}{Primary,ESOL}.mp4), and the tutorials
// that the help button plays during a question (ListeningTutorial.mp4, SpellingTutorial.mp4,
// WritingTutorial.mp4, SpeakingNonSpeechRecTutorial.mp4); three seconds each at 30 pictures a second.
// Each shows what its kind of question asks of the learner: a speaker that sends out waves, letter
// tiles that drop into their slots, a line that a pen writes, a speech bubble whose dots pulse.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/video/VideoWriter.h"

namespace {

constexpr int32_t kWidth = 360, kHeight = 640, kRate = 30, kFrames = 90;

struct Colour {
    uint8_t r, g, b;
};

constexpr Colour white{0xFF, 0xFF, 0xFF}, ink{0x46, 0x54, 0x5A}, orange{0xF9, 0xBA, 0x00}, slot{0xD2, 0xDB, 0xDD};

class Picture {
public:
    explicit Picture(Colour ground) : _pixels(static_cast<size_t>(kWidth) * kHeight * 4) {
        for (size_t i = 0; i < _pixels.size(); i += 4) {
            _pixels[i] = ground.r;
            _pixels[i + 1] = ground.g;
            _pixels[i + 2] = ground.b;
            _pixels[i + 3] = 255;
        }
    }
    const uint8_t* data() const { return _pixels.data(); }

    void put(int x, int y, Colour colour, float cover) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || cover <= 0) return;
        uint8_t* p = &_pixels[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4];
        const float c = std::min(cover, 1.0f);
        p[0] = static_cast<uint8_t>(p[0] + (colour.r - p[0]) * c);
        p[1] = static_cast<uint8_t>(p[1] + (colour.g - p[1]) * c);
        p[2] = static_cast<uint8_t>(p[2] + (colour.b - p[2]) * c);
    }
    // Every pixel whose centre lies at a signed distance d (negative inside) from a shape, smoothed
    // over one pixel at the edge.
    void shape(float x0, float y0, float x1, float y1, Colour colour, const std::function<float(float, float)>& distance) {
        for (int y = static_cast<int>(y0) - 1; y <= static_cast<int>(y1) + 1; ++y) {
            for (int x = static_cast<int>(x0) - 1; x <= static_cast<int>(x1) + 1; ++x) {
                put(x, y, colour, 0.5f - distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            }
        }
    }
    void disc(float cx, float cy, float r, Colour colour) {
        shape(cx - r, cy - r, cx + r, cy + r, colour, [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; });
    }
    void box(float cx, float cy, float w, float h, float corner, Colour colour) {
        shape(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, colour, [=](float x, float y) {
            const float qx = std::max(std::fabs(x - cx) - (w / 2 - corner), 0.0f);
            const float qy = std::max(std::fabs(y - cy) - (h / 2 - corner), 0.0f);
            return std::hypot(qx, qy) - corner;
        });
    }
    // A ring's part between two angles (radians, 0 to the right, y down).
    void arc(float cx, float cy, float r, float width, float from, float to, Colour colour) {
        shape(cx - r - width, cy - r - width, cx + r + width, cy + r + width, colour, [=](float x, float y) {
            const float angle = std::atan2(y - cy, x - cx);
            if (angle < from || angle > to) return 1.0f;
            return std::fabs(std::hypot(x - cx, y - cy) - r) - width / 2;
        });
    }

private:
    std::vector<uint8_t> _pixels;
};

constexpr float cx = kWidth / 2.0f, cy = kHeight / 2.0f;

void listening(Picture& p, float t) {
    p.box(cx - 70, cy, 50, 80, 8, white);
    p.shape(cx - 70, cy - 90, cx - 10, cy + 90, white, [](float x, float y) {
        // The speaker's cone: wider to the right.
        const float half = 40 + (x - (cx - 70)) * 0.8f;
        return std::max({std::fabs(y - cy) - half, (cx - 70) - x, x - (cx - 10)});
    });
    for (int wave = 0; wave < 3; ++wave) {
        const float shown = std::clamp(t * 4.0f - static_cast<float>(wave), 0.0f, 1.0f);
        const float phase = std::fmod(t * 3.0f, 1.0f);
        if (shown <= 0) continue;
        p.arc(cx - 10, cy, 40.0f + 30.0f * static_cast<float>(wave) + 6 * phase, 10, -0.8f, 0.8f, white);
    }
}

void spelling(Picture& p, float t) {
    for (int letter = 0; letter < 4; ++letter) {
        const float x = cx - 120 + 80 * static_cast<float>(letter);
        p.box(x, cy + 60, 64, 10, 4, slot);
        const float drop = std::clamp(t * 5.0f - static_cast<float>(letter), 0.0f, 1.0f);
        const float y = (cy - 200) + (cy + 20 - (cy - 200)) * (1 - (1 - drop) * (1 - drop));
        p.box(x, y, 60, 60, 10, white);
        p.box(x, y, 20, 6, 3, ink);
    }
}

void writing(Picture& p, float t) {
    const float progress = std::min(1.0f, t * 1.4f);
    const auto lineAt = [](float u) { return cy + 40 * std::sin(u * 6.2831853f * 1.5f); };
    for (float u = 0; u <= progress; u += 0.002f) p.disc(cx - 130 + 260 * u, lineAt(u), 6, white);
    const float px = cx - 130 + 260 * progress, py = lineAt(progress);
    // The pen, leaning over the end of the line.
    for (float s = 0; s < 90; s += 2) p.disc(px + s * 0.5f, py - s, 9, orange);
    p.disc(px, py, 5, ink);
}

void speaking(Picture& p, float t) {
    p.box(cx, cy - 20, 240, 160, 60, white);
    p.shape(cx - 80, cy + 40, cx - 20, cy + 120, white, [](float x, float y) {
        // The bubble's tail, a triangle under its left side.
        const float top = cy + 40, bottom = cy + 110;
        if (y < top || y > bottom) return 1.0f;
        const float across = (bottom - y) / (bottom - top);
        return std::max(cx - 70 - x, x - (cx - 70 + 50 * across));
    });
    for (int dot = 0; dot < 3; ++dot) {
        const float pulse = 0.5f + 0.5f * std::sin(t * 12.0f - static_cast<float>(dot) * 1.2f);
        p.disc(cx - 60 + 60 * static_cast<float>(dot), cy - 20, 14 + 6 * pulse, ink);
    }
}

bool make(const std::string& path, void (*draw)(Picture&, float), Colour ground) {
    engine::VideoWriter writer;
    if (!writer.open(path, kWidth, kHeight, kRate)) {
        std::fprintf(stderr, "could not make %s: %s\n", path.c_str(), writer.error().c_str());
        return false;
    }
    for (int32_t frame = 0; frame < kFrames; ++frame) {
        Picture picture(ground);
        draw(picture, static_cast<float>(frame) / kFrames);
        if (!writer.write(picture.data(), kWidth * 4)) {
            std::fprintf(stderr, "could not write %s: %s\n", path.c_str(), writer.error().c_str());
            return false;
        }
    }
    return writer.close();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-practice-videos OUTDIR\n");
        return 2;
    }
    const std::string out = argv[1];
    const struct {
        const char* stage;
        const char* tutorial;
        void (*draw)(Picture&, float);
    } kinds[] = {{"Listening", "ListeningTutorial", listening},
                 {"Spelling", "SpellingTutorial", spelling},
                 {"Writing", "WritingTutorial", writing},
                 {"Speaking", "SpeakingNonSpeechRecTutorial", speaking}};
    const Colour primary{0x10, 0xA0, 0xF3}, esol{0x26, 0x8C, 0x8C};
    for (const auto& kind : kinds) {
        const std::string practice = out + "/AssessmentPractice" + kind.stage;
        if (!make(practice + "Primary.mp4", kind.draw, primary) || !make(practice + "ESOL.mp4", kind.draw, esol) ||
            !make(out + "/" + kind.tutorial + ".mp4", kind.draw, primary)) {
            return 1;
        }
    }
    return 0;
}
