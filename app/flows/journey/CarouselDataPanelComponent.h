/*
 * Declares the panel parts that the carousel screen wires together. The frame component holds the
 * two content panels and controls their visibility, which is why their own hide methods are empty.
 * The audio holder keeps the current sentence and fetches clips, and the scroller keeps its views
 * and dots in parallel lists.
 */
#pragma once
// The panels beside the word-card carousel: the sentence panel, the grammar-tip panel, the audio
// holder of the sentence rows, and a paged scroller with dot indicators for tip views.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

class InfoPanelComponent : public engine::Component {
public:
    // None is the value before the first showPanel call.
    enum class InfoPanelOptions : int32_t { UsefulSentences = 0, GrammarTips = 1, None = 2 };
    TOVIK_NESTED_ENUM_NAMES(InfoPanelOptions, UsefulSentences, GrammarTips, None)

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Transform> contentArea;
    // Kept last among its siblings by showPanel.
    engine::Ref<engine::Transform> border;

    void setHeaderText(const std::string& text, bool resize);
    void showPanel(InfoPanelOptions optionID);
    // The panel is hidden only through its frame (`CarouselDataPanelComponent`).
    void hidePanel() {}
    // Destroys the children of contentArea, sparing one named "Border". The grammar panel's
    // version spares none.
    void destroyContent();
    InfoPanelOptions currentData() const { return _currentData; }

private:
    InfoPanelOptions _currentData = InfoPanelOptions::None;
};

class GrammarTipsComponent : public engine::Component {
public:
    std::shared_ptr<engine::GameObject> lessonTip;
    std::shared_ptr<engine::GameObject> lessonVideoContainer;
    std::shared_ptr<engine::GameObject> lessonVideo;
    engine::Ref<engine::Transform> contentArea;

    void showPanel() {}
    void hidePanel() {}
    void destroyContent();
};

class CarouselDataPanelComponent : public engine::Component {
public:
    engine::Ref<InfoPanelComponent> infoPanel;
    engine::Ref<GrammarTipsComponent> grammarPanel;

    void display();
    void toggleInfoPanel(bool show);
    void toggleGrammarPanel(bool show);

private:
    // Runs over twelve frames, so the new height is not ready when display returns.
    engine::Step _remeasure();
};

class CarouselAudioContentComponent : public engine::Component {
public:
    const std::string& currentString() const { return _currentString; }
    void setCurrentString(std::string value) { _currentString = std::move(value); }
    void getTranslationAudio(const std::string& URL, std::function<void(std::shared_ptr<engine::AudioClip>)> audioReceived);

private:
    // Answers through audioReceived, with null on refusal or failure.
    engine::Step _fetch(std::string URL, std::function<void(std::shared_ptr<engine::AudioClip>)> audioReceived);
    std::string _currentString;
};

class GrammarTipScroller : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> views;
    // Dots in the order of views; stays empty when progress is unset.
    std::vector<engine::Ref<engine::GameObject>> indicators;
    engine::Ref<engine::Transform> progress;
    // Optional: when unset, onButtonScroll looks for a ScrollRect on this object.
    engine::Ref<engine::ScrollRect> scrollView;
    // True from the start of a page tween until _onComplete; Update reads no touches meanwhile.
    bool isSwiping = false;
    int32_t currentIndex = 0;
    float beginPosition = 0;
    float endPosition = 0;

    bool isActive() const { return _isActive; }
    void setIsActive(bool value) { _isActive = value; }
    void Update() override;
    void init();
    void addView(engine::GameObject* view);
    void setProgress(int32_t index);
    void onButtonScroll(int32_t direction);

private:
    void _onComplete() { isSwiping = false; }
    // False until init or setIsActive turns touch reading on.
    bool _isActive = false;
};
