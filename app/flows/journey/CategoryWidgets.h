#pragma once
// Widgets of the category list and the learner's profile card: the difficulty separator, the
// filter bar, the graduation card, the profile card with the institution logo, and the one-time
// rating panel.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/framework/EventsDispatcher.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class RawImage;
class RectTransform;
class Text;
class Texture;
}  // namespace engine
class TextComponent;
class MixpanelAnalyticsComponent;
class AddPhotoCompleteEvent;

class CategoryDifficultyOptionComponent : public engine::Component {
public:
    engine::Ref<TextComponent> categoryDifficultyText;
    engine::Ref<TextComponent> categoryProgressText;
    engine::Ref<TextComponent> categoryProgressValueText;

    void setText(const std::string& difficulty, const std::string& progressText);
    void setCompletionText(const std::string& progressValue);
};

class CategoryFilterComponent : public engine::Component {
public:
    using FilterCallback = std::function<void(bool anySelected, const std::vector<std::string>& selection)>;

    engine::Ref<engine::Button> btnWorkplace;
    engine::Ref<engine::Button> btnDefault;
    std::vector<std::string> filters;
    // The owner's list: the bar changes it in place.
    std::shared_ptr<std::vector<std::string>> selectedFilters = std::make_shared<std::vector<std::string>>();
    FilterCallback onFilter;

    void init(std::shared_ptr<std::vector<std::string>> selected, FilterCallback callback);
    void setCallback(FilterCallback callback) { onFilter = std::move(callback); }
    void onClick(engine::GameObject* obj);
    void forceWorkplace();
    void forceAll();
    void OnDestroy() override;

private:
    void _setLook(engine::Button* button, bool active);
    bool _isSelected(const std::string& name) const;
};

class CategoryGraduationOptionComponent : public engine::Component {
public:
    engine::Ref<engine::Text> divider;
    engine::Ref<engine::Text> header;
    engine::Ref<engine::Text> body;
    engine::Ref<engine::Button> continueButton;

    void setGraduationText();
    void setGraduationCompletionPercentage(int32_t completion);
};

class CompanyLogoComponent : public engine::Component {
public:
    engine::Ref<engine::RawImage> logoTexture;
    engine::Ref<engine::RectTransform> logoRect;

    void setTexture(const std::string& institutionLogoURL);
};

class ProfileFeedbackComponent : public engine::Component {
public:
    engine::Ref<TextComponent> ratingPromptText;
    engine::Ref<TextComponent> ratingMessageHeader;
    engine::Ref<TextComponent> ratingMessageBody;
    engine::Ref<TextComponent> ratingGo;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::RectTransform> backgroundPanel;
    engine::Ref<engine::RectTransform> ratingOptionsPanel;
    engine::Ref<engine::GameObject> ratingPanel;
    engine::Ref<engine::GameObject> actionPanel;
    engine::Ref<engine::GameObject> goButton;
    engine::Ref<MixpanelAnalyticsComponent> analyticsComponent;
    // Settings of this build: the product's contact page and its page in the app store.
    std::string contactPageURL = "https://www.quorvia.app/contact";
    std::string reviewPageURL = "https://play.google.com/store/apps/details?id=app.quorvia";

    void showRatingPanel();
    void onRatingSelect(int32_t rating);
    void onGo();
    bool finished() const { return _finished; }
    int32_t selectedRating() const { return _selectedRating; }
    // The contact page's address for this learner, its values escaped for a query.
    std::string contactAddress() const;

private:
    void _hide();
    bool _finished = false;
    int32_t _selectedRating = 5;
};

class CategoryProfileComponent : public engine::Component {
public:
    bool isProfile = false;
    engine::Ref<engine::RawImage> profilePhoto;
    engine::Ref<TextComponent> header;
    engine::Ref<TextComponent> description;
    engine::Ref<engine::Image> profileText;
    engine::Ref<CompanyLogoComponent> companyLogoComponent;
    engine::Ref<ProfileFeedbackComponent> feedbackComponent;
    engine::Ref<engine::GameObject> editButton;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> eventsDispatcher;
    // The dispatcher on which the photo editor announces that it closed.
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> photoEditorDispatcher;

    void Start() override;
    void OnDestroy() override;
    void updateText(const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& dispatcher);
    void setText(const std::string& headerText, const std::string& bodyText);
    void _onAddPhotoComplete(const AddPhotoCompleteEvent& eventData);

    // The progress towards graduation in whole per cent; none when nothing is complete.
    static std::optional<int32_t> graduationPercent(int32_t done, int32_t total);

private:
    void _bind(engine::Text* text, const std::string& id, const std::vector<struct SourceReplaceModel>* replace);
};
