/*
 * Declares the journey state that fills the feature panel on start and leaves it on a choice or a
 * back press; its picture helpers share the fields below.
 */
#pragma once
// The choice between a lesson and its word cards (or a grammar lesson's tips).

#include <memory>
#include <string>
#include <vector>

#include "app/flows/journey/FSMLearningJourneyFlowStates.h"

class HeaderBarBackButtonEvent;
class LessonFeatureSelectEvent;
class SourceTextConverter;
struct SourceReplaceModel;
struct LessonDataModel;
namespace engine {
class Texture;
}

class FSMLearningJourneyStateFeatureSelect : public FSMLearningJourneyState {
public:
    using FSMLearningJourneyState::FSMLearningJourneyState;

    void awake() override;
    void start() override;
    void update() override;
    void destroy() override;

    void _onFeatureSelect(const LessonFeatureSelectEvent& eventData);
    void _onBack(const HeaderBarBackButtonEvent& eventData);
    SourceTextConverter* _setSourceTextComponent(engine::Text* text, const std::string& id,
                                                 const std::vector<SourceReplaceModel>* replace = nullptr);

    // Set by start, and null if the lookup finds no lesson; _setIcon and _setPhoto test it before
    // use.
    std::shared_ptr<LessonDataModel> _selectedLesson;

private:
    void _setBGColour();
    void _setIcon(const std::string& iconID);
    void _setPhoto();
    void _setTexture(const std::shared_ptr<engine::Texture>& texture);

    // Callbacks hold their own share of this flag, so they can still read it when the state object
    // is gone; destroy sets it to false.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // The built-in custom-lesson photo is tried once per opening.
    bool _builtInPhotoTried = false;
};
