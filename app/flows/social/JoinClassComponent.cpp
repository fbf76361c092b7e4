/*
 * Runs the form for joining a class and the success screen that follows. The owner opens the form
 * with `showPanel(true, callback)`, `onJoin` marks the three fields and passes their text to that
 * callback, and the owner can answer with `codeIsInavlid` or close the form with `showPanel(false,
 * ...)`. Closing drops the callback and empties the fields, so each opening has to supply a
 * callback again. The success screen keeps a callback of its own, which `onGo` runs.
 */
#include "app/flows/social/JoinClassComponent.h"

#include "app/data/UserDataManager.h"
#include "app/flows/social/SocialText.h"
#include "app/services/GameSettingsManager.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Browser.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace social {
std::string websiteAddress() { return GameSettingsManager::instance().gameDataSettings().websiteURL; }
}  // namespace social

namespace {

// The hint is found by the child name "Placeholder"; a field without that child, or without a text
// on it, is left unchanged.
void setPlaceholder(engine::InputField* field, const std::string& id) {
    if (!field) return;
    if (engine::Transform* hint = field->transform()->find("Placeholder")) {
        if (auto* label = hint->gameObject()->getComponent<engine::Text>()) label->setText(social::text(id));
    }
}

void showChild(engine::InputField* field, const std::string& name, bool visible) {
    if (!field) return;
    if (engine::Transform* child = field->transform()->find(name)) child->gameObject()->setActive(visible);
}

}  // namespace

// Shows at most one of the two icons: `hideAll` overrides `isValid`, so (false, true) hides both,
// while (false, false) shows the invalid one.
void JoinClassComponent::_setFieldValid(engine::InputField* field, bool isValid, bool hideAll) {
    showChild(field, "ValidIcon", !hideAll && isValid);
    showChild(field, "InvalidIcon", !hideAll && !isValid);
}

void JoinClassComponent::showPanel(bool show, JoinCallback callback) {
    _showingHelp = false;
    if (show) {
        gameObject()->setActive(true);
        if (UserDataManager::instance().institutionIsAdultEducation() && uiThemeComponent) {
            uiThemeComponent->updateBaseTheme = true;
            uiThemeComponent->updateTheme();
        }
        _callback = std::move(callback);
        setPlaceholder(firstNameField.get(), "joinClassFirstNamePlaceholder");
        setPlaceholder(lastNameField.get(), "joinClassLastNamePlaceholder");
        setPlaceholder(codeField.get(), "joinClassClassCodePlaceholder");
        const auto& data = UserDataManager::instance().userData();
        // Only the first name is filled in from the profile; the learner types the last name and
        // the code.
        if (firstNameField && data && data->userProfile) firstNameField->setText(data->userProfile->firstName.value_or(""));
        return;
    }
    // From here on the form is closing, and the `callback` argument is ignored.
    _callback = nullptr;
    for (engine::InputField* field : {codeField.get(), firstNameField.get(), lastNameField.get()}) {
        if (!field) continue;
        field->setText("");
        _setFieldValid(field, false, true);
    }
    if (helpObject) helpObject->setActive(false);
    gameObject()->setActive(false);
}

void JoinClassComponent::onJoin() {
    bool allValid = true;
    for (engine::InputField* field : {codeField.get(), firstNameField.get(), lastNameField.get()}) {
        // Valid here means no more than not empty; whether the code exists is for the callback's
        // owner to find out. The loop doesn't stop at the first empty field, so every field gets
        // its icon in one press. A missing field counts as invalid, which is why the three can be
        // dereferenced below once `allValid` holds.
        const bool valid = field && !field->text().empty();
        _setFieldValid(field, valid, false);
        allValid = allValid && valid;
    }
    if (allValid && _callback) _callback(codeField->text(), firstNameField->text(), lastNameField->text());
}

void JoinClassComponent::codeIsInavlid() { _setFieldValid(codeField.get(), false, false); }

void JoinClassComponent::onHelp() {
    _showingHelp = !_showingHelp;
    if (helpObject) helpObject->setActive(_showingHelp);
}

void JoinClassComponent::onContactUs() {
    engine::platform::Browser::openUrl(social::websiteAddress() + "/contact-us/?referrer=AppJoinClassQuery");
}

void JoinClassSuccessComponent::showScreen(const std::string& className, std::function<void()> callback,
                                           bool /*textOnly*/) {
    gameObject()->setActive(true);
    _callback = std::move(callback);
    if (headerText) {
        // A space is added before the class name but none after it, so the suffix text must bring
        // its own spacing or punctuation.
        headerText->setText(social::text("joinClassSuccessHeaderPrefix") + " " + className +
                            social::text("joinClassSuccessHeaderSuffix"));
    }
    if (infoText) infoText->setText(social::text("joinClassSuccessInfo"));
    if (goText) goText->setText(social::text("joinClassSuccessGo"));
    const UserDataManager& store = UserDataManager::instance();
    // Adult education gets the secondary icon even when the store doesn't report the secondary UI.
    const bool secondary = store.isSecondaryUI() || store.institutionIsAdultEducation();
    if (secondaryIcon) secondaryIcon->setActive(secondary);
    if (primaryIcon) primaryIcon->setActive(!secondary);
}

void JoinClassSuccessComponent::onGo() {
    if (_callback) _callback();
}
