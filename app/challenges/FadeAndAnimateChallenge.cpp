/*
 * Plays a challenge's entrance, chosen by the name of its object. Start picks one of three timed
 * sequences: text options slide up and fade in, pictures pop up one after another, or the speaking
 * prompt appears before its record button. Each sequence first hides its elements and then brings
 * them back through waits and tweens, rechecking references where an object may have gone
 * meanwhile. Fade is separate: its caller drives it, and each call advances the prompt and
 * question texts by one frame.
 */
#include "app/challenges/FadeAndAnimateChallenge.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kSlideDistance = 40;
constexpr float kSlideSpeed = 70;
constexpr double kSlideStartDelay = 0.3;
constexpr double kOptionWait = 0.1;
constexpr double kButtonsBack = 0.5;
constexpr double kFadeWait = 0.5;
constexpr float kFadeSeconds = 0.8f;
constexpr double kPopWait = 0.5;
constexpr double kPopSeconds = 0.8;
constexpr double kPopGap = 0.05;
const engine::Color kPromptColour{139 / 255.0f, 142 / 255.0f, 143 / 255.0f, 1};
const engine::Color kQuestionColour{47 / 255.0f, 164 / 255.0f, 240 / 255.0f, 1};

// Searches inactive objects too, and gives null for a null transform, so callers need only test
// the result.
engine::Text* firstTextBelow(engine::Transform* t) {
    return t ? t->gameObject()->getComponentInChildren<engine::Text>(true) : nullptr;
}
}  // namespace

// The match is exact and includes the "(Clone)" suffix, so a renamed object gets no entrance at
// all.
FadeAndAnimateChallenge::Entrance FadeAndAnimateChallenge::entranceOf(const std::string& objectName) {
    for (const char* name : {"MatchSourceTargetChallenge(Clone)", "MatchTargetSourceChallenge(Clone)",
                             "ListeningChallenge(Clone)", "GrammarWordChallenge(Clone)"}) {
        if (objectName == name) return Entrance::TextOptions;
    }
    if (objectName == "SpeakingChallenge(Clone)") return Entrance::Speaking;
    if (objectName == "MatchIconChallenge(Clone)" || objectName == "ListeningIconChallenge(Clone)") return Entrance::Pictures;
    if (objectName == "SpellingChallenge(Clone)" || objectName == "SentenceChallenge(Clone)") return Entrance::PromptOnly;
    return Entrance::None;
}

engine::GameObject* FadeAndAnimateChallenge::_optionPanel() const {
    auto* group = gameObject()->getComponentInChildren<engine::VerticalLayoutGroup>(true);
    return group ? group->gameObject() : nullptr;
}

void FadeAndAnimateChallenge::Start() {
    const Entrance entrance = entranceOf(gameObject()->name);
    if (entrance == Entrance::None) return;
    templateName = gameObject()->name;
    promptText = transform()->find("PromptText");
    questionText = transform()->find("QuestionText");
    // The last sibling is drawn last, which keeps the prompt above the elements that move.
    if (promptText) promptText->setAsLastSibling();
    if (entrance == Entrance::TextOptions) {
        if (auto* panel = _optionPanel()) {
            // No option can be pressed while it is still hidden; TurnButtonsBackOn lifts this
            // after half a second.
            for (auto* button : panel->getComponentsInChildren<engine::Button>(true)) button->interactable = false;
        }
        startStep(DelayRemovalOfAnswerVert());
    } else if (entrance == Entrance::Speaking) {
        startStep(DelayPromptButton());
    } else if (entrance == Entrance::Pictures) {
        for (auto* image : gameObject()->getComponentsInChildren<engine::Image>(true)) {
            // Collected in tree order, which PoppingSquares relies on for its grid positions. At
            // scale zero a picture stays invisible until its pop.
            if (image->gameObject()->name != "MatchIconAnswerOption(Clone)") continue;
            image->transform()->setLocalScale({0, 0, 0});
            answerSquares.emplace_back(image);
        }
        startStep(PoppingSquares());
    }
}

engine::Step FadeAndAnimateChallenge::DelayRemovalOfAnswerVert() {
    co_await engine::endOfFrame();
    engine::Ref<engine::GameObject> panel = _optionPanel();
    if (!panel) co_return;
    // The first frame lets the group place the options. It is then switched off, since it would
    // otherwise set their positions again and undo the slide.
    if (auto* group = panel->getComponent<engine::VerticalLayoutGroup>()) group->setEnabled(false);
    co_await engine::endOfFrame();
    if (!panel || entranceOf(templateName) != Entrance::TextOptions) co_return;
    for (auto* image : panel->getComponentsInChildren<engine::Image>(true)) {
        // The panel's own background neither fades nor moves.
        if (image->gameObject() == panel.get()) continue;
        image->crossFadeAlpha(0, 0, true);
        if (auto* text = firstTextBelow(image->transform())) text->crossFadeAlpha(0, 0, true);
        auto* option = image->transform();
        // The resting place is read before the shift and passed on as the slide's goal: an option
        // at y = 100 drops to 60 and returns to 100.
        const engine::Vector3 pos = option->localPosition();
        option->setLocalPosition({pos.x, pos.y - kSlideDistance, 0});
        startStep(AnimateOption(option, pos));
        startStep(TurnButtonsBackOn(panel));
        startStep(StartFadingIn(panel));
    }
}

// The slide covers 40 units at 70 a second, about 0.57 s. With the wait of 0.1 s and the tween's
// delay of 0.3 s it ends roughly 0.97 s after it was started.
engine::Step FadeAndAnimateChallenge::AnimateOption(engine::Ref<engine::Transform> option, engine::Vector3 pos) {
    co_await engine::seconds(kOptionWait);
    if (!option) co_return;
    // The speed decides the time: the slide's distance over 70 units a second.
    const float distance = std::fabs(pos.y - option->localPosition().y);
    engine::Tweens::moveLocalY(option.get(), pos.y, distance / kSlideSpeed)
        .setDelay(kSlideStartDelay)
        .setEase("easeOutBack");
}

// Buttons come back at 0.5 s, before the slide has ended, so an option can be pressed while still
// moving.
engine::Step FadeAndAnimateChallenge::TurnButtonsBackOn(engine::Ref<engine::GameObject> panel) {
    co_await engine::seconds(kButtonsBack);
    if (!panel) co_return;
    for (auto* button : panel->getComponentsInChildren<engine::Button>(true)) button->interactable = true;
}

// Starts at 0.5 s and lasts 0.8 s, so the options are fully visible at about 1.3 s.
engine::Step FadeAndAnimateChallenge::StartFadingIn(engine::Ref<engine::GameObject> panel) {
    co_await engine::seconds(kFadeWait);
    if (!panel) co_return;
    for (auto* image : panel->getComponentsInChildren<engine::Image>(true)) {
        image->crossFadeAlpha(1, kFadeSeconds, false);
        if (auto* text = firstTextBelow(image->transform())) text->crossFadeAlpha(1, kFadeSeconds, false);
    }
}

engine::Step FadeAndAnimateChallenge::PoppingSquares() {
    co_await engine::seconds(kPopWait);
    // Looked up by name, not below this object. With the grid off, the pictures keep the places it
    // gave them.
    if (auto* grid = engine::GameObject::find("OptionsPanel")) {
        if (auto* layout = grid->getComponent<engine::GridLayoutGroup>()) layout->setEnabled(false);
    }
    // An index past the end or a picture that is gone is skipped, so the calls below need no
    // checks of their own.
    auto pop = [this](size_t index) {
        if (index >= answerSquares.size() || !answerSquares[index]) return;
        engine::Tweens::scale(answerSquares[index]->transform(), {1, 1, 1}, kPopSeconds).setEase("easeOutBack");
    };
    // Clockwise round a two-by-two grid: top left, top right, bottom right, bottom left.
    pop(0);
    co_await engine::seconds(kPopGap);
    pop(1);
    co_await engine::seconds(kPopGap);
    // Four pictures pop in the order 0, 1, 3, 2 at 0.5, 0.55, 0.6 and 0.65 s. With three there is
    // no bottom right, so index 2 follows index 1 directly.
    if (answerSquares.size() > 3) {
        pop(3);
        co_await engine::seconds(kPopGap);
    }
    if (answerSquares.size() > 2) pop(2);
    // Pictures beyond a two-by-two grid follow in order, so that none stays invisible.
    for (size_t index = 4; index < answerSquares.size(); ++index) {
        co_await engine::seconds(kPopGap);
        pop(index);
    }
}

engine::Step FadeAndAnimateChallenge::DelayPromptButton() {
    engine::Transform* record = transform()->find("RecordButton");
    if (record) {
        // Only the graphics are switched off; the button's object stays active.
        if (auto* image = record->gameObject()->getComponent<engine::Image>()) image->setEnabled(false);
        if (auto* inner = record->find("Image")) {
            if (auto* graphic = inner->gameObject()->getComponent<engine::Graphic>()) graphic->setEnabled(false);
        }
    }
    co_await engine::seconds(0.1);
    if (record) {
        // Moved out from under the button, keeping its place on screen. RecordButton later sets
        // the button's scale to zero, and a bubble still below it would shrink too.
        if (auto* bubble = record->find("PromptBubble")) bubble->setParent(transform(), true);
    }
    startStep(PromptButton());
    engine::Ref<FadeAndAnimateChallenge> self(this);
    // Runs 1 s after the bubble starts, about 1.1 s into the entrance.
    invoke("RecordButton", 1.0, [self] {
        if (self) self->RecordButton();
    });
}

engine::Step FadeAndAnimateChallenge::PromptButton() {
    // The flag lets the bubble grow once, however often this step is started.
    if (!promptBubbleFired) {
        promptBubbleFired = true;
        if (auto* bubble = engine::GameObject::find("PromptBubble")) {
            // The bubble grows in where an animator would play its pop.
            bubble->transform()->setLocalScale({0, 0, 0});
            engine::Tweens::scale(bubble->transform(), {1, 1, 1}, kPopSeconds).setEase("easeOutBack");
        }
    }
    co_await engine::seconds(0);
}

void FadeAndAnimateChallenge::RecordButton() {
    // Runs once: a second call would shrink a button already in use and grow it again.
    if (micAnimation) return;
    micAnimation = true;
    engine::Transform* record = transform()->find("RecordButton");
    if (!record) return;
    if (auto* image = record->gameObject()->getComponent<engine::Image>()) image->setEnabled(true);
    if (auto* inner = record->find("Image")) {
        if (auto* graphic = inner->gameObject()->getComponent<engine::Graphic>()) graphic->setEnabled(true);
    }
    // Set to zero in the same call that switches the graphics on, so the button never shows at
    // full size before it grows.
    record->setLocalScale({0, 0, 0});
    engine::Tweens::scale(record, {1, 1, 1}, kPopSeconds).setEase("easeOutBack");
}

// The timers count alpha in 255ths. Counted from zero, the prompt gains 230 a second and is done
// after about 1.1 s; the question waits until the prompt has passed 100, about 0.43 s, and then
// gains 200 a second.
void FadeAndAnimateChallenge::Fade() {
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    if (timer < 255) {
        if (auto* text = firstTextBelow(promptText.get())) {
            engine::Color c = kPromptColour;
            c.a = static_cast<float>(static_cast<int32_t>(timer) & 0xFF) / 255.0f;
            text->color = c;
        }
        timer += dt * 230;
        if (timer <= 100) return;
    } else {
        timer = 255;
    }
    // The listening challenge's question keeps its colour and alpha; its timer goes straight to
    // the end value.
    if (timer1 < 250 && templateName != "ListeningChallenge(Clone)") {
        if (auto* text = firstTextBelow(questionText.get())) {
            engine::Color c = kQuestionColour;
            c.a = static_cast<float>(static_cast<int32_t>(timer1) & 0xFF) / 255.0f;
            text->color = c;
        }
        timer1 += dt * 200;
    } else {
        timer1 = 255;
    }
}
