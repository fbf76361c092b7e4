/*
 * Plays a conversation bubble by bubble, takes a true or false answer about it and then lets the
 * learner switch its language. initSuperChallenge builds all bubbles inactive, and the panel
 * reveals the first when it starts. From there each bubble's finish callback comes back to the
 * challenge, which pauses and asks the panel for the next one. An answer breaks into this chain by
 * revealing everything at once. The order of the panel's bubble list matters throughout, because
 * highlighting and translation find bubbles by index. A separate check runs once after building
 * and gives the two speakers different avatars.
 */
#include "app/challenges/ConversationChallengeComponent.h"

#include "app/challenges/ChallengeSupport.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/framework/Shuffle.h"
#include "app/ui/TextComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {
// Added after a bubble's own wait: a line with a 3 second clip is followed by the next one after
// about 3.5 seconds.
constexpr double kNextBubbleDelay = 0.5;
// Preferred height given to a bubble before it is measured again. updateSize replaces it only for
// tall text, so a short line keeps it.
constexpr float kToggledBubbleHeight = 63;
const std::string kTrue = "True";
const std::string kFalse = "False";

// Builds the names that setImage loads and CharacterReset compares, so both depend on this format.
// F with 1 gives "Character-S-F", M with 7 gives "Character-S-M7".
std::string avatarName(const std::string& gender, int32_t number) {
    // The first picture of the school series has no number.
    return "Character-S-" + gender + (number == 1 ? std::string{} : std::to_string(number));
}
}  // namespace

// ---- the bubble list ----

void ConversationChallengeOptionPanelComponent::_submStart() {
    BaseLessonChallengeOptionPanelComponent::_submStart();
    // Starts the chain of reveals, so the bubbles must have been added by now; with an empty list
    // nothing is revealed here.
    if (!_sentences.empty() && _sentences.front()) _sentences.front()->revealOption(true);
}

void ConversationChallengeOptionPanelComponent::addSentenceOption(ConversationChallengeAnswerOption* option) {
    // The order of adding is the order of revealing, and the index that onResult and
    // _toggleLanguage use.
    _sentences.emplace_back(option);
}

// Reveals the first hidden bubble and stops there; the bubble's callback leads to the next call.
// When none is left it ends the reveal. Callbacks that arrive after revealAll also end up here and
// merely set the final state again.
void ConversationChallengeOptionPanelComponent::revealNext() {
    for (const auto& sentence : _sentences) {
        if (!sentence || sentence->revealed) continue;
        sentence->revealOption(true);
        // Holds only while lines are still being added; _finishReveal puts the elastic movement
        // back.
        if (scrollRect) scrollRect->movementType = engine::ScrollRect::MovementType::Unrestricted;
        startStep(_updateSizeLater(sentence, false));
        return;
    }
    _finishReveal();
}

// Passes false so that the remaining lines don't all speak at once. Bubbles already revealed are
// skipped, so a line being spoken goes on.
void ConversationChallengeOptionPanelComponent::revealAll() {
    for (const auto& sentence : _sentences) {
        if (!sentence || sentence->revealed) continue;
        sentence->revealOption(false);
        startStep(_updateSizeLater(sentence, false));
    }
    _finishReveal();
}

// Looks for DragBlock among the children of the panel's grandparent and works without it. It can
// run several times, since it only sets fixed values.
void ConversationChallengeOptionPanelComponent::_finishReveal() {
    engine::Transform* parent = transform()->parent();
    engine::Transform* grandParent = parent ? parent->parent() : nullptr;
    if (grandParent) {
        if (auto* block = grandParent->find("DragBlock")) {
            if (auto* image = block->gameObject()->getComponent<engine::Image>()) image->setEnabled(false);
        }
    }
    if (scrollRect) scrollRect->movementType = engine::ScrollRect::MovementType::Elastic;
}

void ConversationChallengeOptionPanelComponent::tooggleSize() {
    for (const auto& sentence : _sentences) {
        if (sentence) startStep(_updateSizeLater(sentence, true));
    }
}

// The option is taken by value because the step outlives the caller's loop variable. It is tested
// after the wait, as the bubble may be gone by the end of the frame, when the layout has sizes to
// measure.
engine::Step ConversationChallengeOptionPanelComponent::_updateSizeLater(
    engine::Ref<ConversationChallengeAnswerOption> option, bool resetFirst) {
    co_await engine::endOfFrame();
    if (!option) co_return;
    // updateSize measures against the bubble's present width. A bubble already narrowed to half
    // would be compared with that half, so the anchors are first opened to the full 0 to 1.
    if (resetFirst) {
        if (option->mainLayout) option->mainLayout->preferredHeightValue = kToggledBubbleHeight;
        if (option->bubbleRect) {
            option->bubbleRect->anchorMin = {0, option->bubbleRect->anchorMin.y};
            option->bubbleRect->anchorMax = {1, option->bubbleRect->anchorMax.y};
        }
    }
    option->updateSize();
}

// ---- the avatar check ----

void ConversationChallengeCharacterControls::Update() {
    if (!_startChecking || !_optionsPanel) return;
    for (auto* child : _optionsPanel->children()) {
        auto* bubble = child->gameObject()->getComponent<ConversationChallengeAnswerOption>();
        if (!bubble) continue;
        // The sides are told apart by object name alone. If the templates are renamed, both lists
        // stay empty and the check ends without comparing anything.
        if (child->gameObject()->name.find("ConversationBubbleL(Clone)") != std::string::npos) {
            _conversationBubble_L.emplace_back(bubble);
        } else if (child->gameObject()->name.find("ConversationBubbleR(Clone)") != std::string::npos) {
            _conversationBubble_R.emplace_back(bubble);
        }
    }
    _startChecking = false;
    if (_conversationBubble_L.empty() || _conversationBubble_R.empty()) return;
    // Comparing the first of each side is enough, because _initConversation gives all bubbles of
    // one side the same avatar.
    if (_conversationBubble_L.front() && _conversationBubble_R.front() &&
        _conversationBubble_L.front()->iconName() == _conversationBubble_R.front()->iconName()) {
        CharacterReset("icons");
    }
}

// Gives every left bubble another avatar of the same gender. It acts only if the argument contains
// "icon", which "icons" does.
void ConversationChallengeCharacterControls::CharacterReset(const std::string& change) {
    if (change.find("icon") == std::string::npos || _conversationBubble_L.empty() || !_conversationBubble_L.front()) return;
    const std::string current = _conversationBubble_L.front()->iconName();
    // The names contain a capital F only for the female series, so anything else counts as M.
    const std::string gender = current.find('F') != std::string::npos ? "F" : "M";
    const auto& user = UserDataManager::instance();
    const auto numbers = ConversationChallengeComponent::avatarNumbers(user.institutionIsAdultEducation(),
                                                                       user.institutionIsWorkplace());
    // Kept when the present avatar isn't in the list, as with the unnumbered school picture:
    // "Character-S-F" then becomes "Character-S-F2".
    int32_t next = numbers.front();
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (current == avatarName(gender, numbers[i])) {
            // Takes the following number, or the one before at the end of the list: in the school
            // series 3 becomes 4 and 6 becomes 5. The result thus differs from the present avatar.
            next = i + 1 < numbers.size() ? numbers[i + 1] : numbers[i - (i > 0 ? 1 : 0)];
            break;
        }
    }
    for (const auto& bubble : _conversationBubble_L) {
        if (bubble) bubble->setImage(avatarName(gender, next));
    }
}

// ---- the challenge ----

std::vector<int32_t> ConversationChallengeComponent::avatarNumbers(bool adultEducation, bool workplace) {
    if (!adultEducation) return {2, 3, 4, 5, 6};
    if (workplace) return {7, 8, 9, 10, 11};
    return {12, 13, 14, 15, 16};
}

void ConversationChallengeComponent::_submAwake() {
    BaseLessonChallengeComponent::_submAwake();
    _languageIsTarget = true;
    _showTranslateButton = false;
    // The listeners hold a Ref and test it, so a click does nothing once the challenge is gone.
    engine::Ref<ConversationChallengeComponent> self(this);
    if (trueButton) {
        trueButton->onClick.addListener(this, "true", [self] {
            if (self) self->_onAnswer(true);
        });
        if (auto* label = trueButton->getComponentInChildren<engine::Text>(true)) label->setText(ChallengeSupport::text("LSuperChallenge2TruePrompt"));
    }
    if (falseButton) {
        falseButton->onClick.addListener(this, "false", [self] {
            if (self) self->_onAnswer(false);
        });
        if (auto* label = falseButton->getComponentInChildren<engine::Text>(true)) label->setText(ChallengeSupport::text("LSuperChallenge2FalsePrompt"));
    }
    if (toggleLanguageButton) {
        toggleLanguageButton->onClick.addListener(this, "toggle", [self] {
            if (self) self->_toggleLanguage();
        });
        // Hidden until an answer is given; _onAnswer shows it if there is a translation.
        toggleLanguageButton->gameObject()->setActive(false);
    }
}

void ConversationChallengeComponent::_submOnDestroy() {
    BaseLessonChallengeComponent::_submOnDestroy();
    for (auto* button : {trueButton.get(), falseButton.get(), toggleLanguageButton.get()}) {
        if (button) button->onClick.removeAllListeners();
    }
}

// Looks up the first conversation of the selected lesson on each call. The result can be null, so
// each user tests it.
std::shared_ptr<LessonSuperChallengeConversationData> ConversationChallengeComponent::_conversationData() const {
    const auto& user = UserDataManager::instance();
    return LanguageDataManager::instance().getLessonConversationData(user.selectedCategoryID.value_or(""),
                                                                     user.selectedLessonID.value_or(""), 0);
}

void ConversationChallengeComponent::initSuperChallenge(const std::vector<std::string>& options,
                                                        const std::vector<std::string>& audioClips,
                                                        const std::vector<std::string>& icons,
                                                        const std::vector<std::string>& extractID,
                                                        int32_t incorrectCount, bool showInstructionAudio) {
    // Has to come before _initConversation, which reads _options: this class only clears that list
    // and doesn't fill it.
    BaseLessonChallengeComponent::initSuperChallenge(options, audioClips, icons, extractID, incorrectCount,
                                                     showInstructionAudio);
    // Stored before the bubbles are built, because _initConversation pairs clips with lines by
    // index.
    _audioClips = audioClips;
    const auto data = _conversationData();
    _showTranslateButton = data && !data->sourceConversation.empty();
    _initConversation();
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

void ConversationChallengeComponent::_initConversation() {
    const auto data = _conversationData();
    const std::vector<std::string> names = data && data->names ? *data->names : std::vector<std::string>{};
    const std::vector<std::string> genders = data ? data->genders : std::vector<std::string>{"F", "M"};
    const auto& user = UserDataManager::instance();
    const auto numbers = avatarNumbers(user.institutionIsAdultEducation(), user.institutionIsWorkplace());
    // The school series starts with its unnumbered picture.
    std::vector<int32_t> series = numbers;
    if (!user.institutionIsAdultEducation()) series.insert(series.begin(), 1);
    std::string avatarA, avatarB;
    for (size_t i = 0; i < _options.size(); ++i) {
        const std::string line = _optionID(_options[i]);
        const std::string audio = i < _audioClips.size() ? _audioClips[i] : std::string{};
        // Drawn only once, so that each speaker keeps one face through the whole conversation. The
        // two draws are independent and can match when the genders do; the avatar check then
        // changes the left one.
        if (i == 0) {
            auto draw = [&series](const std::string& gender) {
                // Any gender other than "M" is treated as F.
                return avatarName(gender == "M" ? "M" : "F",
                                  series[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(series.size())))]);
            };
            avatarA = draw(!genders.empty() ? genders[0] : "F");
            avatarB = draw(genders.size() > 1 ? genders[1] : "M");
        }
        const engine::GameObject* bubbleTemplate = (i % 2 == 0) ? optionTemplate.get() : altOptionTemplate.get();
        if (!bubbleTemplate || !optionPanel) continue;
        auto* object = engine::instantiate(bubbleTemplate, optionPanel->transform(), false);
        auto* bubble = object->getComponent<ConversationChallengeAnswerOption>();
        if (!bubble) continue;
        engine::Ref<ConversationChallengeComponent> self(this);
        bubble->setText(names.empty() ? std::string{} : names[i % names.size()], line, audio, [self] {
            if (self) self->_onConversationBubbleComplete();
        });
        bubble->setImage(i % 2 == 0 ? avatarA : avatarB);
        // Stays hidden until revealOption activates it.
        object->setActive(false);
        optionPanel->addSentenceOption(bubble);
    }
    // The options are used up here, so building again without new ones adds no bubbles.
    _options.clear();
    // Set after the loop so that the check finds every bubble in place.
    if (characterCheck) characterCheck->_startChecking = true;
}

void ConversationChallengeComponent::_onConversationBubbleComplete() { startStep(_revealNextLater()); }

engine::Step ConversationChallengeComponent::_revealNextLater() {
    co_await engine::seconds(kNextBubbleDelay);
    if (optionPanel) optionPanel->revealNext();
}

// Only the first answer counts. It is sent on as the text "True" or "False", the rest of the
// conversation is shown and the buttons give way to the continue step, with the language switch
// added if source lines exist.
void ConversationChallengeComponent::_onAnswer(bool answeredTrue) {
    if (_answered) return;
    onAnswer(LessonChallengeAnswerEvent(_createAnswerList(answeredTrue ? kTrue : kFalse), 0, 1));
    _answered = true;
    if (optionPanel) optionPanel->revealAll();
    if (buttonPanel) buttonPanel->setActive(false);
    onEnableContinue("");
    if (_showTranslateButton) {
        if (togglePanel) togglePanel->setActive(true);
        if (toggleLanguageButton) toggleLanguageButton->gameObject()->setActive(true);
    }
}

// Marks the bubbles that hold the evidence. The colour tells whether the learner was right, not
// whether the line is: with correctIndex {1} and a wrong answer, the second bubble turns red.
void ConversationChallengeComponent::onResult(const std::string& correctWord, const std::string& /*displayText*/,
                                              bool correct) {
    _isCorrect = correct;
    onEnableContinue(correctWord);
    const auto data = _conversationData();
    if (!data || !optionPanel) return;
    const auto& bubbles = optionPanel->sentences();
    for (int32_t index : data->correctIndex) {
        // The indexes come from lesson data and may not fit the bubbles built, so those out of
        // range are skipped. The test for negatives must precede the cast, which would turn -1
        // into a huge number.
        if (index < 0 || static_cast<size_t>(index) >= bubbles.size() || !bubbles[static_cast<size_t>(index)]) continue;
        bubbles[static_cast<size_t>(index)]->highlightOption(correct);
    }
}

// Swaps all lines between target and source language. Where the two languages run in opposite
// directions, the text component also needs the direction and font of the new one; otherwise
// replacing the text is enough.
void ConversationChallengeComponent::_toggleLanguage() {
    const auto data = _conversationData();
    if (!data || !optionPanel) return;
    const auto& user = UserDataManager::instance();
    auto& languages = LanguageDataManager::instance();
    // Both stay empty if any part of the profile is missing, and the language lookups then receive
    // empty values.
    std::optional<std::string> sourceLanguage, languageID;
    if (user.userData() && user.userData()->userProfile && user.userData()->userProfile->selectedLanguage &&
        user.userData()->userProfile->selectedLanguage->learningJourneyLanguage) {
        const auto& journey = *user.userData()->userProfile->selectedLanguage->learningJourneyLanguage;
        sourceLanguage = journey.sourceLanguage;
        languageID = journey.languageID;
    }
    const bool sourceRTL = languages.isSourceLanguageRTL(sourceLanguage);
    const bool targetRTL = languages.isTargetLanguageRTL(languageID);
    const bool sameDirection = sourceRTL == targetRTL;
    // Flipped before the lines are chosen: the first press turns true into false and so shows the
    // source conversation.
    _languageIsTarget = !_languageIsTarget;
    const auto& lines = _languageIsTarget ? data->targetConversation : data->sourceConversation;
    const auto& bubbles = optionPanel->sentences();
    // Stops at the shorter list, so bubbles without a translated line keep their text.
    for (size_t i = 0; i < bubbles.size() && i < lines.size(); ++i) {
        auto* bubble = bubbles[i].get();
        if (!bubble || !bubble->answerDisplay) continue;
        auto* text = dynamic_cast<TextComponent*>(bubble->answerDisplay.get());
        if (sameDirection || !text) {
            bubble->answerDisplay->setText(lines[i]);
            continue;
        }
        if (_languageIsTarget) {
            text->overrideTextToRTL(targetRTL, languageID, lines[i], languages.getTargetLanguageFont(languageID));
        } else {
            text->overrideIsSource();
            text->overrideTextToRTL(sourceRTL, sourceLanguage, lines[i], languages.getSourceLanguageFont(sourceLanguage));
        }
    }
    // The new lines differ in length, so every bubble is opened to full width and measured again.
    optionPanel->tooggleSize();
}

void ConversationChallengeComponent::setQuestionText(const std::string& question) {
    const std::string quoted = "\xE2\x80\x9C" + question + "\xE2\x80\x9D";
    // The base sets the quoted text first. The override below uses the same quoted string, so the
    // marks stay in either case.
    BaseLessonChallengeComponent::setQuestionText(quoted);
    const auto& user = UserDataManager::instance();
    std::optional<std::string> sourceLanguage, languageID;
    if (user.userData() && user.userData()->userProfile && user.userData()->userProfile->selectedLanguage &&
        user.userData()->userProfile->selectedLanguage->learningJourneyLanguage) {
        const auto& journey = *user.userData()->userProfile->selectedLanguage->learningJourneyLanguage;
        sourceLanguage = journey.sourceLanguage;
        languageID = journey.languageID;
    }
    auto& languages = LanguageDataManager::instance();
    // Null when the question isn't a TextComponent; the text set by the base then stands.
    auto* text = dynamic_cast<TextComponent*>(questionText.get());
    // The statement is in the target language: a right-to-left interface must not mirror it.
    if (text && languages.isSourceLanguageRTL(sourceLanguage) && !languages.isTargetLanguageRTL(languageID)) {
        engine::Debug::log("Flip question");
        text->overrideTextToRTL(false, languageID, quoted, languages.getTargetLanguageFont(languageID));
        return;
    }
    engine::Debug::log("Don't flip question");
}
