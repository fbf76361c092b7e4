/*
 * Fills the shared lesson model from the user's selection and then hands over to the state that
 * builds the plan. The work in awake has to come first: it loads the content, resets the counters
 * and narrows the challenge list, and start relies on the lesson it found. A lesson that cannot be
 * found sends start to the outro. Pictures come through the cache with a callback, so the panels
 * are prepared at once and finished when the texture arrives, with an icon as the fallback where
 * there is one.
 */
#include "app/flows/lesson/FSMLessonStateInitialize.h"

#include <algorithm>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/lesson/LessonPlan.h"
#include "app/flows/lesson/ResultsAreaComponent.h"
#include "app/framework/Shuffle.h"
#include "app/services/CacheManager.h"
#include "app/services/GameSettingsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace {

// Erases the first match and leaves later duplicates in place. An id that is not in the list
// changes nothing, so the filters below can overlap without harm.
void removeFirst(std::vector<std::string>& list, const std::string& id) {
    auto found = std::find(list.begin(), list.end(), id);
    if (found != list.end()) list.erase(found);
}

// The number of motivation entries of the motivation pop-up.
constexpr int32_t motivationModelCount = 4;

}  // namespace

void FSMLessonStateInitialize::awake() {
    auto& model = _controller->model();
    auto& users = UserDataManager::instance();
    auto& content = LanguageDataManager::instance();
    // Without a selection the ids are empty strings and the lookups still run. A lesson that comes
    // back null is caught in start.
    const std::string categoryID = users.selectedCategoryID.value_or("");
    const std::string lessonID = users.selectedLessonID.value_or("");
    const bool isCustom = users.selectedLessonIsCustom;

    // These containers are filled by the next state, which appends the tips and inserts the other
    // entries. Leftovers from an earlier lesson would mix with the new plan, and old tips would be
    // shown again.
    model.lessonProgress.clear();
    model.planPositions.clear();
    model.challengeTracking.clear();
    model.tipsToShow.clear();

    model.selectedLessonData = content.getLessonByID(categoryID, lessonID, isCustom);
    model.words = content.getWordsInLesson(categoryID, lessonID, isCustom);
    // An empty map stands in for null because the plan builder loops over the words without a null
    // test.
    if (!model.words) model.words = std::make_shared<WordDataMap>();
    model.wordChallengeList = content.getLessonWordChallenges(categoryID, lessonID, isCustom);
    model.superChallengeList = content.getLessonSuperChallenges(categoryID, lessonID);
    // Replaced for the same reason: picking and judging super challenges both dereference this
    // list directly.
    if (!model.superChallengeList) model.superChallengeList = std::make_shared<LessonSuperChallengeDataModel>();
    model.grammarChallengeList.clear();
    for (auto& group : content.getLessonGrammarChallengeProgress(categoryID, lessonID)) {
        // Null groups are dropped here, which lets the later grammar code use the front group
        // without testing it.
        if (group) model.grammarChallengeList.push_back(group);
    }

    model.completedChallengeCount = 0;
    model.totalChallengeCount = 0;
    model.consecutiveChallengeCount = 0;
    model.isMotivationShown = false;
    if (model.showTipsButton) model.showTipsButton->setActive(false);
    // The pop-up starts at a random entry from 0 to 3, the upper bound being excluded. The
    // post-challenge state passes this index on and then raises it by one.
    model.motivationType = Shuffle::random(0, motivationModelCount);

    // The filters have to run after the list is loaded and before the next state starts, since the
    // plan for each word is built from what is left here.
    _validateChallenges();
    if (GameSettingsManager::instance().isStandalone()) _removeNonWindowsChallenges();
    if (users.containsOfflineData()) _removeOnlineOnlyChallenges();
    if (model.selectedLessonData) _setSidePanelText();
}

void FSMLessonStateInitialize::_validateChallenges() {
    auto& list = _controller->model().wordChallengeList;
    const auto& levels = DataDefsManager::instance().lessonChallengeDefs.levelledChallenges;
    // Runs from the back because an erase shifts the elements behind it, and those have been
    // checked already. With three entries i takes 2, 1 and 0; the test happens before the
    // decrement, so the unsigned index does not wrap inside the loop and an empty list is skipped.
    for (size_t i = list.size(); i-- > 0;) {
        if (!LessonPlan::isListed(levels, list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Takes out the two ids whose scores are reported as handwriting results.
void FSMLessonStateInitialize::_removeNonWindowsChallenges() {
    auto& list = _controller->model().wordChallengeList;
    engine::Debug::log("REMOVING HANDWRITING");
    removeFirst(list, "CHALLENGE_37");
    engine::Debug::log("REMOVING HANDWRITING - WORDS");
    removeFirst(list, "CHALLENGE_46");
}

void FSMLessonStateInitialize::_removeOnlineOnlyChallenges() {
    auto& list = _controller->model().wordChallengeList;
    engine::Debug::log("REMOVE SPEAKING & WRITING");
    // These are the five speaking and two handwriting ids that the score report tells apart. The
    // two handwriting ones may already be gone through the standalone filter, which does no harm.
    for (const char* id : {"CHALLENGE_6", "CHALLENGE_9", "CHALLENGE_37", "CHALLENGE_42", "CHALLENGE_43", "CHALLENGE_44",
                           "CHALLENGE_46"}) {
        removeFirst(list, id);
    }
}

void FSMLessonStateInitialize::_setSidePanelText() {
    auto& model = _controller->model();
    if (model.sidePanelText) model.sidePanelText->setText(model.selectedLessonData->description);
    // The icon is set even when a photo will replace it, since this call also colours the panel's
    // background. A photo is used for adult education alone, and only if the lesson names one.
    _setIcon();
    if (!model.selectedLessonData->lessonPhoto.empty() && UserDataManager::instance().institutionIsAdultEducation()) {
        _setSidePhoto();
    }
}

// Shows the lesson's icon and tints the panel with a colour picked from it. It is also the way
// back when a side photo cannot be shown, so it makes the image active again.
void FSMLessonStateInitialize::_setIcon() {
    auto& model = _controller->model();
    if (!model.sidePanelImage) return;
    model.sidePanelImage->gameObject()->setActive(true);
    auto sprite = LanguageDataManager::instance().getLessonSpriteLocation(model.selectedLessonData->lessonIcon);
    model.sidePanelImage->sprite = sprite;
    auto& users = UserDataManager::instance();
    // For students outside the primary interface the background keeps its colour.
    if (users.userIsStudent() && !users.isPrimaryUI()) return;
    if (!sprite || !sprite->texture() || !model.sidePanelBG) return;
    const auto& texture = sprite->texture();
    // Samples the pixel at 100, 100, or the nearest one inside a smaller picture: a texture of 64
    // by 200 is read at 63, 100.
    const int32_t x = std::min(100, texture->width() - 1);
    const int32_t y = std::min(100, texture->height() - 1);
    // A texture with no width or height gives -1 above and has no pixel to read.
    if (x < 0 || y < 0) return;
    engine::Color colour = texture->getPixel(x, y);
    // The sampled pixel may be transparent; the panel is kept opaque.
    colour.a = 1;
    model.sidePanelBG->color = colour;
}

// Swaps the icon for the photo's frame before the picture is there. The rest happens in
// _setSideTexture when the cache answers.
void FSMLessonStateInitialize::_setSidePhoto() {
    auto& model = _controller->model();
    if (model.sidePanelImage) model.sidePanelImage->gameObject()->setActive(false);
    if (model.sidePanelRawImage) {
        if (auto* parent = model.sidePanelRawImage->transform()->parent()) parent->gameObject()->setActive(true);
    }
    const std::string& photo = model.selectedLessonData->lessonPhoto;
    CacheManager::instance().getImageFromCache(photo, DataDefsManager::instance().cacheDefs.wordPindletsCache,
                                               CacheManager::getFileNamefromURL(photo),
                                               [this](std::shared_ptr<engine::Texture> texture) {
                                                   _setSideTexture(std::move(texture));
                                               });
}

void FSMLessonStateInitialize::_setSideTexture(std::shared_ptr<engine::Texture> texture) {
    auto& model = _controller->model();
    // No picture, or nowhere to put it: the icon hidden by _setSidePhoto is brought back.
    if (!texture || !model.sidePanelRawImage) {
        _setIcon();
        return;
    }
    auto* image = model.sidePanelRawImage.get();
    image->texture = texture;
    auto* fitter = image->gameObject()->getComponent<engine::AspectRatioFitter>();
    if (!fitter) fitter = image->gameObject()->addComponent<engine::AspectRatioFitter>();
    fitter->aspectMode = engine::AspectRatioFitter::AspectMode::WidthControlsHeight;
    // The casts avoid integer division and the lower bound of 1 avoids dividing by zero. A picture
    // of 800 by 400 gives 2, so its height becomes half its width.
    fitter->aspectRatio = static_cast<float>(texture->width()) / static_cast<float>(std::max(1, texture->height()));
    if (auto* rect = image->rectTransform()) {
        // The anchors run from -0.5 to 1.5, which with zero offsets makes the picture twice as
        // wide as its parent and centred on it. In a parent 300 wide it is 600 wide, and the
        // fitter then derives the height from that.
        rect->anchorMin = {-0.5f, 0.5f};
        rect->anchorMax = {1.5f, 0.5f};
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
        rect->anchoredPosition = {0.5f, 0.5f};
    }
}

void FSMLessonStateInitialize::start() {
    auto& model = _controller->model();
    if (!model.selectedLessonData) {
        // Nothing to play: back to the journey rather than an empty lesson.
        engine::Debug::logError("The selected lesson is not in the content store.");
        _controller->toggleCanvasType(false);
        _controller->stateChange(FSMLessonStates::Outro);
        // Leaving here matters, because _setPhoto reads the lesson without a null test.
        return;
    }
    if (UserDataManager::instance().institutionIsAdultEducation()) _setPhoto();
    _controller->toggleCanvasType(false);
    _controller->stateChange(FSMLessonStates::LoadWords);
}

void FSMLessonStateInitialize::_setPhoto() {
    auto& model = _controller->model();
    if (!model.resultsAreaComponent) return;
    if (model.resultsAreaComponent->workplaceLessonText) {
        model.resultsAreaComponent->workplaceLessonText->setText(model.selectedLessonData->description);
    }
    const std::string& photo = model.selectedLessonData->lessonPhoto;
    // A lesson without a photo takes the same path as a failed load, so both end with the default
    // icon.
    if (photo.empty()) {
        _setTexture(nullptr);
        return;
    }
    CacheManager::instance().getImageFromCache(photo, DataDefsManager::instance().cacheDefs.wordPindletsCache,
                                               CacheManager::getFileNamefromURL(photo),
                                               [this](std::shared_ptr<engine::Texture> texture) {
                                                   _setTexture(std::move(texture));
                                               });
}

// Runs when the cache answers, so it looks up the results area again instead of relying on the
// check made in _setPhoto. Unlike the side photo, it uses an aspect fitter if the image has one
// but does not add one.
void FSMLessonStateInitialize::_setTexture(std::shared_ptr<engine::Texture> texture) {
    auto& results = _controller->model().resultsAreaComponent;
    if (!results || !results->workplaceLessonIcon) return;
    auto* image = results->workplaceLessonIcon.get();
    if (texture) {
        image->texture = texture;
        if (auto* fitter = image->gameObject()->getComponent<engine::AspectRatioFitter>()) {
            fitter->aspectRatio =
                static_cast<float>(texture->width()) / static_cast<float>(std::max(1, texture->height()));
        }
        return;
    }
    // Without a texture the default icon is set for purely adult education institutions; elsewhere
    // the image keeps what it had.
    if (UserDataManager::instance().institutionIsAdultEducationOnly() && results->adultEducationIcon) {
        image->texture = results->adultEducationIcon->texture();
    }
}
