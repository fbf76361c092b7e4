// Drawing a frame like the learning journey's: a scroll view of 200 tiles (a rounded panel, an icon
// and a label each) behind a viewport mask, on the 750 x 1334 headless screen; one tile shows what the
// rasteriser costs for a frame whatever it holds, and ten (about what the viewport shows) that the tiles
// scrolled out of view cost nothing. Process CPU time, so that the software rasteriser's
// own threads count too.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

std::shared_ptr<Sprite> roundedPanel() {
    auto texture = std::make_shared<Texture>(48, 48);
    texture->fill(Color::white());
    for (int32_t y = 0; y < 48; ++y)
        for (int32_t x = 0; x < 48; ++x) {
            const float dx = std::max({16.0f - x, x - 31.0f, 0.0f}), dy = std::max({16.0f - y, y - 31.0f, 0.0f});
            if (dx * dx + dy * dy > 256) texture->setPixel(x, y, Color::clear());
        }
    texture->apply();
    return Sprite::create(texture, {0, 0, 48, 48}, {0.5f, 0.5f}, 100, Border{16, 16, 16, 16});
}

RectTransform* place(GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size) {
    auto* rect = go->rectTransform();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

void buildJourney(int32_t tiles) {
    auto* canvasObject = GameObject::createRect("Canvas");
    canvasObject->addComponent<Canvas>();
    canvasObject->addComponent<CanvasScaler>();
    auto* background = GameObject::createRect("Background", canvasObject->transform());
    place(background, {0, 0}, {1, 1}, {}, {});
    background->addComponent<Image>()->color = {0.95f, 0.96f, 0.98f};

    auto* scroll = GameObject::createRect("Scroll", canvasObject->transform());
    place(scroll, {0, 0}, {1, 1}, {0, -60}, {0, -240});
    auto* viewport = GameObject::createRect("Viewport", scroll->transform());
    place(viewport, {0, 0}, {1, 1}, {}, {});
    viewport->addComponent<RectMask2D>();
    auto* content = GameObject::createRect("Content", viewport->transform());
    auto* contentRect = place(content, {0, 1}, {1, 1}, {}, {0, float(tiles) * 140});
    contentRect->pivot = {0.5f, 1};
    auto* layout = content->addComponent<VerticalLayoutGroup>();
    layout->spacing = 20;
    layout->childForceExpandHeight = false;
    auto* scrollRect = scroll->addComponent<ScrollRect>();
    scrollRect->content = contentRect;
    scrollRect->viewport = viewport->rectTransform();
    scrollRect->horizontal = false;

    const auto panel = roundedPanel();
    auto icon = std::make_shared<Texture>(64, 64);
    icon->fill({0.2f, 0.5f, 0.9f});
    icon->apply();
    const auto iconSprite = Sprite::create(icon);
    for (int32_t i = 0; i < tiles; ++i) {
        auto* tile = GameObject::createRect("Tile" + std::to_string(i), content->transform());
        auto* element = tile->addComponent<LayoutElement>();
        element->preferredHeightValue = 120;
        auto* image = tile->addComponent<Image>();
        image->sprite = panel;
        image->type = ImageType::Sliced;
        auto* iconObject = GameObject::createRect("Icon", tile->transform());
        place(iconObject, {0, 0.5f}, {0, 0.5f}, {70, 0}, {88, 88});
        iconObject->addComponent<Image>()->sprite = iconSprite;
        auto* label = GameObject::createRect("Label", tile->transform());
        place(label, {0, 0}, {1, 1}, {80, 0}, {-200, -20});
        auto* text = label->addComponent<Text>();
        text->setText("Lesson " + std::to_string(i + 1) + ": Greetings and introductions");
        text->fontSize = 28;
        text->alignment = TextAnchor::MiddleLeft;
    }
}

void BM_DrawJourneyFrame(benchmark::State& state) {
    engine::testing::Harness harness;
    buildJourney(static_cast<int32_t>(state.range(0)));
    harness.step(3);
    Texture corner(1, 1);
    for (auto _ : state) {
        state.PauseTiming();
        harness.step();
        state.ResumeTiming();
        // A one-pixel read draws the frame and waits for the rasteriser to finish it.
        benchmark::DoNotOptimize(corner.readPixels({0, 0, 1, 1}, 0, 0));
    }
}
BENCHMARK(BM_DrawJourneyFrame)->Arg(200)->Arg(10)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
