#pragma once
// The bar at the top of the learning-journey screens: a back button (arrow, alternative arrow or the
// target language's flag), a title and the XP counter with its slide-in explanation panel. The back
// button announces HeaderBarBackButtonEvent on the bar's own dispatcher; the screen decides.

#include <memory>

#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventDataBase.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class UIThemeComponent;

class HeaderBarBackButtonEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("HeaderBarBackButtonEvent")
    HeaderBarBackButtonEvent() : EventDataBase(false) {}
};

class HeaderBarHighlightMenuComponent : public engine::Component {
public:
    float animationTime = 1;

    void Awake() override;
    // Slides in after `delay` seconds; hides instead when already showing.
    void showHighlightMenu(float delay);
    void hideHighlightMenu();
    bool isShowing() const { return _isShowing; }

private:
    engine::Ref<engine::RectTransform> _rect;
    bool _isShowing = false;
};

class HeaderBarComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using BackListener = TovikLibs::Generic::EventsDispatcher::Callback<HeaderBarBackButtonEvent>;

    engine::Ref<engine::Button> backButton;
    std::shared_ptr<engine::Sprite> defaultBackSprite;
    std::shared_ptr<engine::Sprite> alternateBackSprite;
    // Its parent object is the title area.
    engine::Ref<engine::Text> headerText;
    // Its parent object is the counter area.
    engine::Ref<engine::Text> wordScore;
    engine::Ref<engine::Image> wordScoreImage;
    engine::Ref<HeaderBarHighlightMenuComponent> xpPrompt;
    engine::Ref<UIThemeComponent> uiThemeComponent;
    engine::Ref<engine::Text> xpPromptHeader, xpPromptBody, xpPromptFooter;

    void setHeaderText(const std::string& header, bool isLandscapeLesson);
    void setBackButtonToFlag();
    void setBackButtonSprite(bool alternate, bool landscape);
    void onBackButton();
    void addListenerOnBackButton(const BackListener& listener);
    void removeListenerOnBackButton(const BackListener& listener);
    void onXP();
    void onCloseXP();

    int32_t xpScore() const { return _xpScore; }
    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }

protected:
    void _submAwake() override;
    void _submStart() override;
    void _submOnDestroy() override;

private:
    engine::Image* backImage() const;
    engine::RectTransform* titleArea() const;

    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    int32_t _xpScore = 0;
};
