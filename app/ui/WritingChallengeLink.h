#pragma once
// What the typed-answer lines need of the writing challenge that holds them. The writing challenge
// component implements it; the lines find it among their parents, else anywhere in the scene.

#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class WritingChallengeLink {
public:
    virtual ~WritingChallengeLink() = default;
    // Shows the challenge's continue button (once per challenge).
    virtual void onEnableContinue(const std::string& correctWord) = 0;
    // The challenge was set up by the assessment rather than by a lesson.
    virtual bool IsAssessment() const = 0;
    // The challenge's word counter; none when it has none.
    virtual engine::Text* counterText() const = 0;

    static WritingChallengeLink* findFrom(const engine::GameObject* from);
};
