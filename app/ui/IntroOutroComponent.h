#pragma once
// The full-screen curtain with a random fact, an icon and a logo. It slides down over the screen and
// back up by its own height and announces the end of each slide on its own dispatcher. The fact and
// the picture choice outlive the scene, so the next scene's curtain can show the same ones.

#include <memory>
#include <string>
#include <vector>

#include "app/data/UserDataManager.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventDataBase.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class IntroOutroEventData : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("IntroOutroEventData")
};

class IntroOutroComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using EnumImageTypes = IntroOutroImageType;
    using AnimationListener = TovikLibs::Generic::EventsDispatcher::Callback<IntroOutroEventData>;

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> factText;
    std::shared_ptr<engine::Sprite> defaultSprite;
    engine::Ref<engine::Image> logoImage;
    std::vector<std::shared_ptr<engine::Sprite>> altImages;
    bool showFlagSprite = true;
    bool showAtStart = true;
    float _animationTime = 1;

    void showIntroOutro();
    void hideIntroOutro();
    void addListenerOnAnimationComplete(const AnimationListener& listener);
    void removeListenerOnAnimationComplete(const AnimationListener& listener);
    bool isShowing() const { return _isShowing; }
    void setFlagSprite(bool usePreviousSprite);

    // The draw that picks an alternative picture: at most this (the single-precision 0.05, widened).
    static constexpr double altImageChance = static_cast<double>(0.05f);
    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }

protected:
    void _submAwake() override;
    void _submStart() override;
    void _submOnDestroy() override;

private:
    void _animateScreen(bool show, float animTime, const std::string& easeType);
    void _onAnimationComplete();
    void _setRandomFact(bool useExisting);
    void _setFlagSpriteDefault();
    void showPicture(const std::shared_ptr<engine::Sprite>& sprite);
    engine::Step hideAfterPause();

    engine::Ref<engine::RectTransform> _rect;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    bool _isShowing = true;
};
