/*
 * Splits a translation into one tile per character, marks the characters of focus words as
 * tappable, and opens or closes the hint bubble for such taps. buildTiles creates the tiles and
 * setTile settles each one's look and whether it reacts; a tap then goes through onSelect to the
 * screen's callback. The screen passes its own bubble and open flag to GrammarHintBubble, which
 * keeps no state.
 */
#include "app/challenges/GrammarSpellingChallengeTranslationTileComponent.h"

#include <algorithm>

#include "app/ui/Style.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// Compares the whole text, so "(" is excluded but the opening tile's "( " is not; that tile stays
// plain because it is built without an underline.
bool isValidCharacter(const std::string& text) {
    if (text.empty()) return false;
    for (const char* excluded : {"?", " ", ",", ".", "(", ")"}) {
        if (text == excluded) return false;
    }
    return true;
}
}  // namespace

void GrammarSpellingChallengeTranslationTileComponent::setTile(const std::string& text, bool underScore,
                                                               Callback callback) {
    if (displayText) displayText->setText(text);
    _callback = std::move(callback);
    // Punctuation and blanks leave here with their text set but no underline or orange, and
    // _selectable untouched. In a new tile it is false, so a comma inside a focus word cannot be
    // tapped even though it has a callback.
    if (!isValidCharacter(text)) return;
    _selectable = underScore;
    if (underScoreLOL) {
        underScoreLOL->setActive(underScore);
        if (underScore) {
            if (auto* image = underScoreLOL->getComponent<engine::Image>()) image->color = Style::colour(&ColourDataDefs::appOrange);
        }
    }
    if (underScore && displayText) displayText->color = Style::colour(&ColourDataDefs::appOrange);
}

void GrammarSpellingChallengeTranslationTileComponent::onSelect() {
    if (_selectable && _callback) _callback(gameObject());
}

void GrammarSpellingChallengeTranslationTileComponent::buildTiles(const engine::GameObject* tileTemplate,
                                                                  engine::Transform* panel,
                                                                  const std::string& translation,
                                                                  const std::vector<std::string>& focusWords,
                                                                  const Callback& onUnderlinedTap) {
    if (!tileTemplate || !panel) return;
    auto make = [&](const std::string& text, bool underline, const Callback& callback) {
        auto* object = engine::instantiate(tileTemplate, panel, false);
        if (auto* tile = object->getComponent<GrammarSpellingChallengeTranslationTileComponent>()) {
            tile->setTile(text, underline, callback);
        }
    };
    make("( ", false, nullptr);
    size_t start = 0;
    // Cuts at each blank, and the last piece gets a blank tile too. "wir gehen" with focus word
    // "gehen" gives "( ", 3 letters, a blank, 5 underlined letters, a blank and ")", 12 tiles in
    // all. A piece must equal a focus word exactly, so "gehen." does not match "gehen".
    while (true) {
        const size_t blank = translation.find(' ', start);
        const std::string piece = translation.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
        const bool focus = std::find(focusWords.begin(), focusWords.end(), piece) != focusWords.end();
        // Walks code points rather than bytes, so a letter such as "ü" gets one tile.
        engine::text::Utf16::forEachCodePoint(piece, [&](char32_t c) {
            std::string character;
            engine::text::Utf16::appendCodePoint(character, c);
            make(character, focus, onUnderlinedTap);
        });
        make(" ", focus, nullptr);
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    make(")", false, nullptr);
}

void GrammarHintBubble::onTileTapped(engine::GameObject* bubble, engine::GameObject* tile, const std::string& hint,
                                     bool& showing, bool toggles) {
    if (!bubble) return;
    if (showing) {
        if (toggles) hide(bubble, showing);
        return;
    }
    // An empty hint leaves the bubble closed and the flag false.
    if (hint.empty()) return;
    showing = true;
    bubble->setActive(true);
    // The true also searches inactive children.
    if (auto* text = bubble->getComponentInChildren<engine::Text>(true)) text->setText(hint);
    if (tile) bubble->transform()->setPosition(tile->transform()->position());
    // Brings the bubble in front of panels that were added after it.
    bubble->transform()->setAsLastSibling();
}

// Clears the flag even when there is no bubble.
void GrammarHintBubble::hide(engine::GameObject* bubble, bool& showing) {
    showing = false;
    if (bubble) bubble->setActive(false);
}
