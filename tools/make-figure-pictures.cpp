// make-figure-pictures OUT
// Paints the pictures of the lesson's motivation figure into OUT (PNG, white on transparent): one
// picture per body part on the figure's 400 x 600 canvas, so every part lies in its place when the
// parts are stacked over one rectangle, plus the props and the supporting pictures. The pop-up tints
// each part with the colour of its group, so the pictures themselves carry only the shapes.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Point {
    float x, y;
};

// One shape of a picture; a hole cuts what the shapes before it drew.
struct Shape {
    enum class Kind { Ellipse, Capsule, Polygon } kind;
    std::vector<Point> points;  // ellipse: centre, radii; capsule: two ends; polygon: corners
    float radius = 0;
    bool hole = false;
};

// Both radii must be above zero, because distance divides by them.
Shape ellipse(float x, float y, float rx, float ry) { return {Shape::Kind::Ellipse, {{x, y}, {rx, ry}}}; }
Shape circle(float x, float y, float r) { return ellipse(x, y, r, r); }
Shape capsule(float x0, float y0, float x1, float y1, float r) {
    return {Shape::Kind::Capsule, {{x0, y0}, {x1, y1}}, r};
}
Shape polygon(std::vector<Point> corners) { return {Shape::Kind::Polygon, std::move(corners)}; }
// Takes its own copy to mark. What it cuts depends on its place in the picture's list, not on the
// shape it was made from.
Shape hole(Shape shape) {
    shape.hole = true;
    return shape;
}

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. Because y grows
// downwards, taking off a quarter turn points the first corner up: star(200, 265, 34, 14) starts
// at (200, 231).
std::vector<Point> star(float x, float y, float outer, float inner, float turn = 0) {
    std::vector<Point> corners;
    for (int i = 0; i < 10; ++i) {
        const float angle = turn + static_cast<float>(i) * 3.14159265f / 5.0f - 3.14159265f / 2.0f;
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back({x + r * std::cos(angle), y + r * std::sin(angle)});
    }
    return corners;
}

// Signed distance from p to the shape's edge, negative inside.
float distance(const Shape& shape, Point p) {
    switch (shape.kind) {
    case Shape::Kind::Ellipse: {
        const Point c = shape.points[0], r = shape.points[1];
        const float dx = (p.x - c.x) / r.x, dy = (p.y - c.y) / r.y;
        // Exact for a circle, an approximation for other ellipses. Scaling by the smaller radius
        // makes distances along the longer axis come out short: with radii 55 and 63, a point 1
        // unit beyond the long end measures 55 / 63, about 0.87, so the edge there is smoothed
        // over slightly more than a pixel.
        return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(r.x, r.y);
    }
    case Shape::Kind::Capsule: {
        const Point a = shape.points[0], b = shape.points[1];
        const float bx = b.x - a.x, by = b.y - a.y;
        const float length = bx * bx + by * by;
        // length is the squared length, so t is the fraction along the segment of the point
        // nearest to p. Clamping it rounds off the two ends. Equal ends take t = 0, which avoids a
        // division by zero and yields a circle.
        const float t = length > 0 ? std::clamp(((p.x - a.x) * bx + (p.y - a.y) * by) / length, 0.0f, 1.0f) : 0.0f;
        return std::hypot(p.x - a.x - t * bx, p.y - a.y - t * by) - shape.radius;
    }
    case Shape::Kind::Polygon: {
        const auto& v = shape.points;
        float nearest = 1e9f;
        bool inside = false;
        // j trails i and starts at the last corner, so the closing edge is measured too.
        // Neighbouring corners must differ, because each edge's squared length is a divisor.
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            const float ex = v[i].x - v[j].x, ey = v[i].y - v[j].y;
            const float length = ex * ex + ey * ey;
            const float t = std::clamp(((p.x - v[j].x) * ex + (p.y - v[j].y) * ey) / length, 0.0f, 1.0f);
            nearest = std::min(nearest, std::hypot(p.x - v[j].x - t * ex, p.y - v[j].y - t * ey));
            // Counts the edges crossed by a ray from p to the right; an odd count means inside.
            // The uneven comparison counts a corner shared by two edges correctly and skips level
            // edges, so ey is never zero here. For the Cape and p = (200, 300), the right side is
            // crossed at x of about 275 and toggles, the left side lies at about 125 and does not:
            // inside.
            if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < v[j].x + (p.y - v[j].y) * ex / ey) inside = !inside;
        }
        return inside ? -nearest : nearest;
    }
    }
    // Far enough away to give no cover.
    return 1e9f;
}

// The shapes are painted in list order, and a hole cuts only the cover gathered so far, so a hole
// at the front would do nothing. The name becomes the file name, without its extension.
struct Picture {
    std::string name;
    int width, height;
    std::vector<Shape> shapes;
};

// The figure's canvas, one pixel per unit.
constexpr int figureWidth = 400, figureHeight = 600;

// Neighbouring limb parts share their joints: LeftUpperLeg ends at (171, 462), where LeftLowerLeg
// begins, so moving a joint means changing both. Left in a name means the smaller x.
std::vector<Picture> pictures() {
    auto part = [](std::string name, std::vector<Shape> shapes) {
        return Picture{std::move(name), figureWidth, figureHeight, std::move(shapes)};
    };
    // The Mask's holes, radius 11, share their centres with the Eyes, radius 6, which leaves a gap
    // of 5 units round each eye.
    std::vector<Picture> list = {
        part("Cape", {polygon({{150, 190}, {250, 190}, {315, 480}, {200, 455}, {85, 480}})}),
        part("GirlHairBack", {capsule(150, 95, 138, 215, 22), capsule(250, 95, 262, 215, 22)}),
        part("LeftUpperLeg", {capsule(175, 385, 171, 462, 22)}),
        part("RightUpperLeg", {capsule(225, 385, 229, 462, 22)}),
        part("LeftLowerLeg", {capsule(171, 462, 169, 528, 19)}),
        part("RightLowerLeg", {capsule(229, 462, 231, 528, 19)}),
        part("LeftLegCuff", {capsule(169, 514, 169, 528, 23)}),
        part("RightLegCuff", {capsule(231, 514, 231, 528, 23)}),
        part("LeftAnkle", {ellipse(169, 541, 13, 9)}),
        part("RightAnkle", {ellipse(231, 541, 13, 9)}),
        part("LeftShoe", {ellipse(160, 556, 32, 16)}),
        part("RightShoe", {ellipse(240, 556, 32, 16)}),
        part("Hip", {capsule(168, 378, 232, 378, 30)}),
        part("Torso", {polygon({{142, 196}, {258, 196}, {242, 382}, {158, 382}}), capsule(150, 206, 250, 206, 14)}),
        part("Emblem", {polygon(star(200, 265, 34, 14))}),
        part("Kneck", {capsule(200, 160, 200, 200, 17)}),
        part("LeftUpperArm", {capsule(150, 212, 108, 150, 18)}),
        part("RightUpperArm", {capsule(250, 212, 290, 282, 18)}),
        part("LeftLowerArm", {capsule(108, 150, 97, 90, 16)}),
        part("RightLowerArm", {capsule(290, 282, 252, 332, 16)}),
        part("LeftArmCuff", {capsule(99, 100, 97, 90, 20)}),
        part("RightArmCuff", {capsule(262, 320, 254, 330, 20)}),
        part("LeftWrist", {ellipse(96, 76, 11, 9)}),
        part("RightWrist", {ellipse(247, 340, 11, 9)}),
        part("LeftHand", {circle(95, 58, 21)}),
        part("LeftHandAlt", {ellipse(95, 54, 16, 25)}),
        part("Thumb", {capsule(80, 64, 74, 52, 7)}),
        part("RightHand", {circle(240, 350, 19)}),
        part("LeftEar", {ellipse(146, 114, 12, 17)}),
        part("RightEar", {ellipse(254, 114, 12, 17)}),
        part("Face", {ellipse(200, 110, 55, 63)}),
        part("Cheeks", {ellipse(170, 134, 11, 7), ellipse(230, 134, 11, 7)}),
        part("Mask", {capsule(152, 103, 248, 103, 17), hole(circle(178, 103, 11)), hole(circle(222, 103, 11))}),
        part("Eyes", {circle(178, 103, 6), circle(222, 103, 6)}),
        part("LeftEyebrow", {capsule(168, 87, 188, 83, 4)}),
        part("RightEyebrow", {capsule(212, 83, 232, 87, 4)}),
        part("Mouth", {capsule(186, 146, 200, 152, 4), capsule(200, 152, 214, 146, 4)}),
        part("GirlHair", {ellipse(200, 56, 62, 24), capsule(150, 64, 146, 120, 15), capsule(250, 64, 254, 120, 15)}),
        part("BoyHair", {ellipse(200, 58, 58, 22), capsule(152, 62, 148, 96, 11), capsule(248, 62, 252, 96, 11)}),
        part("Balloon", {ellipse(330, 120, 44, 55), polygon({{322, 178}, {338, 178}, {330, 168}}),
                         capsule(330, 178, 300, 300, 2)}),
        part("Basket", {polygon({{300, 560}, {370, 560}, {362, 600}, {308, 600}}), capsule(296, 558, 374, 558, 5)}),
    };
    // The supporting pictures: a streak of stars that crosses the screen, rays behind the figure
    // and a row of clouds below it.
    Picture stars{"Stars", 640, 200, {}};
    // Each row is a centre and an outer radius; the inner radius follows as 0.42 of the outer one.
    const float starPlaces[][3] = {{60, 100, 34}, {170, 60, 22}, {260, 130, 28}, {370, 70, 36}, {470, 140, 20},
                                   {570, 90, 30}};
    for (const auto& s : starPlaces) stars.shapes.push_back(polygon(star(s[0], s[1], s[2], s[2] * 0.42f)));
    list.push_back(stars);
    Picture rays{"Rays", 512, 512, {}};
    for (int i = 0; i < 12; ++i) {
        // Rays stand 30 degrees (0.52 radians) apart and each spans 2 * w = 0.24, so the gaps are
        // a little wider than the rays. The length of 300 carries the level and upright ones past
        // the canvas edge, 256 from the centre.
        const float a = static_cast<float>(i) * 3.14159265f / 6.0f, w = 0.12f;
        rays.shapes.push_back(polygon({{256, 256},
                                       {256 + 300 * std::cos(a - w), 256 + 300 * std::sin(a - w)},
                                       {256 + 300 * std::cos(a + w), 256 + 300 * std::sin(a + w)}}));
    }
    list.push_back(rays);
    // The capsule covers y 125 to 195, filling the dips between the circles and giving the row a
    // flat base that still fits the height of 200.
    list.push_back({"Clouds", 640, 200,
                    {circle(90, 130, 60), circle(170, 100, 75), circle(260, 135, 55), circle(380, 120, 70),
                     circle(470, 95, 80), circle(560, 135, 58), capsule(60, 160, 590, 160, 35)}});
    return list;
}

bool paint(const Picture& picture, const std::filesystem::path& file) {
    // RGBA32 means the bytes lie in the order R, G, B, A on either endianness, which the byte
    // writes below rely on.
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (canvas == nullptr) return false;
    SDL_LockSurface(canvas);
    for (int y = 0; y < picture.height; ++y) {
        // Rows are stepped by pitch, which is in bytes and may exceed width * 4.
        auto* row = static_cast<uint8_t*>(canvas->pixels) + y * canvas->pitch;
        for (int x = 0; x < picture.width; ++x) {
            const Point p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            float cover = 0;
            for (const Shape& shape : picture.shapes) {
                // Smoothed over one pixel at the edge.
                const float c = std::clamp(0.5f - distance(shape, p), 0.0f, 1.0f);
                // Taking the maximum keeps overlapping shapes from adding up: two half-covered
                // edges stay at 0.5. A hole scales down what is there, so full cover under a
                // hole's 0.25 becomes 0.75.
                cover = shape.hole ? cover * (1.0f - c) : std::max(cover, c);
            }
            // The colour is white even where alpha is 0, so filtering while scaling brings no dark
            // fringe to the edges.
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = static_cast<uint8_t>(std::lround(255.0f * cover));
        }
    }
    SDL_UnlockSurface(canvas);
    // The picture is written beside its target and renamed once complete, so a failed save never
    // leaves a partial file under the final name.
    const std::filesystem::path part = file.string() + ".part";
    const bool written = IMG_SavePNG(canvas, part.c_str()) == 0;
    SDL_FreeSurface(canvas);
    std::error_code error;
    if (written) std::filesystem::rename(part, file, error);
    return written && !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-figure-pictures OUT\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    // The error is not examined here; if the directory could not be made, the first paint fails
    // and reports it.
    std::filesystem::create_directories(out, error);
    for (const Picture& picture : pictures()) {
        if (!paint(picture, out / (picture.name + ".png"))) {
            std::fprintf(stderr, "could not write %s\n", (out / (picture.name + ".png")).c_str());
            return 1;
        }
    }
    return 0;
}
