/*
 * Holds the logic of small widgets that share no state with each other. The prompt bubble restarts
 * its delayed reveal by switching its object off and on, and the pull-down area draws faces from a
 * pool that shrinks with use. The banner picks its bar colour from the words in its title, so its
 * Start must have loaded the labels before a title is set.
 */
#include "app/ui/SmallWidgets.h"

#include <algorithm>

#include "app/data/DataDefsManager.h"
#include "app/framework/Shuffle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

void PromptBubbleComponent::showPrompt() {
    // Hiding first drops an earlier reveal, so repeated calls don't show the text early. The
    // object must be active again before the step starts.
    hidePrompt();
    gameObject()->setActive(true);
    startStep(revealAfterASecond());
}

engine::Step PromptBubbleComponent::revealAfterASecond() {
    co_await engine::seconds(1);
    if (description) description->gameObject()->setActive(true);
    if (image) image->color.a = 1;
}

void PromptBubbleComponent::hidePrompt() {
    if (image) image->color.a = 0;
    if (description) description->gameObject()->setActive(false);
    // Hiding ends a pending reveal.
    gameObject()->setActive(false);
}

void PullDownAreaComponent::Start() {
    if (pullDownText) pullDownText->setText(DataDefsManager::instance().getRandomPullDownString());
    randomiseFaces();
}

void PullDownAreaComponent::randomiseFaces() {
    // Each call uses up two names. With the eight default faces, four calls empty the pool, and
    // after that the images keep their sprites.
    for (engine::Image* face : {firstFace.get(), secondFace.get()}) {
        const std::string name = _getRandomFace();
        if (face && !name.empty()) face->sprite = engine::Resources::load<engine::Sprite>("Characters/" + name);
    }
}

std::string PullDownAreaComponent::_getRandomFace() {
    const bool anyLeft = std::any_of(faces.begin(), faces.end(), [this](const std::string& f) {
        return std::find(current_faces.begin(), current_faces.end(), f) == current_faces.end();
    });
    // Without this exit the loop below would spin forever once the pool is used up.
    if (!anyLeft) return "";
    for (;;) {
        const std::string& face = faces[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(faces.size())))];
        if (std::find(current_faces.begin(), current_faces.end(), face) != current_faces.end()) continue;
        current_faces.push_back(face);
        return face;
    }
}

void BannerTaskType::Start() {
    _taskLessonType = DataDefsManager::instance().text("lessonChallengeLabel");
    _taskAssessmentType = DataDefsManager::instance().text("assessmentLabel");
}

void BannerTaskType::SetBannerAttributes(const std::string& title, const std::string& body) {
    _SetHeaderTitle(title);
    _SetBodyText(body);
}

void BannerTaskType::_SetHeaderTitle(const std::string& title) {
    if (_taskHeader) _taskHeader->setText(title);
    // The colour is worked out from the header's own text, so the title has to be set before this.
    _SetHeaderColour();
}

void BannerTaskType::_SetBodyText(const std::string& body) {
    if (_taskBody) _taskBody->setText(body);
}

void BannerTaskType::_SetHeaderColour() {
    engine::Image* bar = _bannerBar ? _bannerBar->getComponent<engine::Image>() : nullptr;
    if (!bar) return;
    const std::string header = _taskHeader ? _taskHeader->text() : "";
    // The lesson label is tested first, so a title that contains both labels gets the lesson
    // colour.
    if (header.find(_taskLessonType) != std::string::npos) {
        bar->color = _lessonColour;
    } else if (header.find(_taskAssessmentType) != std::string::npos) {
        bar->color = _asessmentColour;
    } else {
        bar->color = engine::Color::clear();
    }
}

void MaskableImageController::TurnOffBlockImages() {
    // Clearing keeps blocks from being listed twice when this is called again.
    objcts.clear();
    for (engine::GameObject* block : engine::GameObject::findGameObjectsWithTag("Block")) {
        objcts.emplace_back(block);
        if (auto* image = block->getComponent<engine::Image>()) image->setEnabled(false);
    }
}

void MaskableImageController::ResetChanges() {
    for (const auto& block : objcts) {
        // A block may have been destroyed since it was listed.
        if (!block) continue;
        if (auto* image = block->getComponent<engine::Image>()) image->setEnabled(true);
    }
}

// The turn is relative: at the default 180, a second call brings the part back upright.
void FlipComponent::onRotate() { transform()->rotate({0, 0, zRot}); }
