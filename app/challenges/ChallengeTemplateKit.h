#pragma once
// Builders of the parts that every challenge screen template shares: the screen with its prompt,
// question, skip and continue buttons, option panels, and the text and picture option templates.
// The click bindings that the challenges rely on are made here.

#include <memory>
#include <string>
#include <vector>

#include "app/challenges/BaseLessonChallengeComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class RawImage;
class Text;
class Transform;
class RectTransform;
}  // namespace engine

namespace ChallengeTemplateKit {

inline const std::string kChallengesRoot = "Templates/LearningJourney/Lessons/Challenges/";
inline const std::string kTextOptionPath = kChallengesRoot + "Options/MatchSourceTargetAnswerOption";
inline const std::string kIconOptionPath = kChallengesRoot + "Options/MatchIconAnswerOption";

// Vertical bands of the screen, in reference units from the top of the challenge area.
inline constexpr float kPromptTop = 24;
inline constexpr float kPromptHeight = 72;
inline constexpr float kQuestionTop = 104;
inline constexpr float kQuestionHeight = 96;
inline constexpr float kContentTop = 220;
inline constexpr float kFooterHeight = 2 * 88 + 3 * 16;

struct Screen {
    engine::GameObject* root = nullptr;
    engine::Text* prompt = nullptr;
    engine::Text* question = nullptr;
    engine::Button* continueButton = nullptr;
    engine::GameObject* skip = nullptr;
    engine::Text* skipText = nullptr;
};

// A screen root named `name`, stretched over its parent, carrying the challenge component.
template <class Challenge>
Challenge* makeRoot(const std::string& name) {
    return engine::GameObject::createRect(name)->addComponent<Challenge>();
}
// Fills the root of `challenge` with "PromptText", "QuestionText", "SkipButton" and
// "ContinueButton"; wires the base fields and the skip and continue clicks (`onSkipChallenge`,
// `onChallengeEnd`).
Screen makeScreen(BaseLessonChallengeComponent* challenge);
void bindContinue(engine::Button* button, BaseLessonChallengeComponent* challenge);

// A panel of the content band between question and footer, with a vertical layout of its children.
engine::GameObject* makeColumnPanel(const std::string& name, engine::Transform* parent, float top, float bottom);
// A panel of the content band with a grid of square cells.
engine::GameObject* makeGridPanel(const std::string& name, engine::Transform* parent, float top, float bottom,
                                  float cell, int32_t columns);
// Anchors a rectangle across the top of its parent, `top` down, `height` tall, with side margins.
void placeBand(engine::RectTransform* rect, float top, float height, float sideMargin);

// A round audio button that calls `onPlayAudio`.
engine::GameObject* makeAudioButton(const std::string& name, engine::Transform* parent,
                                    BaseLessonChallengeComponent* challenge);
// A hidden band `top` down holding a long-audio player (`AudioPlayerComponent`) as its first child.
engine::GameObject* makeLongAudioHolder(engine::Transform* parent, float top, float height);
// The frame that an option shows after the verdict; hidden until then.
engine::GameObject* makeSelector(engine::Transform* parent);
// A raw image stretched over its parent, hidden until it has a picture.
engine::RawImage* makePicture(const std::string& name, engine::Transform* parent);

// A short placement sound: the notes one after the other, each `noteSeconds` long, softly enveloped.
std::shared_ptr<engine::AudioClip> tone(const std::string& name, const std::vector<float>& notesHz, float noteSeconds);

// Registers the shared option templates.
void registerOptionTemplates();
engine::GameObject* loadTemplate(const std::string& path);

}  // namespace ChallengeTemplateKit
