/*
 * The event-sending widgets keep their dispatcher private and offer typed methods to add and
 * remove listeners, which work only between awake and destroy. A tab is given its level first,
 * then announces that level when it becomes selected. It changes only itself: whoever listens has
 * to call onDifficultyChange on the other tabs. The remaining widgets are plain components driven
 * by Start, Update or a direct call.
 */
#pragma once
// Small widgets of the journey and lesson screens: the difficulty tab, the graduation information
// panel, the grammar video panel's container, the header's help event, a self-hiding message and
// the language marker.

#include <memory>
#include <string>

#include "app/data/models/ContentDataModels.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventDataBase.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine
class LessonStartEvent;

class DifficultyOptionSelectEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("DifficultyOptionSelectEvent")
    DifficultyOptionSelectEvent() : EventDataBase(false) {}
    explicit DifficultyOptionSelectEvent(std::string difficulty) : EventDataBase(false), difficulty(std::move(difficulty)) {}
    std::string difficulty;
};

class DifficultyOptionComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using Listener = TovikLibs::Generic::EventsDispatcher::Callback<DifficultyOptionSelectEvent>;

    std::shared_ptr<engine::Sprite> unselectedSprite;
    std::shared_ptr<engine::Sprite> selectedSprite;

    const std::shared_ptr<CategoryLevelDataModel>& categoryData() const { return _categoryData; }
    void setCategoryData(std::shared_ptr<CategoryLevelDataModel> value) { _categoryData = std::move(value); }
    const std::string& level() const { return _level; }
    // Stores the value only; the visible label is written from it when the component starts.
    void setLevel(std::string value) { _level = std::move(value); }
    bool selected() const { return _selected; }
    // Sets the flag alone, without changing the sprite or the sibling order and without an event.
    // After setSelected(true), selectDifficulty returns early and does nothing.
    void setSelected(bool value) { _selected = value; }

    void selectDifficulty();
    void onDifficultyChange();
    void addListenerOnDifficultySelect(const Listener& listener);
    void removeListenerOnDifficultySelect(const Listener& listener);

protected:
    void _submAwake() override;
    void _submStart() override;
    void _submOnDestroy() override;

private:
    void _showSprite(const std::shared_ptr<engine::Sprite>& sprite);

    std::shared_ptr<CategoryLevelDataModel> _categoryData;
    std::string _level;
    bool _selected = false;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _buttonImage;
    engine::Ref<engine::Text> _buttonText;
    // Null before awake and after destroy, so the methods that use it test it first.
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
};

// The references may be left unset: both methods test each one before using it, so a layout
// without some of these parts still works.
class GraduationInfoComponent : public engine::Component {
public:
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Image> headerImage;
    engine::Ref<engine::Text> topHeader;
    engine::Ref<engine::Text> messageHeader;
    engine::Ref<engine::Text> messageBody;
    engine::Ref<engine::Text> goButtonText;

    void Start() override;
    void setGraduationText();
};

class GrammarPanelContainerComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using Listener = TovikLibs::Generic::EventsDispatcher::Callback<LessonStartEvent>;

    // Made visible by showButton. The tap itself has to be routed to onContinue, which sends the
    // LessonStartEvent to the listeners.
    engine::Ref<engine::GameObject> continueButton;
    engine::Ref<engine::Text> continueButtonText;

    void showButton();
    void onContinue();
    void addListenerOnContinue(const Listener& listener);
    void removeListenerOnContinue(const Listener& listener);

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
};

class HeaderBarHelpButtonEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("HeaderBarHelpButtonEvent")
    HeaderBarHelpButtonEvent() : EventDataBase(false) {}
};

class InfoDialogComponent : public engine::Component {
public:
    // Only a starting value: hideAfterSeconds overwrites it on each call.
    float secondsToShow = 1.5f;

    void Start() override { reset(); }
    void Update() override;
    void hideAfterSeconds(float seconds, const std::string& description);
    void reset();
    // Stays false between a call to hideAfterSeconds and the end of that frame, although the
    // object may already be visible.
    bool showing() const { return _show; }

private:
    engine::Step _showAtEndOfFrame();
    bool _show = false;
    float _timeElapsed = 0;
};

class LanguageSelectExclusive : public engine::Component {
public:
    // Chooses which case shows the object: true for no chosen language, false for a chosen one.
    // Start reads it once, so it must be set before then.
    bool activeWhenTarget = false;
    void Start() override;
};
