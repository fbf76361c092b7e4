/*
 * Fills the report panel's labels on show, and on send gathers where the learner is in the app and
 * hands that to the download component along with the note. The answer comes back through two
 * callbacks: success hides the panel and empties the field, while failure swaps the title for an
 * error text.
 */
#include "app/flows/lesson/ReportIssueComponent.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/lesson/FSMLessonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

void ReportIssueComponent::onShow() {
    auto& defs = DataDefsManager::instance();
    if (title) title->setText(defs.text("reportIssueTitle"));
    if (placeholder) placeholder->setText(defs.text("reportIssuePlaceholder"));
    if (button) {
        if (auto* caption = button->gameObject()->getComponentInChildren<engine::Text>(true)) {
            caption->setText(defs.text("reportIssueSubmit"));
        }
    }
    gameObject()->setActive(true);
}

void ReportIssueComponent::onHide() {
    if (input) input->setText("");
    gameObject()->setActive(false);
}

// The error text replaces the title until the next onShow sets the normal one again.
void ReportIssueComponent::onError() {
    if (title) title->setText(DataDefsManager::instance().text("errorGenericBody"));
}

void ReportIssueComponent::onSend() {
    if (!input || input->text().empty()) return;
    auto& users = UserDataManager::instance();
    const std::string categoryID = users.selectedCategoryID.value_or("");
    std::string contentSets;
    if (auto category = LanguageDataManager::instance().getCategoryByID(categoryID, false)) {
        // The comma goes in front of a set unless the string is still empty, so "a" and "b" give
        // "a,b".
        for (const auto& set : category->contentSets) contentSets += (contentSets.empty() ? "" : ",") + set;
    }
    std::string lessonID;
    std::string challengeID;
    if (auto* flow = engine::GameObject::findObjectOfType<FSMLessonComponent>()) {
        lessonID = flow->controller().lessonID();
        challengeID = flow->controller().model().selectedChallengeID;
    }
    // The cast gives null both for a missing component and for one of another type; either way the
    // learner sees the error at once.
    auto* client = dynamic_cast<UserDownloadComponent*>(users.downloadComponent.get());
    if (!client) {
        onError();
        return;
    }
    // The answer can arrive after the panel is gone, so the callbacks test this handle before they
    // use it.
    engine::Ref<ReportIssueComponent> self(this);
    client->reportIssue(input->text(), users.journeyLanguageID().value_or(""), categoryID, lessonID, challengeID,
                        contentSets, [self] { if (self) self->onSuccess(); }, [self] { if (self) self->onError(); });
}
