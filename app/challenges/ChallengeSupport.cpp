/*
 * Gives the challenge screens their table texts, theme choices, continue-button animation and
 * long-audio binding. The look-ups ask the data and user singletons on each call and cache
 * nothing, so a result follows what those hold at that moment. The continue button and the
 * player's parts are found by child name, so a part renamed in the templates is skipped without an
 * error.
 */
#include "app/challenges/ChallengeSupport.h"

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/challenges/ChallengeAnimations.h"
#include "app/ui/AudioPlayerComponent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace ChallengeSupport {

std::string text(const std::string& textID) {
    const auto& table = DataDefsManager::instance().stringDefs;
    return table ? table->get(textID) : std::string{};
}

engine::Color themeBlue() {
    const auto& user = UserDataManager::instance();
    const bool adult = user.institutionIsAdultEducation() || user.isSecondaryUI();
    return Style::colour(adult ? &ColourDataDefs::appAdultBlue : &ColourDataDefs::appBlue);
}

bool adultTheme() { return UserDataManager::instance().institutionIsAdultEducation(); }

void animateContinueButton(engine::Transform* root) {
    auto* button = root ? root->find("ContinueButton") : nullptr;
    if (!button) return;
    auto* animator = button->gameObject()->getComponent<engine::Animator>();
    // An animator already on the button is reused, so a second call only sets the controller
    // again.
    if (!animator) animator = button->gameObject()->addComponent<engine::Animator>();
    animator->setController(engine::Resources::load<engine::AnimatorController>(ChallengeAnimations::continueButtonController));
}

void bindLongAudio(engine::GameObject* holder, engine::AudioSource* source, const std::string& audioURL) {
    if (!holder) return;
    holder->setActive(true);
    auto* player = holder->getComponentInChildren<AudioPlayerComponent>(true);
    if (!player) return;
    auto* canvas = holder->getComponentInParent<engine::Canvas>();
    // The nearest canvas may be nested, so its root is taken; a holder outside any canvas falls
    // back to one found in the scene.
    if (canvas) canvas = canvas->rootCanvas();
    if (!canvas) canvas = engine::GameObject::findObjectOfType<engine::Canvas>();
    player->Init(source, canvas, audioURL, true);
    // When audio is missing, the bar and handle are hidden and the notice is shown. With both
    // values present the three switch the other way, so the same player can be bound again for
    // another passage.
    const bool missing = !source || audioURL.empty();
    for (const char* part : {"Slider/Bar", "Slider/Handle"}) {
        if (auto* t = player->transform()->find(part)) t->gameObject()->setActive(!missing);
    }
    if (auto* notice = player->transform()->find("Slider/Notice")) {
        notice->gameObject()->setActive(missing);
        if (auto* label = notice->gameObject()->getComponent<engine::Text>(); label && missing) {
            label->setText(text("SONoAudioHeader"));
        }
    }
}

}  // namespace ChallengeSupport
