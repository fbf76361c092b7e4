#pragma once
// The picture of a lesson or category: an icon sprite or a photo texture, with a two-step radial
// fill that plays over it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class RawImage;
class AspectRatioFitter;
}  // namespace engine
class TimedRadialFillComponent;

class LessonResultsIconComponent : public engine::Component {
public:
    engine::Ref<engine::Image> lessonSprite;
    engine::Ref<engine::GameObject> lessonTextureContainer;
    engine::Ref<engine::RawImage> lessonTexture;
    engine::Ref<engine::AspectRatioFitter> lessonTextureRatioFitter;
    engine::Ref<TimedRadialFillComponent> imageRadial;
    engine::Ref<TimedRadialFillComponent> shine;

    void startAnimation();
    void resetAnimation();
    void setToTexture();
    void setBackToIcon();
    void setTextureRatio(float aspectRatio);

private:
    void _onRadialComplete();
};
