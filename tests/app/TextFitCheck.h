#pragma once
// A label shows its whole text only when the text fits its rectangle: no line wider than the
// rectangle and no line dropped at its foot or drawn past it (a single line always shows, whatever
// the rectangle's height). Translations run longer than the English, so
// screens are checked with the sample pack's app text of another language installed as the text
// table. The layout is the one the label draws: its own rectangle, font and canvas scale.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/data/DataDefsManager.h"
#include "app/data/StringDataDefs.h"
#include "app/data/models/ContentDataModels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"

namespace testsupport {

// The sample pack's app text of `language` ("SPA") as the text table, as after its download.
inline bool useSamplePackText(const std::string& language) {
    const auto file = std::filesystem::path(QUORVIA_SOURCE_DIR) / "server" / "content" /
                      "documents" / ("apptext-" + language + ".json");
    auto read = engine::json::fromJson<AppTextDataModel>(engine::platform::Files::readText(file.string()).value_or(""));
    if (!read.ok() || !read.value().stringDefs) return false;
    DataDefsManager::instance().stringDefs = read.value().stringDefs;
    return true;
}

inline std::string pathOf(const engine::GameObject* go) {
    std::string path = go->name;
    for (engine::Transform* up = go->transform()->parent(); up; up = up->parent()) path = up->gameObject()->name + "/" + path;
    return path;
}

// Screens of 375, 750 and 1080 pixels across the 750-unit reference: glyph sizes round to whole
// pixels, so a text that fits on one screen may run over on another.
inline constexpr float kScreenScales[] = {0.5f, 1.0f, 1.44f};

// The lines that `text` takes in the label's rectangle, all of them, at `scale` pixels per unit.
inline int32_t linesIn(engine::Text* label, const std::string& text, float scale) {
    engine::TextSettings settings = label->generationSettings(label->rectTransform()->rect().size());
    settings.scale = scale;
    settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
    return engine::TextLayout::generate(text, settings).lineCount();
}

// The label's text within its rectangle on every screen size, else what runs over.
inline ::testing::AssertionResult fitsItsBox(engine::Text* label) {
    if (!label) return ::testing::AssertionFailure() << "no label";
    const engine::Vector2 size = label->rectTransform()->rect().size();
    engine::TextSettings settings = label->generationSettings(size);
    for (float scale : kScreenScales) {
        settings.scale = scale;
        // All the lines, and those left when cut at the foot (a text drawn past it counts as cut too).
        settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
        const engine::TextLayout all = engine::TextLayout::generate(label->text(), settings);
        settings.verticalOverflow = engine::VerticalWrapMode::Truncate;
        const engine::TextLayout shown = engine::TextLayout::generate(label->text(), settings);
        if (shown.lineCount() == all.lineCount() && shown.width <= size.x * scale + 0.5f) continue;
        return ::testing::AssertionFailure() << pathOf(label->gameObject()) << " does not hold \"" << label->text()
                                             << "\" at " << scale * 750 << " pixels across (" << shown.lineCount()
                                             << " of " << all.lineCount() << " lines, " << shown.width / scale
                                             << " units wide, in " << size.x << " x " << size.y << " units)";
    }
    return ::testing::AssertionSuccess();
}

// Every label drawn under `root` holds its text, but those whose path ends in one of `passedOver`.
inline void expectEveryLabelFits(const engine::GameObject* root, const std::vector<std::string>& passedOver = {}) {
    ASSERT_NE(root, nullptr);
    for (engine::Text* label : root->getComponentsInChildren<engine::Text>()) {
        if (!label->enabled() || !label->gameObject()->activeInHierarchy() || label->text().empty()) continue;
        const std::string path = pathOf(label->gameObject());
        if (std::any_of(passedOver.begin(), passedOver.end(), [&](const std::string& end) {
                return path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0;
            })) {
            continue;
        }
        EXPECT_TRUE(fitsItsBox(label));
    }
}

}  // namespace testsupport
