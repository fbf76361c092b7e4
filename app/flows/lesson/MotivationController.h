#pragma once
// The short celebration after a run of right answers: a heading in its own colour, a sound and the
// animated figure; after its animation time it hides, reports through the completion callback and
// removes itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/data/ColourDataDefs.h"
#include "app/framework/BaseBehaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class Text;
}  // namespace engine

struct MotivationModel {
    std::string ID;
    Colour32 text_colour{255, 255, 255, 255};
};

class MotivationController : public TovikLibs::TovikScene::BaseBehaviour {
public:
    static inline const int32_t MODEL_COUNT = 4;

    engine::Ref<engine::Text> txt_header;
    engine::Ref<engine::AudioSource> motivationAudioSource;
    std::shared_ptr<engine::AudioClip> clip0, clip1, clip2, clip3, clip4;
    std::vector<MotivationModel> items;

    void show(int32_t index, std::function<void()> completedCallback);
    void init() { _completeCallback = nullptr; }
    void hide();
    void destroySelf();

    // Seconds from show to hide: the animation's, or a second without one.
    float getEndOfAnimationTime() const;

protected:
    void _submAwake() override;

private:
    std::function<void()> _completeCallback;
};
