#include "app/ui/HeaderBarComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/services/GameSettingsManager.h"
#include "app/services/StringUtil.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutGroup.h"

using TovikLibs::Generic::EventsDispatcher;

void HeaderBarHighlightMenuComponent::Awake() { _rect = rectTransform(); }

void HeaderBarHighlightMenuComponent::showHighlightMenu(float delay) {
    if (_isShowing) {
        hideHighlightMenu();
        return;
    }
    _isShowing = true;
    engine::Tweens::cancel(transform());
    engine::Tweens::moveLocalX(transform(), 0, animationTime).setDelay(delay).setEase("spring");
}

void HeaderBarHighlightMenuComponent::hideHighlightMenu() {
    if (!_isShowing) return;
    _isShowing = false;
    engine::Tweens::cancel(transform());
    const float width = _rect ? _rect->rect().width : 0;
    engine::Tweens::moveLocalX(transform(), width, animationTime).setEase("spring");
}

void HeaderBarComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
    _xpScore = 0;
    if (UserDataManager::instance().institutionIsAdultEducation() && uiThemeComponent) {
        uiThemeComponent->updateBaseTheme = true;
        uiThemeComponent->updateTheme();
        if (wordScoreImage) {
            if (auto workplaceIcon = engine::Resources::load<engine::Sprite>("NewUI/Header/XPIconWorkplace")) {
                wordScoreImage->sprite = workplaceIcon;
            }
            wordScoreImage->color = engine::Color{1, 1, 1, 1};
        }
    }
}

void HeaderBarComponent::_submStart() {
    BaseBehaviour::_submStart();
    if (GameSettingsManager::instance().isStandalone()) {
        auto* rect = rectTransform();
        rect->anchorMax.y = 0.976f;
    }
    if (!wordScore) return;
    auto* counterArea = wordScore->transform()->parent();
    if (counterArea && !counterArea->gameObject()->activeInHierarchy()) return;
    _xpScore = UserDataManager::instance().getJourneyXP();
    wordScore->setText(StringUtil::toComma(_xpScore));
}

void HeaderBarComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher.reset();
}

engine::Image* HeaderBarComponent::backImage() const {
    return backButton ? backButton->gameObject()->getComponentInChildren<engine::Image>(true) : nullptr;
}

engine::RectTransform* HeaderBarComponent::titleArea() const {
    if (!headerText || !headerText->transform()->parent()) return nullptr;
    return headerText->transform()->parent()->gameObject()->rectTransform();
}

void HeaderBarComponent::setHeaderText(const std::string& header, bool isLandscapeLesson) {
    auto* backRect = backButton ? backButton->rectTransform() : nullptr;
    if (isLandscapeLesson) {
        if (headerText) headerText->gameObject()->setActive(false);
        if (backRect) {
            backRect->anchorMin.x = 0.85f;
            backRect->anchorMax.x = 1;
        }
        return;
    }
    if (headerText) {
        headerText->gameObject()->setActive(true);
        headerText->setText(header);
    }
    if (backRect) {
        backRect->anchorMin.x = 0;
        backRect->anchorMax.x = 0.15f;
    }
}

namespace {

void sizeBackImage(engine::Image* image, float width, float aspect) {
    image->rectTransform()->sizeDelta.x = width;
    if (auto* fitter = image->getComponent<engine::AspectRatioFitter>()) fitter->aspectRatio = aspect;
}

}  // namespace

void HeaderBarComponent::setBackButtonToFlag() {
    const auto& user = UserDataManager::instance().userData();
    if (!user || !user->userProfile || !user->userProfile->selectedLanguage ||
        !user->userProfile->selectedLanguage->learningJourneyLanguage) {
        return;
    }
    const auto& target = user->userProfile->selectedLanguage->learningJourneyLanguage->targetLanguage;
    if (!target || target->empty()) return;
    if (auto* image = backImage()) {
        image->sprite = LanguageDataManager::instance().getLanguageSpriteLocation(target);
        sizeBackImage(image, 27, 1.4f);
    }
    if (auto* area = titleArea()) area->anchorMin.x = GameSettingsManager::instance().isStandalone() ? 0.1f : 0.16f;
}

void HeaderBarComponent::setBackButtonSprite(bool alternate, bool landscape) {
    if (auto* image = backImage()) {
        auto* rect = image->rectTransform();
        if (alternate) {
            image->sprite = alternateBackSprite;
            rect->anchorMin.x = rect->anchorMax.x = landscape ? 0.32f : 0.25f;
            rect->anchorMin.y += 0.01f;
            rect->anchorMax.y += 0.01f;
            sizeBackImage(image, 15, 1);
        } else {
            image->sprite = defaultBackSprite;
            sizeBackImage(image, 10, 0.6f);
        }
    }
    if (auto* area = titleArea()) area->anchorMin.x = GameSettingsManager::instance().isStandalone() ? 0.08f : 0.1f;
}

void HeaderBarComponent::onBackButton() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(HeaderBarBackButtonEvent());
}

void HeaderBarComponent::addListenerOnBackButton(const BackListener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void HeaderBarComponent::removeListenerOnBackButton(const BackListener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerRemove(listener);
}

void HeaderBarComponent::onXP() {
    if (GameSettingsManager::instance().isStandalone() || !xpPrompt) return;
    xpPrompt->gameObject()->setActive(true);
    xpPrompt->showHighlightMenu(0);
    const auto& defs = DataDefsManager::instance();
    if (xpPromptHeader) xpPromptHeader->setText(defs.text("headerXPDescriptionHeader"));
    if (xpPromptBody) xpPromptBody->setText(defs.text("headerXPDescriptionBody"));
    if (xpPromptFooter) xpPromptFooter->setText(defs.text("headerXPDescriptionFooter"));
}

void HeaderBarComponent::onCloseXP() {
    if (xpPrompt) xpPrompt->hideHighlightMenu();
}
