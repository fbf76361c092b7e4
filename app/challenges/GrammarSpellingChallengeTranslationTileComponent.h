#pragma once
// One character of a grammar item's translation; the characters of the words that matter for the
// rule are underlined in orange and open the rule's hint when tapped.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}  // namespace engine

class GrammarSpellingChallengeTranslationTileComponent : public engine::Component {
public:
    using Callback = std::function<void(engine::GameObject*)>;

    engine::Ref<engine::Text> displayText;
    engine::Ref<engine::GameObject> underScoreLOL;

    void setTile(const std::string& text, bool underScore, Callback callback);
    // The tile's click.
    void onSelect();

    bool selectable() const { return _selectable; }

    // The translation's tiles under `panel`: "( ", each piece's characters (underlined when the piece
    // is a focus word) and a " ", then ")".
    static void buildTiles(const engine::GameObject* tileTemplate, engine::Transform* panel, const std::string& translation,
                           const std::vector<std::string>& focusWords, const Callback& onUnderlinedTap);

private:
    Callback _callback;
    bool _selectable = false;
};

// The hint bubble of the grammar screens, opened at a tapped translation tile.
struct GrammarHintBubble {
    // Opens the bubble at `tile` with `hint` (nothing for an empty hint); an open bubble closes when
    // `toggles`.
    static void onTileTapped(engine::GameObject* bubble, engine::GameObject* tile, const std::string& hint,
                             bool& showing, bool toggles);
    static void hide(engine::GameObject* bubble, bool& showing);
};
