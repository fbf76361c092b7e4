/*
 * Fills the blocker's header, body and button from the data definitions, picking the school or
 * workplace text ids by one flag, and passes the log-out press to the user data manager. The
 * object is activated first, and a label that was never connected is skipped.
 */
#include "app/flows/startup/LockoutBlockerComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "engine/core/GameObject.h"

void LockoutBlockerComponent::showLockoutBlocker(bool isSchool) {
    gameObject()->setActive(true);
    const DataDefsManager& defs = DataDefsManager::instance();
    if (engine::Text* header = headerText.get()) {
        header->setText(defs.text(isSchool ? "loginLockoutBlockerHeaderSchools" : "loginLockoutBlockerHeaderWorkplace"));
    }
    if (engine::Text* body = bodyText.get()) {
        body->setText(defs.text(isSchool ? "loginLockoutBlockerBodySchools" : "loginLockoutBlockerBodyWorkplace"));
    }
    if (engine::Text* button = logOutText.get()) button->setText(defs.text("loginLockoutBlockerLogout"));
}

void LockoutBlockerComponent::onLogOut() { UserDataManager::instance().logOut(); }
