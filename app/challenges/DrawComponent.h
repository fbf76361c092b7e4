#pragma once
// The word challenge's drawing surface: a wide texture with an undo history of one snapshot per
// stroke that begins inside the area.

#include <vector>

#include "app/challenges/DrawingSurface.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class HandwritingWordsChallengeComponent;

class DrawComponent : public DrawingSurface {
public:
    static constexpr int32_t kTextureWidth = 512;

    engine::Ref<engine::Button> audioBtn;
    engine::Ref<engine::Text> tracingText;

    void Init(HandwritingWordsChallengeComponent* challengeComponent);
    void Undo();
    void Update() override;

    size_t historySize() const { return _history.size(); }

private:
    engine::Step _watchForFirstStroke();

    std::vector<std::vector<engine::Color>> _history;
    engine::Ref<HandwritingWordsChallengeComponent> _challengeComponent;
};
