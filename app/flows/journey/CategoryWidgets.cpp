/*
 * Drives the widgets of the category list: separators, the filter bar, the graduation card, the
 * institution logo, the rating panel and the profile card. The filter bar edits a selection list
 * shared with its caller and reports every change through a callback. The profile card loads photo
 * and logo asynchronously, turns lesson counts into a progress line and, outside the learner's own
 * profile, may open the rating panel. A choice there is reported once and leads to the review page
 * or the contact page. Callbacks that arrive late check that their widget still exists.
 */
#include "app/flows/journey/CategoryWidgets.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/flows/journey/JourneyHelpers.h"
#include "app/flows/social/AddPhotoCompleteEvent.h"
#include "app/services/CacheManager.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "app/services/SourceTextConverter.h"
#include "app/services/AppStoreReviewUtil.h"
#include "app/ui/ScrollViewComponent.h"
#include "app/ui/TextComponent.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Browser.h"
#include "engine/render/Texture.h"
#include "engine/text/Rounding.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {
const ColourDataDefs& colours() { return DataDefsManager::instance().colourDefs; }

// Keeps letters, digits and - _ . ~ and writes any other byte as % with two hex digits: "a b"
// becomes "a%20b", and a two-byte UTF-8 letter becomes two such groups.
std::string percentEncoded(const std::string& value) {
    std::string out;
    // The bytes are read as unsigned because std::isalnum is undefined for negative values, which
    // a signed char gives for bytes above 127.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            // Room for the percent sign, two digits and the terminating null.
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
    }
    return out;
}
}  // namespace

// ---- Difficulty separator ----

void CategoryDifficultyOptionComponent::setText(const std::string& difficulty, const std::string& progressText) {
    if (categoryDifficultyText) categoryDifficultyText->setText(difficulty);
    if (categoryProgressText) categoryProgressText->setText(progressText);
}

void CategoryDifficultyOptionComponent::setCompletionText(const std::string& progressValue) {
    if (categoryProgressValueText) categoryProgressValueText->setText(progressValue);
}

// ---- Filter bar ----

void CategoryFilterComponent::init(std::shared_ptr<std::vector<std::string>> selected, FilterCallback callback) {
    if (auto* label = btnWorkplace ? btnWorkplace->gameObject()->getComponentInChildren<engine::Text>(true) : nullptr) {
        label->setText(journey::text("LJCategoryFilterWorkplace"));
    }
    if (auto* label = btnDefault ? btnDefault->gameObject()->getComponentInChildren<engine::Text>(true) : nullptr) {
        label->setText(journey::text("LJCategoryFilterGeneral"));
    }
    for (auto* button : gameObject()->getComponentsInChildren<engine::Button>(true)) filters.push_back(button->gameObject()->name);
    // The list is shared, not copied, so clicks change the caller's selection too. A missing list
    // is replaced by an empty one, since the methods below use selectedFilters without a null
    // check; init therefore has to run before them.
    selectedFilters = selected ? std::move(selected) : std::make_shared<std::vector<std::string>>();
    onFilter = std::move(callback);
    // The looks come after the selection is in place, so a bar that is built again shows the
    // filters chosen earlier.
    for (auto* button : gameObject()->getComponentsInChildren<engine::Button>(true)) {
        _setLook(button, _isSelected(button->gameObject()->name));
    }
}

bool CategoryFilterComponent::_isSelected(const std::string& name) const {
    return std::find(selectedFilters->begin(), selectedFilters->end(), name) != selectedFilters->end();
}

// A selected button is blue with white text, an unselected one white with grey text. Adult
// education institutions get their own blue.
void CategoryFilterComponent::_setLook(engine::Button* button, bool active) {
    if (!button) return;
    const bool adult = UserDataManager::instance().institutionIsAdultEducation();
    if (auto* image = button->gameObject()->getComponent<engine::Image>()) {
        image->color = active ? (adult ? colours().appAdultBlue : colours().appBlue).toColor() : colours().fullWhite.toColor();
    }
    if (auto* label = button->gameObject()->getComponentInChildren<engine::Text>(true)) {
        label->color = active ? colours().fullWhite.toColor() : engine::Color{70 / 255.0f, 84 / 255.0f, 90 / 255.0f, 1};
    }
}

// Toggles the filter named after the clicked object, so the object names are the filter keys. With
// A selected, a click on B reports true with A and B; once both are clicked off, it reports false
// with an empty list.
void CategoryFilterComponent::onClick(engine::GameObject* obj) {
    if (!obj) return;
    const std::string name = obj->name;
    auto* button = obj->getComponent<engine::Button>();
    auto found = std::find(selectedFilters->begin(), selectedFilters->end(), name);
    if (found != selectedFilters->end()) {
        selectedFilters->erase(found);
        _setLook(button, false);
    } else {
        selectedFilters->push_back(name);
        _setLook(button, true);
    }
    if (onFilter) onFilter(!selectedFilters->empty(), *selectedFilters);
}

// Goes through onClick, so it toggles like a tap: a workplace filter that is already selected is
// taken out.
void CategoryFilterComponent::forceWorkplace() {
    if (btnWorkplace) onClick(btnWorkplace->gameObject());
}

// Adds what is absent instead of toggling, so a second call leaves the selection unchanged. The
// callback runs once, after both buttons are done, rather than once per button.
void CategoryFilterComponent::forceAll() {
    for (engine::Button* button : {btnWorkplace.get(), btnDefault.get()}) {
        if (!button) continue;
        if (!_isSelected(button->gameObject()->name)) selectedFilters->push_back(button->gameObject()->name);
        _setLook(button, true);
    }
    if (onFilter) onFilter(true, *selectedFilters);
}

void CategoryFilterComponent::OnDestroy() {
    // The list scrolls back to its top once the bar has gone.
    engine::Transform* parent = transform()->parent();
    // Climbs to the nearest ancestor with a ScrollRect; parent ends up null when there is none.
    for (; parent; parent = parent->parent()) {
        if (parent->gameObject()->getComponent<engine::ScrollRect>()) break;
    }
    // During a scene teardown the scroll view may already be destroyed, and then it gets no new
    // component.
    if (parent && !parent->gameObject()->isDestroyed()) parent->gameObject()->addComponent<ResetScrollView>();
}

// ---- Graduation card ----

void CategoryGraduationOptionComponent::setGraduationText() {
    if (divider) divider->setText(journey::text("LJGraduationDivider"));
    if (header) header->setText(journey::text("LJGraduationButtonHeader"));
    if (body) body->setText(journey::text("LJGraduationBody"));
}

// Replaces the header that setGraduationText wrote, so it has to be called after it. A space
// follows the prefix but none precedes the suffix, which suits a suffix beginning with a percent
// sign.
void CategoryGraduationOptionComponent::setGraduationCompletionPercentage(int32_t completion) {
    if (header) {
        header->setText(journey::text("LJGraduationHeaderPrefix") + " " + std::to_string(completion) +
                        journey::text("LJGraduationHeaderSuffix"));
    }
}

// ---- Institution logo ----

void CompanyLogoComponent::setTexture(const std::string& institutionLogoURL) {
    engine::Ref<CompanyLogoComponent> self(this);
    CacheManager::instance().getImageFromCache(
        institutionLogoURL, DataDefsManager::instance().cacheDefs.wordPindletsCache,
        CacheManager::getFileNamefromURL(institutionLogoURL), [self](std::shared_ptr<engine::Texture> texture) {
            // The image may arrive after this card has gone. Without a texture the logo object
            // stays as it was.
            if (!self || !texture || !self->logoTexture) return;
            self->logoTexture->gameObject()->setActive(true);
            self->logoTexture->texture = texture;
            engine::GameObject* holder = self->logoRect ? self->logoRect->gameObject() : self->logoTexture->gameObject();
            // The height is kept and the width follows the picture: 400 by 200 gives a ratio of 2.
            // The height check prevents a division by zero.
            if (auto* fitter = holder->getComponent<engine::AspectRatioFitter>(); fitter && texture->height() > 0) {
                fitter->aspectMode = engine::AspectRatioFitter::AspectMode::HeightControlsWidth;
                fitter->aspectRatio = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
            }
        });
}

// ---- Rating panel ----

void ProfileFeedbackComponent::showRatingPanel() {
    // Opens the panel for one choice; onRatingSelect ignores further taps until this is reset.
    _finished = false;
    _selectedRating = 5;
    gameObject()->setActive(true);
    if (ratingPromptText) ratingPromptText->setText(journey::text("profileFeedbackPrompt"));
    if (ratingGo) ratingGo->setText(journey::text("LIntroGo"));
}

// Plays a fixed sequence after the first tap: the shade fades in from 0.5 to 1.0 seconds, the
// rating panel slides from 0.7 to 1.2, and the action panel appears at 1.2. Changing one of these
// times means checking the others.
void ProfileFeedbackComponent::onRatingSelect(int32_t rating) {
    if (_finished) return;
    _finished = true;
    _selectedRating = rating;
    engine::Ref<ProfileFeedbackComponent> self(this);
    if (backgroundImage) {
        engine::Color shade = backgroundImage->color;
        shade.a = 0;
        backgroundImage->color = shade;
        engine::Tweens::alpha(backgroundImage.get(), 1, 0.5).setDelay(0.5).setOwner(this);
    }
    if (ratingPanel && backgroundPanel) {
        engine::Tweens::moveLocalY(ratingPanel->transform(), backgroundPanel->localPosition().y, 0.5)
            .setDelay(0.7)
            .setEase("easeInOutCubic")
            .setOwner(this);
    }
    // Ratings 4 and 5 count as positive. onGo draws the same line, so the two must change
    // together.
    const bool positive = rating > 3;
    invoke("showActionPanel", 1.2, [self, positive] {
        if (!self) return;
        if (!positive && self->goButton) self->goButton->setActive(false);
        if (self->actionPanel) self->actionPanel->setActive(true);
        // Started inside the first delayed call, so a low rating closes the panel 4.2 seconds
        // after the tap. A positive one stays open until onGo.
        if (!positive) self->invoke("hidePanel", 3.0, [self] {
            if (self) self->_hide();
        });
    });
    if (ratingMessageHeader) {
        ratingMessageHeader->setText(journey::text(positive ? "profileFeedbackMessageHeaderPositive"
                                                            : "profileFeedbackMessageHeaderNegative"));
    }
    if (ratingMessageBody) {
        ratingMessageBody->setText(journey::text(positive ? "profileFeedbackMessageBodyPositive"
                                                          : "profileFeedbackMessageBodyNegative"));
    }
    if (ratingOptionsPanel) {
        for (int32_t i = 0; i < ratingOptionsPanel->childCount(); ++i) {
            engine::GameObject* option = ratingOptionsPanel->getChild(i)->gameObject();
            // The options are matched by position: child 0 stands for rating 1, so the order of
            // the children in the scene matters. The chosen one grows by a fifth and the others
            // stop reacting.
            const bool chosen = i + 1 == rating;
            option->transform()->setLocalScale(chosen ? engine::Vector3{1.2f, 1.2f, 1.2f} : engine::Vector3{1, 1, 1});
            if (auto* image = option->getComponent<engine::Image>(); image && chosen) image->color.a = 1;
            if (auto* button = option->getComponent<engine::Button>(); button && !chosen) button->interactable = false;
        }
    }
    if (analyticsComponent) analyticsComponent->onFeedback(rating);
    // Completes the same tutorial that setText tests, which keeps the prompt from being opened
    // again there.
    UserDataManager::instance().onTutorialComplete(DataDefsManager::instance().tutorialDefs.appFeedbackPrompt, [] {}, true,
                                                   false);
}

// Appends its own "?", so contactPageURL must not already contain a query. Without a profile the
// address ends after the referrer.
std::string ProfileFeedbackComponent::contactAddress() const {
    const auto& data = UserDataManager::instance().userData();
    const auto& profile = data ? data->userProfile : nullptr;
    std::string address = contactPageURL + "?referrer=AppFeedbackForm";
    // The user ID is sent as the mail address only for accounts without a Facebook ID. Encoding
    // keeps characters such as & and + from being read as part of the query: "a+b" becomes
    // "a%2Bb".
    if (profile && journey::orEmpty(profile->facebookID).empty()) {
        address += "&useremail=" + percentEncoded(journey::orEmpty(profile->userID));
    }
    const std::string firstName = profile ? journey::orEmpty(profile->firstName) : "";
    if (!firstName.empty()) address += "&fname=" + percentEncoded(firstName);
    return address;
}

// Sends high ratings to the store review and the others to the contact page, then closes the panel
// in both cases.
void ProfileFeedbackComponent::onGo() {
    if (_selectedRating > 3) {
        if (analyticsComponent) analyticsComponent->onFeedbackToAppStore(_selectedRating);
        AppStoreReviewUtil::show();
        engine::platform::Browser::openUrl(reviewPageURL);
    } else {
        engine::platform::Browser::openUrl(contactAddress());
    }
    _hide();
}

void ProfileFeedbackComponent::_hide() { gameObject()->setActive(false); }

// ---- Profile card ----

std::optional<int32_t> CategoryProfileComponent::graduationPercent(int32_t done, int32_t total) {
    // No percentage without a finished lesson or without any lessons; updateText then shows the
    // default text.
    if (done < 1 || total <= 0) return std::nullopt;
    // Started progress shows at least 1: 1 of 300 is 0.33 and is raised to 1.
    const float share = std::max(static_cast<float>(done) / static_cast<float>(total) * 100.0f, 1.0f);
    // Halves go to the even neighbour: 1 of 8 is 12.5 and gives 12.
    int32_t percent = engine::text::roundHalfEvenToInt32(share);
    // 100 is kept for real completion: 299 of 300 is 99.67, rounds to 100 and is put back to 99.
    if (percent == 100 && done < total) percent = 99;
    return percent;
}

// Attaches a text ID to a label through its converter. An existing converter is reused, so
// repeated calls do not stack several on one label, and its fields are set before init runs. A
// null replace clears placeholders left from an earlier call.
void CategoryProfileComponent::_bind(engine::Text* text, const std::string& id,
                                     const std::vector<SourceReplaceModel>* replace) {
    if (!text) return;
    auto* converter = text->gameObject()->getComponent<SourceTextConverter>();
    if (!converter) converter = text->gameObject()->addComponent<SourceTextConverter>();
    converter->id = id;
    converter->text = text;
    converter->sourceType = SourceTextConverter::Type::App;
    converter->replace = replace ? std::optional<std::vector<SourceReplaceModel>>(*replace) : std::nullopt;
    converter->init(eventsDispatcher);
}

void CategoryProfileComponent::Start() {
    auto& user = UserDataManager::instance();
    const auto& data = user.userData();
    const auto& profile = data ? data->userProfile : nullptr;
    if (isProfile && header) {
        header->setText(LanguageDataManager::instance().getRandomLanguageGreeting(user.journeyLanguageID()) + " " +
                        (profile ? journey::orEmpty(profile->firstName) : "") + "!");
    }
    if (profile) {
        const std::string facebook = journey::orEmpty(profile->facebookID);
        engine::Ref<CategoryProfileComponent> self(this);
        // Shared by both image sources below. The photo may arrive after the card has been
        // destroyed, and a null texture keeps the current picture.
        auto show = [self](std::shared_ptr<engine::Texture> texture) {
            if (self && texture && self->profilePhoto) self->profilePhoto->texture = texture;
        };
        if (!facebook.empty()) {
            CacheManager::instance().getFBImage(facebook, show);
        } else {
            CacheManager::instance().getUserImage(journey::orEmpty(profile->userID), show);
        }
    }
    if (user.userIsStudent() && user.userHasInstitutionLogo() && companyLogoComponent && data && data->userInstitution) {
        companyLogoComponent->setTexture(data->userInstitution->institutionLogoURL);
    }
    if (user.institutionIsAdultEducation()) {
        if (profileText) profileText->color = colours().appAdultBlue.toColor();
        // The workplace picture replaces just an empty photo or the default icon, so a photo
        // already loaded stays. One that arrives later still overwrites it through show.
        if (profilePhoto && (!profilePhoto->texture || profilePhoto->texture->name == "DefaultSquareIcon")) {
            if (auto workplace = engine::Resources::load<engine::Texture>("MiscUI/ProfileWorkplace")) profilePhoto->texture = workplace;
        }
        if (editButton) editButton->setActive(false);
    }
    if (photoEditorDispatcher) {
        photoEditorDispatcher->listenerAdd(EventsDispatcher::Callback<AddPhotoCompleteEvent>(
            this, &CategoryProfileComponent::_onAddPhotoComplete, "_onAddPhotoComplete"));
    }
}

void CategoryProfileComponent::OnDestroy() {
    // Builds the callback from the same object, method and name as in Start, so that it matches
    // the one added there and the dispatcher stops calling this card.
    journey::unlisten(photoEditorDispatcher, EventsDispatcher::Callback<AddPhotoCompleteEvent>(
                                                 this, &CategoryProfileComponent::_onAddPhotoComplete, "_onAddPhotoComplete"));
}

// Sums lessons and completed lessons over the categories of every level. Null levels and
// categories are skipped, and a category without a lesson list adds nothing to the total.
void CategoryProfileComponent::updateText(const std::shared_ptr<EventsDispatcher>& dispatcher) {
    // Stored first, because _bind hands it to the converter.
    eventsDispatcher = dispatcher;
    auto& user = UserDataManager::instance();
    int32_t total = 0;
    int32_t done = 0;
    if (const auto& categories = LanguageDataManager::instance().categoriesData()) {
        for (const auto& level : categories->levelCategories) {
            if (!level) continue;
            for (const auto& category : level->categories) {
                if (!category) continue;
                total += category->lessons ? static_cast<int32_t>(category->lessons->size()) : 0;
                done += user.getLessonsCompleteCount(category->categoryID, false);
            }
        }
    }
    if (!description) return;
    if (const auto percent = graduationPercent(done, total)) {
        const std::string value = std::to_string(*percent) + "%";
        description->setText(journey::text("LJCategoryProfileBodyPrefix") + " " + value + " " +
                             journey::text("LJCategoryProfileBodySuffix"));
        // The flag is true where the second argument is a text ID and false for the finished
        // value. The three parts mirror the string set directly above.
        const std::vector<SourceReplaceModel> replace{SourceReplaceModel("{prefix}", "LJCategoryProfileBodyPrefix", true),
                                                      SourceReplaceModel("{value}", value, false),
                                                      SourceReplaceModel("{suffix}", "LJCategoryProfileBodySuffix", true)};
        _bind(description.get(), "LJCategoryProfileBodyProgress", &replace);
        return;
    }
    description->setText(journey::text("LJCategoryProfileDefaultBody"));
    _bind(description.get(), "LJCategoryProfileDefaultBody", nullptr);
}

// Also decides when to ask for a rating: not on the learner's own profile, not for students, and
// not before a lesson was attempted or after the prompt was completed.
void CategoryProfileComponent::setText(const std::string& headerText, const std::string& bodyText) {
    if (header) header->setText(headerText);
    if (description) description->setText(bodyText);
    if (isProfile) return;
    auto& user = UserDataManager::instance();
    if (!user.userIsStudent() && user.isAnyLessonAttempted() &&
        !user.isTutorialComplete(DataDefsManager::instance().tutorialDefs.appFeedbackPrompt) && feedbackComponent) {
        feedbackComponent->showRatingPanel();
    }
}

// Loads the scene again to show the new photo; closing the editor without a change leaves
// everything in place.
void CategoryProfileComponent::_onAddPhotoComplete(const AddPhotoCompleteEvent& eventData) {
    if (eventData.modified) engine::SceneManager::loadScene("Scene_Leaderboard");
}
