/*
 * Holds the widgets of a bubble as references that may be empty, which the methods test before
 * use, along with the state that ties revealing, fetching and the finish callback together.
 */
#pragma once
// One speech bubble of the conversation challenge: the speaker's avatar and name, the line, and
// its audio, fetched through the media cache when the bubble is revealed.

#include <functional>
#include <memory>
#include <string>

#include "app/challenges/BaseLessonChallengeAnswerOptionComponent.h"
#include "app/framework/EnumNames.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Image;
class LayoutElement;
class Text;
}  // namespace engine

class ConversationChallengeAnswerOption : public BaseLessonChallengeAnswerOptionComponent {
public:
    enum class Position : int32_t { LEFT = 0, RIGHT = 1 };
    TOVIK_NESTED_ENUM_NAMES(Position, LEFT, RIGHT)
    static constexpr const char* kAvatarFolder = "LearningJourney/Lessons/Conversation/";

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Text> nameHolder;
    engine::Ref<engine::Button> audioButton;
    engine::Ref<engine::LayoutElement> mainLayout;
    engine::Ref<engine::Image> characterIcon;
    engine::Ref<engine::RectTransform> bubbleRect;
    engine::Ref<engine::Image> bubbleIcon;
    // Set by revealOption and not cleared by this class; the option panel looks for the first
    // bubble without it to find the next line.
    bool revealed = false;
    // Selects the anchor that updateSize moves: the right edge for LEFT, the left edge for RIGHT.
    Position position = Position::LEFT;
    // Text height plus padding above which updateSize gives the bubble a taller layout.
    float heightThreshold = 43;

    void setText(const std::string& name, const std::string& sentence, const std::string& audioURL,
                 std::function<void()> callback);
    void setImage(const std::string& icon);
    void revealOption(bool playAudio);
    void highlightOption(bool isCorrect);
    void playAudioClip();
    void toggleLanguage(const std::string& conversationText);
    void updateSize();

    const std::string& audioURL() const { return _audioURL; }
    const std::string& iconName() const { return _iconName; }

protected:
    void _submAwake() override;
    void _activateAudioButton(bool activate);
    void _fetchAudio(bool play);
    engine::Step _finishAfter(double seconds);

    std::string _audioURL;
    // Run by _finishAfter once the line's time is up; it may be empty.
    std::function<void()> _callback;
    // Null until a download succeeds.
    std::shared_ptr<engine::AudioClip> _audioClip;
    std::string _iconName;
    bool _fetching = false;
};
