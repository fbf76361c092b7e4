#pragma once
// The monster's teeth: taps pull them, each pull checks that the answer can still be spelt, the
// closing mouth judges what is left, and two intact facing teeth stop it closing.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

class ToothyTapTeeth : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Camera> gameCam;
    static inline bool cantClose = false;
    static inline bool paused = false;
    static inline std::string realAnswer = "";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnAnimationEvent(const std::string& name) override;

    engine::GameObject* ReturnClickedObject(engine::Vector2 pointer);
    void CheckWhatsLeft();
    static std::string CheckingForIncorrectChoice(const std::vector<std::string>& checkingCurrentTeeth,
                                                  const std::vector<std::string>& answerString);
    bool DoWeHaveAnAnswer(const std::vector<std::string>& checkingCurrentTeeth);
    void EndGameCheck();
    void CanMouthClose();
    void DelayCheckLetters();
    std::vector<std::string> PreparingAnswer();
    void CheckAnswer(const std::vector<std::string>& totalTeeth);
    void GameCam();
    void GameComplete();

    // The rows of teeth: row A hangs from the monster's first child, row B from its second.
    engine::GameObject* rowA() const;
    engine::GameObject* rowB() const;
    // The texts of the teeth still in the mouth, row A then row B, in the order of their names.
    std::vector<std::string> teethLeft() const;
    static std::string upperAnswer();

private:
    engine::Animator* _animator() const;
    void _right();
    void _wrong(const char* animatorBool);
};

class ToothyRemoveTheToothTheWholeTooth : public engine::Component {
public:
    int32_t binaryLetterChoice = 0;
    static inline bool answered = false;

    void Start() override;
    void OnAnimationEvent(const std::string& name) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void HideTheTooth();
};
