#pragma once
// The language list of the two language screens: option panels that collapse and expand, an entry
// animation, and a Go button announced as `DownloadAppTextEvent` on the list's own dispatcher. It
// only shows and marks options; the flows decide what a choice means.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/flows/startup/LanguageSelectEvents.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class LanguageSelectComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using GoListener = TovikLibs::Generic::EventsDispatcher::Callback<DownloadAppTextEvent>;

    engine::Ref<engine::Image> logo;
    engine::Ref<engine::GameObject> myLanguagesDescriptor;
    engine::Ref<engine::GameObject> myLanguagesArrow;
    engine::Ref<engine::Button> goButton;
    engine::Ref<engine::Text> goButtonText;
    // Target options in panel 0 and source options in panel 1 on the target screen; the source
    // screen uses panel 0 only.
    std::vector<engine::Ref<engine::RectTransform>> languagesPanels;
    std::vector<engine::Ref<engine::VerticalLayoutGroup>> layoutGroups;
    std::vector<engine::Ref<engine::Text>> hideTexts;
    engine::Ref<engine::ScrollRect> mainScrollRect;
    engine::Ref<engine::Scrollbar> verticalScrollbar;
    // One per panel, index = panel index.
    std::vector<engine::Ref<engine::Button>> collapseButtons;
    bool isSourceSelect = false;
    std::shared_ptr<engine::Sprite> collapseClosedArrow;
    std::shared_ptr<engine::Sprite> collapseOpenArrow;
    engine::Ref<engine::GameObject> loadingScreen;

    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }
    bool goListenerAdded() const { return _goListenerAdded; }

    // Makes the option a child of the panel, keeping its local placement.
    void addOption(engine::GameObject* option, int32_t index);
    engine::GameObject* getFirstTarget() const;
    // Unmarks every option of the panel whose language differs from `languageID`.
    void deselectAllOther(const std::string& languageID, int32_t languagePanelIndex);
    void enableGoButton();
    void addListenerOnGo(const GoListener& listener);
    void removeListenerOnGo(const GoListener& listener);
    void toggleLayoutGroup(bool enable);
    void onDelayCollapseButton(int32_t index);
    // The pressed panel toggles, every other panel collapses; a collapsed panel with a marked option
    // shows only that option.
    void onCollapseButton(int32_t index);
    void onScroll();
    void setStandalone() {}
    void hideScrollBar() {}

    // The option components of a panel, in child order.
    std::vector<engine::GameObject*> optionsOf(int32_t panelIndex) const;
    // The arrow glyphs that a collapse button shows beside its sprite.
    static constexpr char32_t closedArrowGlyph = 0xE313;
    static constexpr char32_t openArrowGlyph = 0xE316;

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    void _onGo();
    void _setCollapseArrow(int32_t index, bool closed);
    void _toggleLayoutGroupNow(const engine::Ref<engine::VerticalLayoutGroup>& group, bool enable);
    engine::Step _toggleLayoutGroupStep(engine::Ref<engine::VerticalLayoutGroup> group, bool enable);
    engine::Step _delayCollapseStep(int32_t index);

    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    bool _goListenerAdded = false;
};
