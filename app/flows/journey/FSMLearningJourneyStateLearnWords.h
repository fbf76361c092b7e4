/*
 * Declares a journey state that overrides the awake, start, update and destroy lifecycle calls and
 * reacts to carousel gestures, card buttons and the back button through one handler per event
 * type. The carousel's items, position and started flag are members, so they last exactly as long
 * as the state object. Event and component types are only forward declared here, so code that
 * looks inside them includes their headers itself.
 */
#pragma once
// The word-card screen: the selected lesson's words as a swiped carousel of flip cards, progress
// markers, the lesson's title and picture, and the study panels beside the carousel.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/data/models/ContentDataModels.h"
#include "app/flows/journey/FSMLearningJourneyFlowStates.h"
#include "engine/core/Object.h"

class HeaderBarBackButtonEvent;
class WordCarouselItemComponent;
class WordCarouselItemButtonPressEvent;
class WordCarouselItemComponentDragEvent;
class WordCarouselItemComponentPointerUpEvent;
class WordCarouselItemComponentRemoveEvent;
struct SourceReplaceModel;

class FSMLearningJourneyStateLearnWords : public FSMLearningJourneyState {
public:
    using FSMLearningJourneyState::FSMLearningJourneyState;

    void awake() override;
    void start() override;
    void update() override;
    void destroy() override;

    void _setHeader(bool show);
    void _setWords(const std::shared_ptr<WordDataMap>& lessonWords, bool sourceIsTarget, bool isPhonics);
    void _setStartingCarouselButtons();
    void _setSideIcon(const std::string& iconURL);
    void _startCarousel();
    // Both flags default to false, so a call with one argument asks for the move alone.
    void _setNextCarouselItem(bool next, bool playAudio = false, bool skipMultiple = false);
    void _onDrag(const WordCarouselItemComponentDragEvent& eventData);
    void _onPointerUp(const WordCarouselItemComponentPointerUpEvent& eventData);
    void _removeWordFromList(const WordCarouselItemComponentRemoveEvent& eventData);
    void _onWordButtonPress(const WordCarouselItemButtonPressEvent& eventData);
    void _onBack(const HeaderBarBackButtonEvent& eventData);
    void _setSourceTextComponent(engine::Text* text, const std::string& id,
                                 const std::vector<SourceReplaceModel>* replace = nullptr);

    engine::Ref<WordCarouselItemComponent> _selectedCarouselItem;
    std::vector<engine::Ref<engine::GameObject>> _wordCarouselItems;
    int32_t _validWordCount = 0;
    // Starts at -1, which is no valid index, so it must change before it is used on
    // _wordCarouselItems.
    int32_t _arrayPointer = -1;
    float _carouselItemPadding = 0;
    bool _carouselStarted = false;

private:
    std::shared_ptr<LessonDataModel> _lesson() const;
    void _listen(bool add);
    void _paintMarkers();
    void _moveTo(int32_t index);

    // Held by shared pointer so a callback can keep a copy and still read the flag after this
    // object is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
