/*
 * Ties a sliding panel to its option entries and to the event that carries a choice. Both scan
 * handlers pass a fixed LanguageFeatureOptions value into the one private _onFeatureSelect, so a
 * press of either takes the same route. Listeners typed as FeatureListener attach to a dispatcher
 * the panel holds, and two flags that outside code can read but not set tell whether the panel
 * shows and whether a choice was made.
 */
#pragma once
// The sliding panel of the target-language screen for a language without a full course yet: it
// announces the launch, offers the bonus features, and reports the first choice per showing as a
// `LanguageFeatureSelectEvent`.

#include <memory>
#include <string>
#include <vector>

#include "app/framework/BaseBehaviour.h"
#include "app/framework/EnumNames.h"
#include "app/framework/EventDataBase.h"
#include "app/framework/EventsDispatcher.h"
#include "app/flows/startup/LoginScreenSwipeComponent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The numbers are written out, so reordering the names keeps their values, for example
// ScanPindlets stays 2. The macro below lists the same names again, so a new entry has to be added
// in both places.
enum class LanguageFeatureOptions { LearningJourney = 0, ScanObject = 1, ScanPindlets = 2, Settings = 3, Profile = 4, Tasks = 5 };
TOVIK_ENUM_NAMES(LanguageFeatureOptions, LearningJourney, ScanObject, ScanPindlets, Settings, Profile, Tasks)

class LanguageFeatureSelectEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("LanguageFeatureSelectEvent")

    LanguageFeatureOptions featureID = LanguageFeatureOptions::LearningJourney;

    // Leaves featureID at LearningJourney, so an event made this way can't be told from a real
    // choice of that feature.
    LanguageFeatureSelectEvent() : EventDataBase(false) {}
    explicit LanguageFeatureSelectEvent(LanguageFeatureOptions featureID) : EventDataBase(false), featureID(featureID) {}
};

class LanguageFeatureOptionComponent : public engine::Component {
public:
    // An option whose optionID isn't set stands for LearningJourney, the entry with value 0.
    LanguageFeatureOptions optionID = LanguageFeatureOptions::LearningJourney;
    engine::Ref<engine::Button> optionButton;
    engine::Ref<engine::Text> title;

    // Hides itself and takes the title of its feature.
    void Awake() override;
    void setInteractable(bool interactable);
};

class LanguageFeatureSelectComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using LanguageFeatureOptions = ::LanguageFeatureOptions;
    using FeatureListener = TovikLibs::Generic::EventsDispatcher::Callback<LanguageFeatureSelectEvent>;

    static constexpr double slideSeconds = 0.8;

    std::vector<engine::Ref<LanguageFeatureOptionComponent>> options;
    engine::Ref<LoginScreenSwipeComponent> screenController;
    engine::Ref<engine::Text> launchingSoonHeader;
    engine::Ref<engine::Text> launchingSoonBody;
    engine::Ref<engine::Text> launchingSoonNext;
    engine::Ref<engine::Text> bonusFeatureHeader;
    engine::Ref<engine::Text> bonusFeatureBody;

    bool isShowing() const { return _isShowing; }
    bool optionSelected() const { return _optionSelected; }
    // Returns a reference to the panel's own pointer; a caller that needs the dispatcher for
    // longer than the panel must copy the shared_ptr.
    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }

    void showPanel(bool learningJourney, bool scanObject, bool scanPindlets);
    void hidePanel();
    void onScanObjectSelect() { _onFeatureSelect(LanguageFeatureOptions::ScanObject); }
    void onScanPindletsSelect() { _onFeatureSelect(LanguageFeatureOptions::ScanPindlets); }
    void goToScreen2();
    void onContribute();
    // The contact page of the web site the settings name.
    std::string contributeAddress() const;
    void addListenerOnFeatureSelect(const FeatureListener& listener);
    void removeListenerOnFeatureSelect(const FeatureListener& listener);

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    void _onFeatureSelect(LanguageFeatureOptions featureID);
    void _slide(float direction);
    void _setTexts();

    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    bool _isShowing = false;
    bool _optionSelected = false;
};
