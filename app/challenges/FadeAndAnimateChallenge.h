#pragma once
// The entrance of a challenge screen, chosen by the name of the screen's object (a template copy
// carries the template's name and "(Clone)"): the prompt goes on top; text options slide up and
// fade in, keeping their buttons off until they have arrived; pictures pop in one after another;
// the speaking screen's prompt bubble and record button appear.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class FadeAndAnimateChallenge : public engine::Component {
public:
    bool promptBubbleFired = false;
    float timer = 0;
    float timer1 = 0;
    engine::Ref<engine::Transform> promptText;
    engine::Ref<engine::Transform> questionText;
    std::vector<engine::Ref<engine::Image>> answerSquares;
    std::string templateName;
    float _fadeAnimationTime = 0.5f;
    bool micAnimation = false;

    void Start() override;
    void RecordButton();
    // Advances the texts' fade by the frame time; nothing calls it each frame.
    void Fade();

    enum class Entrance { None, TextOptions, Speaking, Pictures, PromptOnly };
    static Entrance entranceOf(const std::string& objectName);

private:
    engine::Step DelayRemovalOfAnswerVert();
    engine::Step AnimateOption(engine::Ref<engine::Transform> option, engine::Vector3 pos);
    engine::Step TurnButtonsBackOn(engine::Ref<engine::GameObject> panel);
    engine::Step StartFadingIn(engine::Ref<engine::GameObject> panel);
    engine::Step PoppingSquares();
    engine::Step DelayPromptButton();
    engine::Step PromptButton();
    engine::GameObject* _optionPanel() const;
};
