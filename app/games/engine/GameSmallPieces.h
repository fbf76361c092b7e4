#pragma once
// Small components that the game scene's templates carry: falling confetti, a letter row that
// turns numbered placeholders into blanks, an animator state that removes its object, and two
// components without behaviour.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/data/models/ContentDataModels.h"
#include "app/games/engine/BaseGameLogic.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class FSMGameEngineComponent;

class ConfettiPiece : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransformRef;
    int32_t rotation = -1;
    float threshold = -690;

    void Start() override;
    void Update() override;
};

class LetterHousing : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> letters;

    void Start() override;
    void Update() override;
    // The row's text: the letters joined by blanks, placeholders "1", "2", "3" as "_", upper-cased.
    static std::string compose(const std::vector<std::string>& parts);

private:
    void _collect();
};

// On an animator state: when the state is left, the animator stops and its object goes.
class AnimatorStateComponent : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

class DebugEndGame : public engine::Component {
public:
    bool end = false;
    engine::Ref<FSMGameEngineComponent> gameEngineComponent;
    void EndGame() {}
};

class GameConfigComponent : public engine::Component {
public:
    LogicType gameType = LogicType::OBJECT;
    std::vector<std::shared_ptr<WordDataModel>> words;
    std::shared_ptr<WordDataModel> target;
};
