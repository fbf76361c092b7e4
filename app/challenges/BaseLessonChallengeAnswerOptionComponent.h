#pragma once
// The base of every tappable answer of a challenge screen: it knows one answer id, reports a tap on
// its own dispatcher as a `LessonChallengeAnswerEvent`, can be marked as the current choice and can
// show a coloured selector frame over itself (the reveal of right and wrong).

#include <memory>
#include <string>
#include <vector>

#include "app/challenges/LessonChallengeEvents.h"
#include "app/data/ColourDataDefs.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BaseLessonChallengeAnswerOptionComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    using EventsDispatcher = TovikLibs::Generic::EventsDispatcher;

    engine::Ref<engine::Image> backgroundImage;
    // A frame over the option; carries an image.
    engine::Ref<engine::GameObject> selector;
    engine::Ref<engine::Text> answerDisplay;

    const std::string& wordID() const { return _wordID; }
    bool selected() const { return _selected; }
    bool showingSelector() const { return _showingSelector; }
    const std::shared_ptr<EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }

    // Bound to the option's button on its template.
    virtual void onSelect() {}

    void addListenerOnSelect(const EventsDispatcher::Callback<LessonChallengeAnswerEvent>& listener);
    void removeListenerOnSelect(const EventsDispatcher::Callback<LessonChallengeAnswerEvent>& listener);

    void setSelected();
    void setDeselected();
    void showSelector(Colour32 colour);

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

    void _sendSelectEvent(const std::string& word);
    static std::vector<std::string> _createAnswerList(const std::string& answer) { return {answer}; }

    std::string _wordID;
    bool _selected = false;
    bool _showingSelector = false;
    std::shared_ptr<EventsDispatcher> _eventsDispatcher;
};
