#pragma once
// The panel on which the learner reports a problem with the current challenge; the note goes to the
// app server with the language, category, lesson, challenge and the category's content sets.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

class ReportIssueComponent : public engine::Component {
public:
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> placeholder;
    engine::Ref<engine::Button> button;

    void onShow();
    void onHide();
    void onSend();
    void onSuccess() { onHide(); }
    // The panel stays open with the note, so the learner can send it again, and says it was not sent.
    void onError();
};
