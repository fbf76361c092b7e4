/*
 * Runs the picture questions: setup fetches the item's picture from the image cache, shows it and
 * lays out the text options. A tap arrives in onAnswer, which passes it to the base class, marks
 * the chosen option and enables continuing. onAnswer has no check for an earlier answer, so a
 * later tap goes the same way and moves the mark. The enlargeable variant hooks in through the
 * virtual _showPicture, so setup needs no special case for it.
 */
#include "app/challenges/PictureQuestionChallengeComponent.h"

#include "app/challenges/ChallengeSupport.h"
#include "app/challenges/ChoiceChallengeOptions.h"
#include "app/data/DataDefsManager.h"
#include "app/services/CacheManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

void PictureQuestionChallengeComponent::initAssessmentChallenge(const AssessmentChallengeInitModel& initModel) {
    BaseLessonChallengeComponent::initAssessmentChallenge(initModel);
    ChallengeSupport::animateContinueButton(transform());
    const std::string& url = initModel.questionIcon;
    std::shared_ptr<engine::Texture> picture;
    if (!url.empty()) {
        CacheManager::instance().getImageFromCache(url, DataDefsManager::instance().cacheDefs.assessmentImageCache,
                                                   CacheManager::getFileNamefromURL(url),
                                                   [&picture](std::shared_ptr<engine::Texture> t) { picture = std::move(t); });
    }
    // Without a picture _showPicture is not called, which is why its overrides can read the
    // texture's size without a null check.
    if (picture) _showPicture(picture);
    auto* panel = optionPanel ? optionPanel->transform() : nullptr;
    ChoiceChallengeOptions::drawInRandomOrder(_options, [&](const Option& option) {
        // The ID is passed twice because it doubles as the text on the option.
        ChoiceChallengeOptions::createTextOption(*this, panel, _optionID(option), _optionID(option));
    });
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

void PictureQuestionChallengeComponent::_showPicture(const std::shared_ptr<engine::Texture>& texture) {
    if (iconImage) iconImage->texture = texture;
}

void PictureQuestionChallengeComponent::onAnswer(const LessonChallengeAnswerEvent& eventData) {
    const std::string first = eventData.answerWordIDs.empty() ? std::string{} : eventData.answerWordIDs.front();
    BaseLessonChallengeComponent::onAnswer(LessonChallengeAnswerEvent(eventData.answerWordIDs, 0, 1));
    ChoiceChallengeOptions::markChoice(optionPanel ? optionPanel->transform() : nullptr, first);
    onEnableContinue("");
}

void PictureQuestionChallengeComponent::onResult(const std::string& correctWord, const std::string& /*displayText*/,
                                                 bool correct) {
    // The verdict is stored first so that onEnableContinue already finds it set.
    _isCorrect = correct;
    onEnableContinue(correctWord);
}

void EnlargeablePictureQuestionComponent::_showPicture(const std::shared_ptr<engine::Texture>& texture) {
    if (enlargedIcon) {
        // The sprite covers the whole texture: a 400 by 300 picture gives the rectangle {0, 0,
        // 400, 300}.
        enlargedIcon->sprite = engine::Sprite::create(
            texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0, 0});
    }
    PictureQuestionChallengeComponent::_showPicture(texture);
}

void EnlargeablePictureQuestionComponent::ToggleEnlargedPanel(bool toVisible) {
    if (enlargedIconPanel) enlargedIconPanel->setActive(toVisible);
}
