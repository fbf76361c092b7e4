/*
 * Fills in the bar when its screen calls `initNav` and relays later taps. Labels, colours and
 * greeting are set at once from the user, language and definition managers; the task count arrives
 * later, through a request whose reply goes to `_onGotAssignments`. Taps pass through `_report` to
 * the callback stored by `initNav`, so until that call a tap does nothing. References wired on the
 * bar are checked for null before use, so a bar without some of these parts still works.
 */
#include "app/ui/NavigationBarComponent.h"

#include <cmath>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/ui/FlagPicture.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"

namespace {

// The colour as the four bytes that a stored colour keeps (halves round to even).
engine::Color asColourBytes(engine::Color c) {
    // Clamping first keeps the product between 0 and 255, so the cast to a byte can't overflow:
    // 1.2 gives 255, and 0.5 gives 127.5, which rounds to 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return Colour32{byte(c.r), byte(c.g), byte(c.b), byte(c.a)}.toColor();
}

// Follows user, profile and selected language in turn; a gap at any step gives null, which callers
// must check.
std::shared_ptr<UserLearningJourneyLanguageDataModel> journeyLanguage() {
    const auto& user = UserDataManager::instance().userData();
    if (!user || !user->userProfile || !user->userProfile->selectedLanguage) return nullptr;
    return user->userProfile->selectedLanguage->learningJourneyLanguage;
}

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void setColour(engine::Graphic* graphic, engine::Color colour) {
    if (graphic) graphic->color = colour;
}

}  // namespace

// The secondary UI gets the adult blue too. For everyone else the colour is read from the image on
// the "BG Panel" child, so the highlight follows a repainted bar; without that child or its image
// it falls back to `appBlue`.
engine::Color NavigationBarComponent::highlightColour() const {
    auto& users = UserDataManager::instance();
    if (users.institutionIsAdultEducation() || users.isSecondaryUI()) {
        return Style::colour(&ColourDataDefs::appAdultBlue);
    }
    auto* panel = transform()->find("BG Panel");
    auto* image = panel ? panel->gameObject()->getComponent<engine::Image>() : nullptr;
    return image ? asColourBytes(image->color) : Style::colour(&ColourDataDefs::appBlue);
}

void NavigationBarComponent::initNav(Callback callback,
                                     const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher) {
    _callback = std::move(callback);
    const engine::Color highlight = highlightColour();
    const auto& defs = DataDefsManager::instance();
    auto& users = UserDataManager::instance();
    auto& content = LanguageDataManager::instance();

    // The members are references to the bar's own fields, so one loop can treat the three items
    // alike. `textID` is the key into the text table.
    struct Item {
        NavItems item;
        engine::Ref<engine::Text>& label;
        engine::Ref<engine::Graphic>& icon;
        engine::Ref<engine::GameObject>& selector;
        const char* textID;
    };
    Item items[] = {{NavItems::Home, home, homeIcon, homeSelector, "FooterHomeButton"},
                    {NavItems::Tasks, tasks, tasksIcon, tasksSelector, "FooterHomeworkButton"},
                    {NavItems::Profile, profile, profileIcon, profileSelector, "FooterProfileButton"}};
    for (auto& entry : items) {
        // The text is set directly as well, because `_setSourceTextComponent` does nothing when no
        // dispatcher was passed.
        if (entry.label) entry.label->setText(defs.text(entry.textID));
        _setSourceTextComponent(entry.label.get(), entry.textID, eventsDispatcher, std::nullopt);
    }
    // `LanguageSelect` has no entry in the table. Running the loop for it would turn every item
    // white and hide every selector, so the bar keeps the look it has.
    if (selected != NavItems::LanguageSelect) {
        const engine::Color white = Style::colour(&ColourDataDefs::fullWhite);
        for (auto& entry : items) {
            const bool isSelected = entry.item == selected;
            setShown(entry.selector, isSelected);
            setColour(entry.label.get(), isSelected ? highlight : white);
            setColour(entry.icon.get(), isSelected ? highlight : white);
        }
    }

    const auto language = journeyLanguage();
    // With no journey language the greeting is still requested, with an empty ID; the flag further
    // down is skipped instead.
    const std::optional<std::string> languageID = language ? language->languageID : std::nullopt;
    if (welcomeMessage) welcomeMessage->setText(content.getRandomLanguageGreeting(languageID));
    if (welcomeMessageName) {
        const auto& user = users.userData();
        welcomeMessageName->setText(user && user->userProfile ? user->userProfile->firstName.value_or("") : "");
    }
    for (auto& mask : selectorMasks) setColour(mask.get(), highlight);
    setShown(schoolIcon, !users.institutionIsAdultEducation());
    if (flag && language) showFlagPicture(flag.get(), content.getLanguageSpriteLocation(language->targetLanguage));
    // The flip and home buttons are only ever hidden here, while the school icon is set both ways;
    // a second `initNav` doesn't bring them back.
    if (content.sourceIsEnglish()) setShown(flipButton, false);
    if (users.isAssessmentOnly()) setShown(homeButton, false);
    _initHomeworkCount();
}

// Reuses a converter already on the label, so repeated `initNav` calls don't stack up components.
// The fields are filled in before `init` receives the dispatcher.
void NavigationBarComponent::_setSourceTextComponent(
    engine::Text* label, const std::string& id,
    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher,
    std::optional<std::vector<SourceReplaceModel>> replace) {
    if (!eventsDispatcher || !label) return;
    auto* converter = label->getComponent<SourceTextConverter>();
    if (!converter) converter = label->gameObject()->addComponent<SourceTextConverter>();
    converter->id = id;
    converter->text = label;
    converter->sourceType = SourceTextConverter::Type::App;
    converter->replace = std::move(replace);
    converter->init(eventsDispatcher);
}

// Asks for the count only if the download component is a `UserDownloadComponent`. The reply may
// come after the bar is gone, hence the `Ref` checked in the callback; a failed request leaves the
// badge as it was.
void NavigationBarComponent::_initHomeworkCount() {
    auto* client = dynamic_cast<UserDownloadComponent*>(UserDataManager::instance().downloadComponent.get());
    if (!client) return;
    engine::Ref<NavigationBarComponent> self(this);
    client->getHomework(
        [self](const std::string& reply) {
            if (self) self->_onGotAssignments(reply);
        },
        [] {});
}

// Adds up unfinished assessments, incomplete assignments and all custom lessons, which have no
// completion check. Two open assessments, one open assignment and four lessons show 7. Each of the
// three groups may be absent. An unreadable reply or a total of 0 leaves the badge untouched.
void NavigationBarComponent::_onGotAssignments(const std::string& items) {
    auto tasksRead = engine::json::fromJson<UserTasksDataModel>(items);
    if (!tasksRead.ok()) return;
    const UserTasksDataModel& taskData = *tasksRead;
    int32_t open = 0;
    if (taskData.assessmentData) {
        for (const auto& assessment : taskData.assessmentData->assessments) {
            if (assessment && !assessment->completed) ++open;
        }
    }
    if (taskData.assignmentData) {
        for (const auto& assignment : taskData.assignmentData->data) {
            if (assignment && !assignment->isComplete) ++open;
        }
    }
    if (taskData.customLessonData) open += static_cast<int32_t>(taskData.customLessonData->size());
    if (open <= 0 || !taskCounter) return;
    taskCounter->setActive(true);
    if (auto* number = taskCounter->getComponentInChildren<engine::Text>(true)) number->setText(std::to_string(open));
}

void NavigationBarComponent::_report(NavItems item) {
    // A space press also "clicks" the selected button; only real taps count.
    if (engine::Input::getKeyDown(engine::KeyCode::Space)) return;
    if (_callback) _callback(item);
}
