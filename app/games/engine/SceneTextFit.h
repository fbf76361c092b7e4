#pragma once
// A game piece's scene text that stays inside its piece: drawn at the template's size while it fits
// `box` (local units of the text's object, centred on it), smaller when a long word or a long line
// would run over the piece's edges. It refits whenever the text or its font changes.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SceneTextFit : public engine::Component {
public:
    engine::Vector2 box;
    float characterSize = 0;  // the template's size; 0 takes the text's size at the first fit

    void LateUpdate() override;
    void fit();

private:
    std::string _fitted;
};
