/*
 * Runs a list whose options are child objects of panels, with the marks kept in the options
 * themselves. Unmarking, collapsing and the entry animation work on what optionsOf finds among the
 * children at that moment, so there is no separate register to keep in step. The entry animation
 * and the delayed collapse wait for frame ends, since freshly filled target options get their
 * position and cleared mark only then. Go stays disabled until enableGoButton; after that a press
 * passes through _onGo to the dispatcher.
 */
#include "app/flows/startup/LanguageSelectComponent.h"

#include <algorithm>

#include "app/data/DataDefsManager.h"
#include "app/flows/startup/ExpandableRect.h"
#include "app/flows/startup/LanguageOptionComponent.h"
#include "app/flows/startup/SourceLanguageOptionComponent.h"
#include "app/ui/Style.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

// Either kind of option counts, so anything else placed in a panel is skipped by optionsOf.
bool isOption(const engine::GameObject* go) {
    return go->getComponent<SourceLanguageOptionComponent>() || go->getComponent<LanguageOptionComponent>();
}

bool optionMarked(const engine::GameObject* go) {
    if (auto* source = go->getComponent<SourceLanguageOptionComponent>()) return source->isSelected();
    if (auto* target = go->getComponent<LanguageOptionComponent>()) return target->isSelected();
    return false;
}

}  // namespace

void LanguageSelectComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
    if (engine::Button* go = goButton.get()) go->interactable = false;
    if (engine::Text* label = goButtonText.get()) {
        const engine::Scene* scene = engine::SceneManager::activeScene();
        // The scene's name, not isSourceSelect, chooses the text; with no active scene the label
        // falls back to utilityNext.
        const bool sourceScreen = scene && scene->name() == "Scene_SourceSelect";
        label->setText(DataDefsManager::instance().text(sourceScreen ? "utilityNextUnlocalised" : "utilityNext"));
    }
    _goListenerAdded = false;
}

void LanguageSelectComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    // The listener captures this component's raw pointer, so it has to leave the button before the
    // component goes. Owner and key must match those given in enableGoButton.
    if (engine::Button* go = goButton.get()) go->onClick.removeListener(this, "_onGo");
    EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher.reset();
}

void LanguageSelectComponent::addOption(engine::GameObject* option, int32_t index) {
    // A null option or an index outside the panels is ignored: with two panels, 0 and 1 pass while
    // -1 and 2 return here.
    if (!option || index < 0 || index >= static_cast<int32_t>(languagesPanels.size())) return;
    if (engine::RectTransform* panel = languagesPanels[static_cast<size_t>(index)].get()) {
        option->transform()->setParent(panel, false);
    }
}

engine::GameObject* LanguageSelectComponent::getFirstTarget() const {
    if (languagesPanels.empty()) return nullptr;
    engine::RectTransform* panel = languagesPanels[0].get();
    if (!panel || panel->childCount() == 0) return nullptr;
    return panel->getChild(0)->gameObject();
}

std::vector<engine::GameObject*> LanguageSelectComponent::optionsOf(int32_t panelIndex) const {
    std::vector<engine::GameObject*> options;
    if (panelIndex < 0 || panelIndex >= static_cast<int32_t>(languagesPanels.size())) return options;
    engine::RectTransform* panel = languagesPanels[static_cast<size_t>(panelIndex)].get();
    if (!panel) return options;
    for (int32_t i = 0; i < panel->childCount(); ++i) {
        engine::GameObject* child = panel->getChild(i)->gameObject();
        // Inactive children are kept, which onCollapseButton relies on to bring hidden options
        // back.
        if (!child->isDestroyed() && isOption(child)) options.push_back(child);
    }
    return options;
}

void LanguageSelectComponent::deselectAllOther(const std::string& languageID, int32_t languagePanelIndex) {
    for (engine::GameObject* option : optionsOf(languagePanelIndex)) {
        if (auto* source = option->getComponent<SourceLanguageOptionComponent>()) {
            const auto& data = source->sourceLanguageData();
            if (!data || data->sourceLanguage != languageID) source->setSelectorIcon(false);
        } else if (auto* target = option->getComponent<LanguageOptionComponent>()) {
            const auto& data = target->languageData();
            // A missing languageID counts as the empty string, so such an option loses its mark
            // for any non-empty languageID. A matching option isn't touched: this method clears
            // marks and sets none.
            if (!data || data->languageID.value_or("") != languageID) target->setSelectorIcon(false);
        }
    }
}

void LanguageSelectComponent::enableGoButton() {
    engine::Button* go = goButton.get();
    if (!go) return;
    go->interactable = true;
    // Later calls just enable the button; a second listener could make one press announce Go
    // twice.
    if (_goListenerAdded) return;
    _goListenerAdded = true;
    go->onClick.addListener(this, "_onGo", [this] { _onGo(); });
}

void LanguageSelectComponent::_onGo() {
    if (_eventsDispatcher) _eventsDispatcher->dispatch(DownloadAppTextEvent());
}

void LanguageSelectComponent::addListenerOnGo(const GoListener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void LanguageSelectComponent::removeListenerOnGo(const GoListener& listener) {
    // The list's dispatcher carries the Go event only, so a known key has listeners.
    if (_eventsDispatcher && _eventsDispatcher->eventsCount() > 0) _eventsDispatcher->listenerRemove(listener);
}

// ---- entry animation ----

void LanguageSelectComponent::toggleLayoutGroup(bool enable) {
    if (!gameObject()->activeInHierarchy()) return;
    for (const auto& group : layoutGroups) startStep(_toggleLayoutGroupStep(group, enable));
}

engine::Step LanguageSelectComponent::_toggleLayoutGroupStep(engine::Ref<engine::VerticalLayoutGroup> group,
                                                               bool enable) {
    co_await engine::endOfFrame();
    _toggleLayoutGroupNow(group, enable);
    // Disabling is temporary: the group is off while the options are shifted, so that layout
    // doesn't place them again at once. One frame end later it goes back on, which also enables
    // the Go label.
    if (enable) co_return;
    co_await engine::endOfFrame();
    _toggleLayoutGroupNow(group, true);
}

void LanguageSelectComponent::_toggleLayoutGroupNow(const engine::Ref<engine::VerticalLayoutGroup>& group,
                                                    bool enable) {
    if (engine::VerticalLayoutGroup* layout = group.get()) layout->setEnabled(enable);
    if (enable) {
        if (engine::Text* label = goButtonText.get()) label->setEnabled(true);
        return;
    }
    for (size_t panel = 0; panel < languagesPanels.size(); ++panel) {
        // The first option starts 40 below its resting place and the following ones 5 less each
        // time, down to 0 from the ninth on. With resting heights of -100 and -200 the first two
        // go to -140 and -235. Working from originalPosition keeps repeated calls from adding up.
        float offset = 40;
        for (engine::GameObject* option : optionsOf(static_cast<int32_t>(panel))) {
            engine::Vector2 original;
            if (isSourceSelect) {
                auto* source = option->getComponent<SourceLanguageOptionComponent>();
                // An option of the other kind is passed over and uses up no step of the offset.
                if (!source) continue;
                original = source->originalPosition();
            } else {
                auto* target = option->getComponent<LanguageOptionComponent>();
                if (!target) continue;
                original = target->originalPosition();
            }
            const engine::Vector3 current = option->transform()->localPosition();
            option->transform()->setLocalPosition({current.x, original.y - offset, current.z});
            offset = std::max(0.0f, offset - 5);
        }
    }
}

// ---- collapse ----

void LanguageSelectComponent::onDelayCollapseButton(int32_t index) {
    if (gameObject()->activeInHierarchy()) startStep(_delayCollapseStep(index));
}

engine::Step LanguageSelectComponent::_delayCollapseStep(int32_t index) {
    // Four frame ends outlast the two that a freshly filled target option waits and the one of a
    // delayed mark, if started in the same frame, so the collapse sees settled marks.
    for (int i = 0; i < 4; ++i) co_await engine::endOfFrame();
    onCollapseButton(index);
}

void LanguageSelectComponent::_setCollapseArrow(int32_t index, bool closed) {
    if (index < 0 || index >= static_cast<int32_t>(collapseButtons.size())) return;
    engine::Button* button = collapseButtons[static_cast<size_t>(index)].get();
    if (!button) return;
    if (auto* image = button->getComponent<engine::Image>()) {
        const auto& sprite = closed ? collapseClosedArrow : collapseOpenArrow;
        if (sprite) image->sprite = sprite;
    }
    if (auto* glyph = button->getComponentInChildren<engine::Text>(true)) {
        glyph->setText(Style::glyph(closed ? closedArrowGlyph : openArrowGlyph));
    }
}

void LanguageSelectComponent::onCollapseButton(int32_t index) {
    for (size_t i = 0; i < languagesPanels.size(); ++i) {
        engine::RectTransform* panel = languagesPanels[i].get();
        bool expanded = false;
        if (panel && panel->gameObject()->activeInHierarchy()) {
            if (auto* frame = panel->gameObject()->getComponentInParent<ExpandableRect>()) {
                // The panel at index opens if it was closed; in any other case the frame is told
                // to close. With panel 0 open, index 1 closes 0 and opens 1, while index 0 closes
                // it again. An index that matches no panel, such as -1, opens none.
                const bool expand = static_cast<int32_t>(i) == index && !frame->Expanded();
                frame->setExpand(expand);
                expanded = expand;
            }
        }
        const auto options = optionsOf(static_cast<int32_t>(i));
        const bool anyMarked = std::any_of(options.begin(), options.end(), optionMarked);
        // Without a marked option nothing could stand for the collapsed panel, so its options stay
        // active and the arrow is left alone.
        if (!anyMarked) {
            for (engine::GameObject* option : options) option->setActive(true);
            continue;
        }
        _setCollapseArrow(static_cast<int32_t>(i), !expanded);
        for (engine::GameObject* option : options) {
            if (!optionMarked(option)) option->setActive(expanded);
        }
    }
}

void LanguageSelectComponent::onScroll() {
    engine::ScrollRect* scroll = mainScrollRect.get();
    if (!scroll || !scroll->content) return;
    engine::RectTransform* content = scroll->content.get();
    const float height = content->rect().height;
    const float y = content->localPosition().y;
    // Aims 5% of the content height further on, but stops 5% short of the full height. For a
    // height of 1000, y 200 gives 250, while y 940 gives 950 instead of 990.
    const float target = std::min(y + 0.05f * height, height - 0.05f * height);
    if (scroll->verticalNormalizedPosition() > 0.05f) engine::Tweens::moveLocalY(content, target, 1.0).setEase("easeOutExpo");
}
