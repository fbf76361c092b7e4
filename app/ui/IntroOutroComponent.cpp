#include "app/ui/IntroOutroComponent.h"

#include <random>

#include "app/data/DataDefsManager.h"
#include "app/framework/Shuffle.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

// The current fact lives in the text table, as long as the table does.
std::string& storedFact() {
    static std::string withoutTable;
    auto& table = DataDefsManager::instance().stringDefs;
    return table ? table->lastIntroOutroString : withoutTable;
}

double freshFraction() {
    std::mt19937_64 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

}  // namespace

void IntroOutroComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _rect = rectTransform();
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
    if (!showAtStart) {
        _isShowing = false;
    } else {
        gameObject()->setActive(true);
    }
    _setRandomFact(true);
    setFlagSprite(true);
}

void IntroOutroComponent::_submStart() {
    BaseBehaviour::_submStart();
    if (!UserDataManager::instance().institutionIsAdultEducation()) return;
    if (auto* theme = getComponent<UIThemeComponent>()) {
        theme->updateBaseTheme = true;
        theme->updateTheme();
    }
    if (iconImage) iconImage->gameObject()->setActive(false);
    if (logoImage) {
        auto* rect = logoImage->rectTransform();
        rect->anchorMin.y = 0.525f;
        rect->anchorMax.y = 0.585f;
    }
    if (factText) {
        auto* rect = factText->rectTransform();
        rect->anchorMin.y = 0.3f;
        rect->anchorMax.y = 0.51f;
    }
}

void IntroOutroComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher.reset();
}

void IntroOutroComponent::showIntroOutro() {
    if (_isShowing) return;
    _animateScreen(true, _animationTime, "easeInOutQuad");
    _setRandomFact(false);
    setFlagSprite(false);
}

void IntroOutroComponent::hideIntroOutro() {
    if (!_isShowing) return;
    startStep(hideAfterPause());
}

engine::Step IntroOutroComponent::hideAfterPause() {
    co_await engine::seconds(0.5);
    _animateScreen(false, _animationTime, "easeInOutQuad");
}

void IntroOutroComponent::addListenerOnAnimationComplete(const AnimationListener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void IntroOutroComponent::removeListenerOnAnimationComplete(const AnimationListener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerRemove(listener);
}

void IntroOutroComponent::_animateScreen(bool show, float animTime, const std::string& easeType) {
    _isShowing = show;
    const float height = _rect ? _rect->rect().height : 0;
    const float y = transform()->localPosition().y;
    const float target = show ? y - height : y + height;
    engine::Ref<IntroOutroComponent> self(this);
    engine::Tweens::moveLocalY(transform(), target, animTime).setEase(easeType).setOwner(this).setOnComplete([self] {
        if (self) self->_onAnimationComplete();
    });
}

void IntroOutroComponent::_onAnimationComplete() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(IntroOutroEventData());
}

void IntroOutroComponent::_setRandomFact(bool useExisting) {
    std::string& fact = storedFact();
    if (!useExisting || fact.empty()) fact = DataDefsManager::instance().getRandomIntroOutroFact();
    if (factText) factText->setText(fact);
}

void IntroOutroComponent::setFlagSprite(bool usePreviousSprite) {
    if (!showFlagSprite) return;
    UserDataManager& store = UserDataManager::instance();
    if (!usePreviousSprite) {
        // An alternative picture needs one to show; without any the default stays.
        if (freshFraction() <= altImageChance && !altImages.empty()) {
            const int32_t index = Shuffle::random(0, static_cast<int32_t>(altImages.size()));
            showPicture(altImages[static_cast<size_t>(index)]);
            store.lastIntroOutroType = EnumImageTypes::useAlt;
            store.lastIntroOutroIndex = index;
            return;
        }
    } else if (store.lastIntroOutroType == EnumImageTypes::useAlt) {
        const int32_t index = store.lastIntroOutroIndex;
        if (index >= 0 && index < static_cast<int32_t>(altImages.size())) {
            showPicture(altImages[static_cast<size_t>(index)]);
            return;
        }
    }
    _setFlagSpriteDefault();
}

void IntroOutroComponent::_setFlagSpriteDefault() {
    showPicture(defaultSprite);
    UserDataManager::instance().lastIntroOutroType = EnumImageTypes::useDefault;
    UserDataManager::instance().lastIntroOutroIndex = 0;
}

void IntroOutroComponent::showPicture(const std::shared_ptr<engine::Sprite>& sprite) {
    if (iconImage) iconImage->sprite = sprite;
}
