#include "app/ui/KeyboardComponent.h"

#include <unicode/uchar.h>

#include "app/ui/TextInputComponent.h"
#include "app/ui/TextLines.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using engine::text::Utf16;

namespace {

const engine::Color pressedGrey{0.6392157f, 0.6627451f, 0.7176471f, 1};

// One character, counted as the text rules count (a surrogate pair is one key too).
bool isCharacterKey(const std::string& name) {
    int32_t codePoints = 0;
    Utf16::forEachCodePoint(name, [&](char32_t) { ++codePoints; });
    return codePoints == 1;
}

bool isLetterLayoutKey(const std::string& name) {
    if (name == "," || name == ".") return true;
    bool letter = false;
    Utf16::forEachCodePoint(name, [&](char32_t c) { letter = u_isalpha(static_cast<UChar32>(c)); });
    return letter;
}

engine::Image* iconOf(engine::GameObject* key) {
    auto* t = key->transform();
    return t->childCount() > 0 ? t->getChild(0)->gameObject()->getComponent<engine::Image>() : nullptr;
}

engine::Text* labelOf(engine::GameObject* key) { return key->getComponentInChildren<engine::Text>(true); }

}  // namespace

std::vector<engine::GameObject*> KeyboardComponent::keys() const {
    std::vector<engine::GameObject*> out = gameObject()->subtree();
    out.erase(out.begin());
    return out;
}

void KeyboardComponent::Start() {
    _audioSource = getComponent<engine::AudioSource>();
    _greyBackgroundImages.clear();
    engine::Ref<KeyboardComponent> self(this);
    for (auto* button : gameObject()->getComponentsInChildren<engine::Button>(true)) {
        engine::GameObject* key = button->gameObject();
        const std::string symbol = key->name;
        button->onClick.addListener(this, "KeyPressed", [self, symbol] {
            if (self) self->KeyPressed(symbol);
        });
        if (auto* label = labelOf(key)) {
            label->fontSize = (symbol == "Numeric" || symbol == "Alpha") ? 9 : symbol == "Space" ? 12 : 18;
        } else if (auto* icon = iconOf(key)) {
            _greyBackgroundImages.emplace_back(icon);
        }
    }
    if (auto* parent = transform()->parent(); parent && parent->gameObject()->rectTransform()) {
        parentAnchorMaxY = parent->gameObject()->rectTransform()->anchorMax.y;
    }
    startStep(_switchLayout(false));
}

void KeyboardComponent::Update() {
    if (engine::Input::anyKeyDown() || engine::Input::getMouseButtonDown(0)) whitenIcons();
}

void KeyboardComponent::whitenIcons() {
    for (const auto& icon : _greyBackgroundImages) {
        if (icon) icon->color = engine::Color{1, 1, 1, 1};
    }
}

void KeyboardComponent::tintIcon(const std::string& key, engine::Color colour) {
    for (auto* go : keys()) {
        if (go->name != key) continue;
        if (auto* icon = iconOf(go)) icon->color = colour;
        return;
    }
}

void KeyboardComponent::KeyPressed(const std::string& symbol) {
    whitenIcons();
    if (symbol == "Alpha") {
        startStep(_switchLayout(false));
    } else if (symbol == "Numeric") {
        startStep(_switchLayout(true));
    } else if (symbol == "Capital") {
        _isCapital = !_isCapital;
        _changeCase(_isCapital);
        tintIcon(symbol, pressedGrey);
    } else if (symbol == "Backspace") {
        if (lines) lines->RemoveSymbol();
        tintIcon(symbol, pressedGrey);
    } else if (symbol == "Done") {
        // Only the click.
    } else if (symbol == "Space") {
        if (lines) lines->Write(" ");
    } else if (symbol == "Return") {
        if (lines && lines->type == TextLines::Type::MultiLine) {
            lines->Write("\n");
            tintIcon(symbol, engine::Color{0, 0, 0, 1});
        } else {
            Slide(false);
        }
    } else if (_isCapital) {
        if (lines) lines->Write(engine::text::CaseMapping::toUpperInvariant(symbol));
        _isCapital = false;
        _changeCase(false);
    } else if (lines) {
        lines->Write(symbol);
    }
    if (_audioSource && _audioSource->clip()) _audioSource->play();
}

void KeyboardComponent::_changeCase(bool makeUpperCase) {
    auto all = keys();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        engine::GameObject* key = *it;
        if (Utf16::length(key->name) > 1) continue;
        const std::string lower = engine::text::CaseMapping::toLowerInvariant(key->name);
        const std::string upper = engine::text::CaseMapping::toUpperInvariant(key->name);
        std::string renamed;
        if (makeUpperCase && key->name == lower) renamed = upper;
        else if (!makeUpperCase && key->name == upper) renamed = lower;
        else continue;
        key->name = renamed;
        auto* t = key->transform();
        if (t->childCount() > 0) {
            if (auto* label = t->getChild(0)->gameObject()->getComponent<engine::Text>()) label->setText(renamed);
        }
    }
}

engine::Step KeyboardComponent::_switchLayout(bool toNumeric) {
    co_await engine::endOfFrame();
    auto all = keys();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        engine::GameObject* key = *it;
        if (key->name == "Numeric") key->setActive(!toNumeric);
        else if (key->name == "Alpha") key->setActive(toNumeric);
        else if (isCharacterKey(key->name) && key->getComponent<engine::Button>()) {
            key->setActive(isLetterLayoutKey(key->name) != toNumeric);
        }
    }
}

void KeyboardComponent::Slide(bool toVisible) {
    if (!canSlide || toVisible == isVisible) return;
    if (donePanel) donePanel->setActive(toVisible);
    startStep(_slide(toVisible));
}

void KeyboardComponent::Deselect() {
    Slide(false);
    if (!lines) return;
    lines->isKeyboardVisible = false;
    if (lines->textCursor) lines->textCursor->gameObject()->setActive(false);
}

engine::Step KeyboardComponent::_slide(bool toVisible) {
    canSlide = false;
    engine::Transform* parentTransform = transform()->parent();
    engine::Ref<engine::RectTransform> parent(parentTransform ? parentTransform->gameObject()->rectTransform() : nullptr);
    if (parent) {
        if (toVisible) {
            while (parent && parent->anchorMin.y < 0) {
                const float stepY = static_cast<float>(engine::Time::deltaTime()) * (parent->anchorMin.y * -12);
                parent->anchorMin.y += stepY;
                parent->anchorMax.y += stepY;
                if (stepY <= 0.0001f) break;
                co_await engine::nextFrame();
            }
            if (parent) {
                parent->anchorMin = {0, 0};
                parent->anchorMax = {1, 0.27f};
            }
        } else {
            while (parent && parent->anchorMin.y > -0.27f) {
                const float stepY = static_cast<float>(engine::Time::deltaTime());
                parent->anchorMin.y -= stepY;
                parent->anchorMax.y -= stepY;
                co_await engine::nextFrame();
            }
            if (parent) {
                parent->anchorMin = {0, -0.27f};
                parent->anchorMax = {1, 0};
            }
        }
    }
    canSlide = true;
    isVisible = toVisible;
}

engine::Step KeyboardComponent::_movePointer() {
    _canWrite = false;
    _isArrow = true;
    if (textInput) textInput->UpdatePointerPositionDelayed();
    co_await engine::seconds(0.5);
    while (_isArrow) {
        if (textInput) textInput->UpdatePointerPositionDelayed();
        co_await engine::seconds(0.075);
    }
}

engine::Step KeyboardComponent::_remvoeSymbols() {
    _canWrite = false;
    _isBackspace = true;
    if (lines) lines->RemoveSymbol();
    co_await engine::seconds(0.5);
    while (_isBackspace) {
        if (lines) lines->RemoveSymbol();
        co_await engine::seconds(0.075);
        if (engine::Input::getKeyUp(engine::KeyCode::Space)) {
            _isBackspace = false;
            _canWrite = true;
        }
    }
}
