#pragma once
// The tab bar at the bottom of the main screens. Each option announces a press as
// FooterOptionButtonEvent on its own dispatcher; the bar listens to every option to keep the
// highlight, open the students' task menu and forward the two scan shortcuts, and the screens attach
// their own handlers through the bar and decide where to go.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data/ColourDataDefs.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EnumNames.h"
#include "app/framework/EventDataBase.h"
#include "app/framework/EventsDispatcher.h"
#include "app/services/SourceTextConverter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class FooterBarOptionComponent;
class FooterBarHighlightMenuComponent;
class FooterHighlightDetail;
class FooterOptionButtonEvent;

class FooterBarComponent : public engine::Component {
public:
    enum class FooterBarOptions : int32_t {
        homeScreen = 0,
        profileButton = 1,
        lighningBoltButton = 2,
        taskButton = 3,
        settingsButton = 4,
        scanObject = 5,
        scanPindlets = 6,
        changeLanguage = 7,
        translate = 8,
        pindlets = 9,
        close = 10,
    };
    TOVIK_NESTED_ENUM_NAMES(FooterBarOptions, homeScreen, profileButton, lighningBoltButton, taskButton, settingsButton,
                            scanObject, scanPindlets, changeLanguage, translate, pindlets, close)

    using Listener = TovikLibs::Generic::EventsDispatcher::Callback<FooterOptionButtonEvent>;

    std::vector<engine::Ref<FooterBarOptionComponent>> footerBarOptionComponents;
    engine::Ref<FooterBarHighlightMenuComponent> homeworkScreen;
    std::shared_ptr<engine::Sprite> taskButtonSprite;
    Colour32 highlightColour = Colour32::fromHex(0x10A0F3FF);
    // Screens read it; nothing in the bar sets it.
    bool _highlightMenuShowing = false;
    bool _highlightTaskShowing = false;
    bool _lightningBoltPromptScreenShowing = false;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> eventsDispatcher;

    void Start() override;

    void addListenerOnHomeScreenSelect(const Listener& listener);
    void removeListenerOnHomeScreenSelect(const Listener& listener);
    void addListenerOnProfileSelect(const Listener& listener);
    void removeListenerOnProfileSelect(const Listener& listener);
    void addListenerOnScanObjectSelect(const Listener& listener);
    void removeListenerOnScanObjectSelect(const Listener& listener);
    void addListenerOnScanPindletsSelect(const Listener& listener);
    void removeListenerOnScanPindletsSelect(const Listener& listener);
    void addListenerOnChangeLanguage(const Listener& listener);
    void removeListenerOnChangeLanguage(const Listener& listener);
    void addListenerOnClose(const Listener& listener);
    void removeListenerOnClose(const Listener& listener);
    // These two options have no screen handler: the listener is neither attached nor detached.
    void addListenerOnLighningBoltSelect(const Listener& /*listener*/) {}
    void removeListenerOnLighningBoltSelect(const Listener& /*listener*/) {}
    void addListenerOnSettingsSelect(const Listener& /*listener*/) {}
    void removeListenerOnSettingsSelect(const Listener& /*listener*/) {}

    void setOptionHighlighted(FooterBarOptions optionID, bool highlight);
    void showFooterBar(bool show);
    void setDispacther(std::shared_ptr<TovikLibs::Generic::EventsDispatcher> e) { eventsDispatcher = std::move(e); }
    void showTaskMenu(bool show);
    // Removes the bar's own handler from every option.
    void Destroy();

    void _onOptionSelected(const FooterOptionButtonEvent& event);
    void _updateText(FooterHighlightDetail* highlight, const FooterOptionButtonEvent& eventData);

private:
    FooterBarOptionComponent* findOption(FooterBarOptions optionID) const;
    void addToOption(FooterBarOptions optionID, const Listener& listener);
    void removeFromOption(FooterBarOptions optionID, const Listener& listener);
    Listener ownListener();
    engine::Step _setTaskButton();
    void disableTranslateWithoutObjectScan();
    void _setSourceTextComponent(engine::Text* text, const std::string& id,
                                 std::optional<std::vector<SourceReplaceModel>> replace);
};

using FooterBarOptions = FooterBarComponent::FooterBarOptions;

class FooterOptionButtonEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("FooterOptionButtonEvent")
    FooterOptionButtonEvent() : EventDataBase(false) {}
    explicit FooterOptionButtonEvent(FooterBarOptions optionID) : EventDataBase(false), optionID(optionID) {}

    FooterBarOptions optionID = FooterBarOptions::homeScreen;
};

class FooterBarOptionComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using Listener = FooterBarComponent::Listener;

    FooterBarOptions optionID = FooterBarOptions::homeScreen;
    bool highlightOnSelect = false;
    engine::Ref<engine::Image> outerCircle;
    engine::Ref<engine::Image> circle;
    engine::Ref<engine::Image> iconImage;
    std::shared_ptr<engine::Sprite> selectedSprite;
    std::shared_ptr<engine::Sprite> unselectedSprite;
    engine::Ref<engine::Text> optionDesc;
    bool showText = true;
    engine::Ref<engine::Button> button;

    void onSelect();
    void addListenerOnSelect(const Listener& listener);
    void removeListenerOnSelect(const Listener& listener);
    void highlightOption(bool highlight, Colour32 highlightColour);
    void toggleSprite(bool selected);
    void updateText(std::shared_ptr<TovikLibs::Generic::EventsDispatcher> e) { _eventsSourceDispatcher = std::move(e); }
    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }

protected:
    void _submAwake() override;
    void _submStart() override;
    void _submOnDestroy() override;

private:
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsSourceDispatcher;
};

// The students' task menu: slides up by half its height from where it stood on its first frame.
class FooterBarHighlightMenuComponent : public engine::Component {
public:
    float animationTime = 1;

    void Awake() override;
    void Start() override;
    void showHighlightMenu(float delay);
    void hideHighlightMenu();

private:
    engine::Ref<engine::RectTransform> _rect;
    engine::Vector2 _startingPositon;
};

// The panel of the two scan features.
class FooterHighlightDetail : public engine::Component {
public:
    engine::Ref<engine::Text> header, subTitle;
    std::shared_ptr<engine::Sprite> imgScanObject, imgScanPindlet;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Button> translate, pindlets, exit;

    void render(FooterBarOptions option);
};
