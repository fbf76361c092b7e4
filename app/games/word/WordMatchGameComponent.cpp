/*
 * Runs one round of a card game, from dealing the cards to reporting the score. init picks the
 * target word, spawns the scene and wires the buttons; createScene needs that scene and target to
 * lay out the cards, and onPreGameAnim sets them sliding. A card is scored either after a press,
 * in onInteractionResponse, or when it slides past its cutoff in CardAnimation::Update. Both ways
 * meet in addInactive, whose exit tween ends in onComplete. That call raises index, and Update
 * closes the round once index reaches word_count.
 */
#include "app/games/word/WordMatchGameComponent.h"

#include <algorithm>
#include <cmath>

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/framework/Shuffle.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/games/engine/InteractionModel.h"
#include "app/games/word/FSMWordMatch.h"
#include "app/services/TranslationTextUtil.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/text/Rounding.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

// Tint for the body of the front card only; its fill keeps its own colour.
constexpr engine::Color kFrontCard{222 / 255.0f, 236 / 255.0f, 249 / 255.0f, 1};

// Gives null for a missing object, child or renderer alike, so callers need to test just one
// pointer.
engine::SpriteRenderer* spriteOf(engine::GameObject* object, const char* child = nullptr) {
    if (!object) return nullptr;
    if (child) {
        engine::Transform* found = object->transform()->find(child);
        object = found ? found->gameObject() : nullptr;
    }
    return object ? object->getComponent<engine::SpriteRenderer>() : nullptr;
}

Colour32 to8Bit(engine::Color c) {
    auto channel = [](float v) {
        return static_cast<uint8_t>(std::clamp(engine::text::roundHalfEvenToInt32(v * 255.0), 0, 255));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Ignores the alpha stored in c, which lets the fade in Update keep a fixed base colour and vary
// only the alpha.
engine::Color withAlpha(Colour32 c, float alpha) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha}; }

}  // namespace

// The counter is static and outlives the component, so each new game has to reset it.
void WordMatchGameComponent::Start() { waterCounter = 0; }

// Prepares the round but deals no cards; createScene does that from the words, max_words and game
// set here. The timer stays off until onPreGameAnim, so the opening animation costs the player no
// time.
void WordMatchGameComponent::init(int32_t maxWords, const WordList& list, float speed, int32_t correctSeconds,
                                  int32_t incorrectSeconds) {
    GameEngine* engine = GameEngine::Instance();
    if (engine) engine->disableTimer();
    words = list;
    max_words = maxWords;
    time_correct = correctSeconds;
    time_incorrect = incorrectSeconds;
    incorrect = 0;
    // Added to each card's own speed later. With round_speed 2 and speed 0.1 it is 0.2, which
    // turns the default 0.005 into 0.205.
    speed_modifier = static_cast<float>(engine ? engine->round_speed : 0) * speed;
    game = GameSceneTools::instantiate("Templates/GameEngine/GameUI/WordMatchGame");
    GameSceneTools::instantiate("Templates/GameEngine/WordMatchCamera");
    _setTarget();

    // The listeners and tweens below can fire after this component is gone, so they hold a Ref and
    // test it on each call instead of capturing this.
    engine::Ref<WordMatchGameComponent> self(this);
    auto bind = [&](engine::GameObject* object, bool tick) {
        auto* button = object ? object->getComponent<engine::Button>() : nullptr;
        if (!button) return;
        button->onClick.addListener([self, tick] {
            if (WordMatchGameComponent* match = self.get()) match->press(tick);
        });
    };
    bind(btn_incorrect.get(), false);
    bind(btn_correct.get(), true);

    engine::Text* help = GameSceneTools::descriptionText();
    engine::GameObject* description = help ? help->transform()->parent()->gameObject() : nullptr;
    if (description) {
        description->transform()->setLocalEulerAngles({90, 0, 0});
        engine::Ref<engine::GameObject> panelRef(description);
        // Swings the panel from edge-on to flat in one second. createScene must have dealt the
        // cards by the end of it, because onPreGameAnim starts just the cards it finds under the
        // scene.
        engine::Tweens::value(description, 90, 0, 1.0, [panelRef](float x) {
            if (engine::GameObject* p = panelRef.get()) p->transform()->setLocalEulerAngles({x, 0, 0});
        }).setOnComplete([self] {
            if (WordMatchGameComponent* match = self.get()) match->onPreGameAnim();
        });
    } else {
        // Without a panel there is no tween to wait for, so play starts at once.
        onPreGameAnim();
    }
    const auto dispatcher = GameSceneTools::gameTextEvents();
    GameSceneTools::bindSourceText(help, "GWordMatchMainText", dispatcher);
    GameSceneTools::bindSourceText(txt_drop_zone.get(), "GWordMatchDropZone", dispatcher);
}

// With no words, target_word, the description and the engine's target all stay as they were.
void WordMatchGameComponent::_setTarget() {
    if (words.empty()) return;
    // The result is used as an index unchecked, so the upper bound has to be exclusive: 5 words
    // need a pick from 0 to 4.
    target_word = words[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(words.size())))];
    if (engine::Text* word = GameSceneTools::descriptionText("Text (1)")) word->setText(target_word->sourceWord);
    GameSceneTools::showDescriptionIcon("WordMatchGame2D_Mobile(Clone)", target_word->iconURL);
    if (GameEngine* engine = GameEngine::Instance()) {
        engine->setGameTarget(SceneObjectTargetEvent(target_word->wordID, target_word->sourceWord, target_word->sourceWord));
    }
}

// Deals the cards and shows the 3D camera's picture in this view. A short list is padded with the
// target, so 6 words with max_words 10 gain 4 more target cards; a longer list isn't cut.
void WordMatchGameComponent::createScene() {
    if (auto* group = getComponentInParent<engine::CanvasGroup>()) group->alpha = 1;
    while (target_word && static_cast<int32_t>(words.size()) < max_words) words.push_back(target_word);
    // Shuffling after the padding spreads the target copies through the stack. The count is taken
    // from the padded list, as the end of the round is measured against it.
    Shuffle::random(words);
    word_count = static_cast<int32_t>(words.size());
    engine::GameObject* scene = game.get();
    for (int32_t i = 0; i < word_count; ++i) {
        engine::GameObject* card = GameSceneTools::instantiate("Templates/GameEngine/GameUI/card-ligh");
        if (!card) continue;
        const WordDataModel& word = *words[static_cast<size_t>(i)];
        // The first grandchild is Fill/Text in the card template. A renderer there goes far above
        // the fill's order of 1, so the label isn't covered.
        if (card->transform()->childCount() > 0 && card->transform()->children().front()->childCount() > 0) {
            engine::GameObject* inner = card->transform()->children().front()->children().front()->gameObject();
            if (auto* renderer = inner->getComponent<engine::Renderer>()) renderer->sortingOrder = 32001;
        }
        if (auto* identity = card->getComponent<WordInteractionModel>()) identity->setModel(word.wordID, word.sourceWord, word.targetWord);
        if (auto* fall = card->getComponent<CardAnimation>()) {
            fall->cutoff = -0.1f;
            fall->active = false;
            fall->time_incorrect = time_incorrect;
        }
        if (engine::Transform* label = card->transform()->find("Fill/Text")) {
            if (auto* text = label->gameObject()->getComponent<engine::TextMesh>()) {
                text->text = TranslationTextUtil::getText(word.targetWord, 10, TranslationTextUtil::Type::Target);
            }
        }
        // Spreads the stack evenly from 1 upward: with 10 cards and height 7 the first is at 1,
        // the second at 1.7 and the last at 7.3. Since y and z are equal, later cards are both
        // higher and farther away, and child order is the order of arrival, which _frontCard
        // relies on.
        const float y = 1 + static_cast<float>(i) * height / static_cast<float>(word_count);
        card->transform()->setPosition({0, y, y});
        if (scene) card->transform()->setParent(scene->transform(), true);
    }
    setCardActive();
    GameEngine* engine = GameEngine::Instance();
    engine::GameObject* content = engine ? engine->ui_content.get() : nullptr;
    engine::GameObject* cameraObject = engine::GameObject::findWithTag("3DGameCamera");
    auto* camera = cameraObject ? cameraObject->getComponent<engine::Camera>() : nullptr;
    if (!content || !camera) return;
    const engine::Rect area = content->rectTransform()->rect();
    // At least 1 by 1, since an area that has not been laid out can measure zero.
    auto texture = std::make_shared<engine::RenderTexture>(std::max(1, static_cast<int32_t>(area.width)),
                                                           std::max(1, static_cast<int32_t>(area.height)), 16);
    camera->targetTexture = texture;
    if (auto* raw = getComponent<engine::RawImage>()) raw->texture = texture;
}

// The scene's first two children are env and DropLine, so cards begin at index 2 and the earliest
// dealt one still there is the front card. Two or fewer children mean that no card is waiting.
engine::GameObject* WordMatchGameComponent::_frontCard() const {
    engine::GameObject* scene = game.get();
    if (!scene || scene->transform()->childCount() <= 2) return nullptr;
    return scene->transform()->children()[2]->gameObject();
}

// Call this after the previous front card has been detached, or that same card is tinted again.
void WordMatchGameComponent::setCardActive() {
    engine::GameObject* front = _frontCard();
    if (!front) return;
    if (auto* sprite = spriteOf(front)) sprite->color = kFrontCard;
    if (engine::Transform* fill = front->transform()->find("Fill")) {
        engine::Vector3 position = fill->localPosition();
        position.z = -0.001f;
        fill->setLocalPosition(position);
    }
}

// Switches on the clock, the cards and is_active together; until then Update can't end the round.
// Each call adds speed_modifier again, so it belongs once after each deal.
void WordMatchGameComponent::onPreGameAnim() {
    if (GameEngine* engine = GameEngine::Instance()) engine->enableTimer();
    if (engine::GameObject* scene = game.get()) {
        for (auto* fall : scene->getComponentsInChildren<CardAnimation>(true)) {
            fall->active = true;
            // At the cap of 1 unit per second the first card, dealt at 1, still takes about 1.1
            // seconds to reach the cutoff of -0.1.
            fall->speed = std::min(1.0f, fall->speed + speed_modifier);
        }
    }
    is_active = true;
}

// Stores the answer before handling the tap, because onInteractionResponse judges by these flags.
void WordMatchGameComponent::press(bool tick) {
    has_selected_yes = tick;
    has_selected_no = !tick;
    _onObjectTap();
}

// Takes the front card out of the stack and sends its id out as an input event. Presses are
// ignored while another card is being handled or when none is waiting, so they can't skip ahead.
void WordMatchGameComponent::_onObjectTap() {
    if (is_processing) return;
    engine::GameObject* front = _frontCard();
    if (!front) return;
    is_processing = true;
    inactive_object = front;
    // Detaching moves the next card to index 2, where setCardActive finds it when the response
    // arrives.
    front->transform()->setParent(nullptr, true);
    auto* identity = front->getComponent<WordInteractionModel>();
    GameEngine* engine = GameEngine::Instance();
    if (!identity || !engine || !engine->event_dispatcher) return;
    selected_id = identity->id;
    engine->event_dispatcher->dispatch(InteractionActionEvent(
        InteractionActionEvent::TYPE::INPUT, std::make_shared<ObjectInteraction>(ObjectTarget(selected_id), InteractionStat())));
}

// INCORRECT makes the cross the right answer, and another type makes it the tick. A cross on an
// INCORRECT card therefore ends in _onCorrect, a tick on it in _onIncorrect. A response without a
// type tints the next card and scores nothing.
void WordMatchGameComponent::onInteractionResponse(const InteractionResponseEvent& e) {
    setCardActive();
    if (!e.type) return;
    const bool right = *e.type == InteractionResponseEvent::TYPE::INCORRECT ? has_selected_no : has_selected_yes;
    if (right) {
        _onCorrect();
    } else {
        _onIncorrect();
    }
}

// Uses the selected_id and inactive_object left by _onObjectTap. A right card flies up to 5, a
// wrong one drops to -5.
void WordMatchGameComponent::_onCorrect() {
    if (GameEngine* engine = GameEngine::Instance()) {
        engine->playSound("GameCorrect");
        engine->playWordSound(selected_id);
        engine->addTime(static_cast<float>(time_correct));
    }
    addInactive(inactive_object.get(), 5, &ColourDataDefs::gameBaseGreen, &ColourDataDefs::gameFlashingGreen);
}

void WordMatchGameComponent::_onIncorrect() {
    GameEngine* engine = GameEngine::Instance();
    if (engine) engine->playSound("Incorrect");
    incorrect += 1;
    if (engine) engine->removeTime(static_cast<float>(time_incorrect));
    addInactive(inactive_object.get(), -5, &ColourDataDefs::gameBaseRed, &ColourDataDefs::gameFlashingRed);
}

// Detaching repeats what a tap has already done, but for a missed card it is the step that takes
// it off the stack and lets the child count fall to 2. The colour is a member pointer, looked up
// in the colour definitions at the time of the call.
void WordMatchGameComponent::addInactive(engine::GameObject* card, float position, Colour32 ColourDataDefs::*colour,
                                         Colour32 ColourDataDefs::* /*unused*/) {
    if (!card) return;
    is_processing = true;
    card->transform()->setParent(nullptr, true);
    inactive.emplace_back(card);
    startStep(_exit(card, position, DataDefsManager::instance().colourDefs.*colour));
}

// Moves the card for half a second and leaves the fading to Update. The fade fields exist only
// once, so a new exit takes the fade over from an earlier card.
engine::Step WordMatchGameComponent::_exit(engine::Ref<engine::GameObject> card, float position, Colour32 colour) {
    engine::GameObject* moving = card.get();
    if (!moving) co_return;
    engine::Ref<WordMatchGameComponent> self(this);
    // The card has no parent by now, so this local target is also its world position.
    engine::Tweens::moveLocal(moving->transform(), {0, position, transform()->position().z}, 0.5)
        .setEase("easeInCirc")
        .setOnComplete([self, card] {
            WordMatchGameComponent* match = self.get();
            if (match && card) match->onComplete(card.get());
        });
    if (auto* fill = spriteOf(moving, "Fill")) fill->color = colour.toColor();
    mainFade = to8Bit(spriteOf(moving) ? spriteOf(moving)->color : engine::Color::white());
    // The label fades in the body's colour rather than in its own.
    textFade = mainFade;
    obj = moving;
    state = colour;
    // At 400 a second, 255 lasts about 0.64 seconds, longer than the 0.5 second move, so the card
    // is still faintly visible when it is removed.
    timer = 255;
    fireTimer = true;
    co_await engine::seconds(0.05);
}

// Ends an exit, for right and wrong cards alike, and lets presses through again. Raising index
// here rather than at the press keeps the round open until the last card has finished moving.
void WordMatchGameComponent::onComplete(engine::GameObject* card) {
    is_processing = false;
    if (card) engine::destroy(card);
    index += 1;
}

// Only detaches the card: no exit starts, and index, incorrect and is_processing stay as they are.
void WordMatchGameComponent::setCardInactive(engine::GameObject* card, bool interaction) {
    if (!card) return;
    is_interaction = interaction;
    card->transform()->setParent(nullptr, true);
    inactive_object = card;
}

// Finds the button by the object name given in buildScreen; without an Animator on it nothing
// plays.
void WordMatchGameComponent::CorrectPressedAnim() {
    if (engine::GameObject* object = engine::GameObject::find("Correct")) {
        if (auto* animator = object->getComponent<engine::Animator>()) animator->setTrigger("correctTap");
    }
}

void WordMatchGameComponent::InCorrectPressedAnim() {
    if (engine::GameObject* object = engine::GameObject::find("Incorrect")) {
        if (auto* animator = object->getComponent<engine::Animator>()) animator->setTrigger("incorrectTap");
    }
}

// Closes the round and, separately, fades the leaving card. The round check stands first because
// the fade part returns early when no fade is running.
void WordMatchGameComponent::Update() {
    engine::GameObject* scene = game.get();
    if (is_active && scene && scene->transform()->childCount() == 2 && index == word_count) {
        // Cleared first, so the round is reported only once.
        is_active = false;
        GameEngine* engine = GameEngine::Instance();
        // 8 cards with 2 wrong give 0.75, and a maximum of 100 then becomes 75, with any fraction
        // cut off. A round without cards scores 0 instead of dividing by zero.
        const float accuracy = index > 0 ? static_cast<float>(index - incorrect) / static_cast<float>(index) : 0;
        if (engine) {
            engine->current_max_score = static_cast<int32_t>(accuracy * static_cast<float>(engine->current_max_score));
            engine->updateScore();
            engine->sendGameRoundCompleteEvent(accuracy);
        }
        GameSceneTools::releaseSourceText(GameSceneTools::descriptionText());
        GameSceneTools::releaseSourceText(txt_drop_zone.get());
        if (engine::GameObject* host = engine::GameObject::find("Engine")) {
            for (auto* source : host->getComponents<engine::AudioSource>()) {
                if (source->clip() && source->clip()->name() == "GameBG1") source->setVolume(1);
            }
        }
        if (FSMWordMatchGameComponent* flow = FSMWordMatchGameComponent::find()) {
            flow->controller().stateChange(FSMWordMatchStates::Complete);
        }
    }
    if (!fireTimer) return;
    timer -= 400 * static_cast<float>(engine::Time::deltaTime());
    // The tween may have destroyed the card already; the timer then just runs out.
    if (engine::GameObject* fading = obj.get()) {
        // After 0.25 seconds timer is 155, which gives an alpha of about 0.61.
        const float alpha = static_cast<float>(static_cast<int32_t>(timer) & 0xFF) / 255.0f;
        if (auto* fill = spriteOf(fading, "Fill")) fill->color = withAlpha(state, alpha);
        if (auto* own = spriteOf(fading)) own->color = withAlpha(mainFade, alpha);
        if (auto* text = fading->getComponentInChildren<engine::TextMesh>(true)) text->color = withAlpha(textFade, alpha);
    }
    if (timer < 0) {
        obj = nullptr;
        fireTimer = false;
        timer = 255;
    }
}

// Stops the buttons and the slide together, so waiting cards can be neither answered nor missed
// during a pause.
void WordMatchGameComponent::onPause(const GamePauseEvent& e) {
    for (auto& button : {btn_correct, btn_incorrect}) {
        if (auto* clicks = button ? button->getComponent<engine::Button>() : nullptr) clicks->interactable = !e.pause;
    }
    if (engine::GameObject* scene = game.get()) {
        for (auto* fall : scene->getComponentsInChildren<CardAnimation>(true)) fall->active = !e.pause;
    }
}

// Adds to the speed rather than replacing it, up to 1: 0.9 plus 0.3 gives 1.
void CardAnimation::setSpeed(float value) { speed = std::min(1.0f, speed + value); }

// Lowers y and z by equal steps, so the two, dealt equal, reach the cutoff together. A card that
// gets there costs time and counts as wrong without a press.
void CardAnimation::Update() {
    if (!active) return;
    const float step = speed * static_cast<float>(engine::Time::deltaTime());
    engine::Vector3 position = transform()->position();
    position = {0, position.y - step, position.z - step};
    transform()->setPosition(position);
    if (position.y > cutoff || position.z > cutoff) return;
    // Cleared first, so one miss is charged once.
    active = false;
    if (GameEngine* engine = GameEngine::Instance()) engine->removeTime(static_cast<float>(time_incorrect));
    if (WordMatchGameComponent* match = WordMatchGameComponent::Instance()) {
        match->incorrect += 1;
        match->addInactive(gameObject(), -10, &ColourDataDefs::gameBaseRed, &ColourDataDefs::gameFlashingRed);
        // Has to follow addInactive, which detaches this card; before that, index 2 could still be
        // this one.
        match->setCardActive();
    }
}

void WordMatchIntroComponent::Start() {
    engine::Ref<WordMatchIntroComponent> self(this);
    if (engine::Button* play = btn_play.get()) {
        play->onClick.addListener([self] {
            if (WordMatchIntroComponent* intro = self.get()) {
                // Set before onPlay, so the timeout or tap in Update doesn't start the game again.
                intro->is_complete = true;
                intro->onPlay();
            }
        });
    }
    const DataDefsManager& defs = DataDefsManager::instance();
    if (txt_header) txt_header->setText(defs.text("GWordMatchIntroHeader"));
    if (txt_drop_zone) txt_drop_zone->setText(defs.text("GWordMatchDropZone"));
    if (txt_continue) txt_continue->setText(defs.text("GContinue"));
    if (txt_prompt) txt_prompt->setText(defs.text("GWordMatchIntroPrompt"));
}

// Starts the game after 5 seconds, or once a lone finger is lifted anywhere on the screen. The
// touch is read only when there is exactly one.
void WordMatchIntroComponent::Update() {
    if (is_complete) return;
    auto_start_time += static_cast<float>(engine::Time::deltaTime());
    const bool due = auto_start_time >= auto_elasped_time;
    const bool tapped = engine::Input::touchCount() == 1 && engine::Input::getTouch(0).phase == engine::TouchPhase::Ended;
    if (due || tapped) {
        is_complete = true;
        onPlay();
    }
}

// The button, the timeout and the tap all end here. The flow moves on to Initialise before the
// screen removes itself.
void WordMatchIntroComponent::onPlay() {
    UserDataManager::instance().onTutorialComplete("worddropIntroTutorial", [] {}, true, false);
    if (FSMWordMatchGameComponent* flow = FSMWordMatchGameComponent::find()) {
        flow->controller().stateChange(FSMWordMatchStates::Initialise);
    }
    engine::destroy(gameObject());
}

// The name check lets only instantiated copies spawn a further segment. Each call raises the
// counter and adds it to the new segment's order, so the third adds 3 and later water is drawn
// above earlier water.
void WaterComponent::CreateWater() {
    if (gameObject()->name != "waterSeg_00(Clone)") return;
    engine::GameObject* env = engine::GameObject::find("env");
    engine::GameObject* segment = GameSceneTools::instantiate("waterSeg_00", env ? env->transform() : nullptr);
    WordMatchGameComponent::waterCounter += 1;
    if (!segment) return;
    if (auto* renderer = segment->getComponentInChildren<engine::Renderer>(true)) {
        renderer->sortingOrder += WordMatchGameComponent::waterCounter;
    }
}

// Destroys whatever object enters the trigger, without checking its kind.
void WaterShredderComponent::OnTriggerEnter(engine::Collider* other) {
    if (other) engine::destroy(other->gameObject());
}
