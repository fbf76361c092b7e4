// The banner area at the top of the category list: welcome texts, the choice of one of five banner
// slots from the learner's tasks and progress, the preset banners and the row of task banners.

#include "app/data/UserDataManager.h"
#include "app/flows/journey/FSMLearningJourneyStateCategorySelect.h"
#include "app/flows/journey/JourneyHelpers.h"
#include "app/flows/social/UserAssignmentComponent.h"
#include "app/services/SourceTextConverter.h"
#include "app/ui/MatchRectDimensions.h"
#include "app/ui/SmallWidgets.h"
#include "app/ui/TextComponent.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using State = FSMLearningJourneyStateCategorySelect;

namespace {
// Fills the banner area by first counting the learner's assignments. If any are open,
// _setTaskBanners builds one banner per task; otherwise _CheckForTaskUpdate picks a preset slot
// from the institution, completion and progress checks, and _setTaskText writes its two labels.
// Either way the slot's name goes to the controller together with the banner list, after the texts
// are in place. _bannerTexts separately writes the fixed captions and welcome texts. The slot
// names below double as the keys that _setTaskText compares against, so both methods must use
// these same constants.
const char* const kTasks = "Banner Tasks Scroll View";
const char* const kNoTasks = "Banner No Tasks";
const char* const kAllComplete = "Banner All Tasks Complete";
const char* const kFirstVisit = "Banner First Time Welcome Scroll View";
const char* const kWelcome = "Banner Welcome Scroll View";

// Gives an empty string while the user data or the profile is not loaded, so callers can put the
// result into a text without checking it.
std::string firstNameOf() {
    const auto& data = UserDataManager::instance().userData();
    return data && data->userProfile ? journey::orEmpty(data->userProfile->firstName) : "";
}

// The search resumes behind the inserted text, so a replacement that itself contains the
// placeholder is not expanded again. With "Hi {USERNAME}!" and "Ana" the match is at 3 and the
// next search starts at 6. The pattern must not be empty, since an empty one matches at every
// position.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Does nothing when either side is null, which lets callers pass the result of a failed cast
// directly. The anchored position is not assigned here; a caller that needs it exact sets it
// afterwards, as the task banners do.
void copyRect(engine::RectTransform* to, const engine::RectTransform* from) {
    if (!to || !from) return;
    to->anchorMin = from->anchorMin;
    to->anchorMax = from->anchorMax;
    to->setOffsetMin(from->offsetMin());
    to->setOffsetMax(from->offsetMax());
    to->pivot = from->pivot;
}

// The text on the first child of the first child of a banner slot: its caption for the task menu.
engine::Text* slotCaption(const engine::Ref<engine::GameObject>& slot) {
    // Both levels are checked before getChild, because a slot may have no children. The result can
    // also be null when the grandchild carries no text, so callers test it.
    if (!slot || slot->transform()->childCount() == 0) return nullptr;
    engine::Transform* first = slot->transform()->getChild(0);
    if (first->childCount() == 0) return nullptr;
    return first->getChild(0)->gameObject()->getComponent<engine::Text>();
}
}  // namespace

// Runs in two stages: the texts of the first banner are written on every call, the others only
// once the assignment component reports that its banner check is ready. A call made before that
// leaves the remaining labels as they are, so they need a later call.
void State::_bannerTexts() {
    auto& m = _controller->model();
    if (m.banner1Header) {
        m.banner1Header->setText(journey::text("categoryGreatWork"));
        _setSourceTextComponent(m.banner1Header.get(), "categoryGreatWork");
    }
    if (m.banner1Desc) {
        const std::string name = firstNameOf();
        std::string summary = journey::text("categorySummaryMessage");
        replaceAll(summary, "{USERNAME}", name);
        // The same placeholder and name are handed to the source text as a replacement, so that
        // the source version of the message gets the name as well as the text assembled here.
        const std::vector<SourceReplaceModel> replace{SourceReplaceModel("{USERNAME}", name, false)};
        _setSourceTextComponent(m.banner1Desc.get(), "categorySummaryMessage", &replace);
        m.banner1Desc->setText(summary);
    }
    auto* assignments = m.userAssignmentComponent().get();
    if (!assignments || !assignments->isBannerCheckReady()) return;
    // Writes one label and, if a converter ID is given, its source text. A missing label is
    // skipped, so a layout without one of these texts still gets the rest.
    auto show = [&](const engine::Ref<engine::Text>& label, const std::string& id, const std::string& converterID) {
        if (!label) return;
        label->setText(id.empty() ? "" : journey::text(id));
        if (!converterID.empty()) _setSourceTextComponent(label.get(), converterID);
    };
    show(m.firstVisitWelcomeHeader, "loginScreen1Header", "loginScreen1Header");
    show(m.firstVisitWelcomeBody, "SLLanguageCourseBody", "SLLanguageCourseBody");
    show(m.categoryTopNoTasksHeader, "", "");
    show(m.categoryTopNoTasksBody, "noTasksToComplete", "noTasksToComplete");
    show(m.categoryTopTasksCompleteHeader, "unlocalisedAssessmentsResultsBanner", "unlocalisedAssessmentsResultsBanner");
    show(m.categoryTopTasksCompleteBody, "allTasksCompleteBody", "allTasksCompleteBody");
    // Slots 2 to 4 share one caption. The size test in the loop condition keeps a shorter banner
    // list in range: with four slots only 2 and 3 are visited.
    for (size_t slot = 2; slot <= 4 && slot < m.categoryBanners.size(); ++slot) {
        if (auto* caption = slotCaption(m.categoryBanners[slot])) {
            caption->setText(journey::text("FooterHomeworkButton"));
            _setSourceTextComponent(caption, "FooterHomeworkButton");
        }
    }
}

// Needs the assignment component; without it the banners stay as they are. The order of the tests
// is the priority: open tasks win over everything, then membership of an institution, then
// completed tasks, then a first visit, and the general welcome is what remains.
void State::_CheckForTaskUpdate() {
    auto& m = _controller->model();
    auto& user = UserDataManager::instance();
    auto* assignments = m.userAssignmentComponent().get();
    if (!assignments) return;
    const int32_t all = assignments->assignmentCount();
    const int32_t assessments = assignments->assessmentCount();
    const bool allDone = assignments->getAllAssignmentCompleteResults();
    if (m.topBubbleTaskCount) m.topBubbleTaskCount->setText(std::to_string(all));
    std::string chosen;
    // The assessments are part of the full count, so the remainder is the number of other tasks.
    // With 3 assignments of which 1 is an assessment, the call receives 3, 1 and 2.
    if (assessments > 0 || all - assessments >= 1) {
        chosen = kTasks;
        _setTaskBanners(all, assessments, all - assessments);
    } else {
        // Tested before the completion result, so a learner in one of these institutions sees the
        // no-tasks banner even when all assignments are complete.
        if (user.institutionIsEducation() || user.institutionIsAdultEducation() || user.institutionIsWorkplace()) {
            chosen = kNoTasks;
        } else if (allDone) {
            chosen = kAllComplete;
        } else if (!user.isAnyLessonAttempted()) {
            chosen = kFirstVisit;
        } else {
            chosen = kWelcome;
            if (user.isSecondaryUI()) {
                journey::setShown(m.banner1PrimaryIcon, false);
                journey::setShown(m.banner1SecondaryIcon, true);
            }
        }
        _setTaskText(chosen);
    }
    _controller->onShowCorrectBanner(chosen, m.categoryBanners);
}

// The starting values are those of the general welcome, which therefore has no branch of its own.
// The index here counts preset buttons, not the banner slots of categoryBanners, and the two
// orders must not be mixed.
void State::_setTaskText(const std::string& banner) {
    auto& m = _controller->model();
    size_t index = 0;
    std::string header = "categoryGreatWork";
    std::string body = "LJBannerB2C";
    if (banner == kNoTasks) {
        index = 2;
        body = "LJBannerNoTasks";
    } else if (banner == kAllComplete) {
        index = 3;
        header = "LChallengeCorrectPraise";
        body = "LJBannerCompletedAllTasks";
    } else if (banner == kFirstVisit) {
        index = 1;
        header = "loginScreen1Header";
        body = "SLLanguageCourseBody";
    }
    if (index >= m.preSetBannerButton.size() || !m.preSetBannerButton[index]) return;
    auto labels = m.preSetBannerButton[index]->getComponentsInChildren<TextComponent>(true);
    // The first two text components found are taken as header and body, so their order inside the
    // preset button matters. With fewer than two nothing is written.
    if (labels.size() < 2) return;
    labels[0]->setText(journey::text(header));
    _setSourceTextComponent(labels[0], header);
    labels[1]->setText(journey::text(body));
    _setSourceTextComponent(labels[1], body);
}

// Rebuilds the row in slot 3: first the row is fitted to the slot's parent and given its layout,
// then the viewport's content is refilled with one banner per task. It relies on the slot's second
// child being the row, and on the content already holding at least one banner to copy from;
// otherwise it returns early.
void State::_setTaskBanners(int32_t totalTasks, int32_t assessmentTotal, int32_t /*assinmentTotal*/) {
    auto& m = _controller->model();
    if (m.categoryBanners.size() <= 3 || !m.categoryBanners[3]) return;
    engine::GameObject* slot = m.categoryBanners[3].get();
    auto* slotRect = slot->rectTransform();
    auto* slotParent = slotRect ? dynamic_cast<engine::RectTransform*>(slotRect->parent()) : nullptr;
    if (slot->transform()->childCount() < 2 || !slotParent) return;
    engine::GameObject* row = slot->transform()->getChild(1)->gameObject();
    auto* rowRect = row->rectTransform();
    // The rectangle is taken afresh from the slot's parent on each build, before the row is
    // lowered below.
    copyRect(rowRect, slotParent);
    auto* match = row->getComponent<MatchRectDimensions>();
    // The component is added only if the row lacks it, so repeated builds reuse the same one. The
    // layout group further down is handled the same way.
    if (!match) match = row->addComponent<MatchRectDimensions>();
    match->targetTransform = slotParent;
    match->matchWidth = true;
    match->setEnabled(true);
    // Lowered under the slot's caption; sideways it keeps the area's margins.
    if (rowRect) rowRect->anchoredPosition = rowRect->anchoredPosition + engine::Vector2{0, -20};
    auto* layout = row->getComponent<engine::HorizontalLayoutGroup>();
    if (!layout) layout = row->addComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 10;
    layout->padding.left = 0;
    layout->padding.right = 5;
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;

    // The viewport is the first child whose name contains the word, so a name with a prefix or
    // suffix is found too.
    engine::Transform* viewport = nullptr;
    for (engine::Transform* child : row->transform()->children()) {
        if (child->gameObject()->name.find("Viewport") != std::string::npos) {
            viewport = child;
            break;
        }
    }
    if (!viewport || viewport->childCount() == 0) return;
    copyRect(dynamic_cast<engine::RectTransform*>(viewport), slotRect);
    engine::Transform* content = viewport->getChild(0);
    if (content->childCount() == 0) return;
    // The rows of an earlier build go, so a second build replaces them rather than adding to them;
    // the first one serves as the sample of the new rows.
    std::vector<engine::GameObject*> oldRows;
    // Collected before any new banner is created, because the new ones become children of the same
    // content and would otherwise be removed with the old ones at the end.
    for (engine::Transform* child : content->children()) oldRows.push_back(child->gameObject());
    m.taskBanners.clear();
    engine::GameObject* sample = oldRows.front();
    auto bannerTemplate = engine::Resources::load<engine::GameObject>("Templates/UI/BannerTasks");
    // Each banner names the open task at its place (and opens it, onBannerTaskPress).
    const std::vector<UserAssignmentComponent::PendingTask> tasks =
        m.userAssignmentComponent() ? m.userAssignmentComponent()->pendingTasks()
                                    : std::vector<UserAssignmentComponent::PendingTask>{};
    // Assessments fill the first places and other tasks follow: with a total of 5 and 2
    // assessments, banners 0 and 1 are assessments and 2 to 4 are lesson challenges.
    for (int32_t i = 0; i < totalTasks && bannerTemplate; ++i) {
        engine::GameObject* banner = engine::instantiate(bannerTemplate.get(), content, false);
        auto* rect = banner->rectTransform();
        const auto* sampleRect = sample->rectTransform();
        if (rect && sampleRect) {
            copyRect(rect, sampleRect);
            rect->anchoredPosition = sampleRect->anchoredPosition;
            rect->setLocalScale(sampleRect->localScale());
        }
        auto* sampleButton = sample->getComponent<engine::Button>();
        auto* bannerButton = banner->getComponent<engine::Button>();
        // The press handler is taken over from the sample, so a new banner reacts to a press as
        // the old one did.
        if (sampleButton && bannerButton) bannerButton->onClick = sampleButton->onClick;
        auto* type = banner->getComponent<BannerTaskType>();
        if (!type) continue;
        std::string headerText;
        // A lesson challenge keeps the body text that came with the template; only an assessment
        // replaces it.
        std::string bodyText = type->_taskBody ? type->_taskBody->text() : "";
        if (i < assessmentTotal) {
            headerText = journey::text("assessmentLabel");
            if (type->_taskHeader) _setSourceTextComponent(type->_taskHeader.get(), "assessmentLabel");
            // The pending list may be shorter than the count, so the index is checked and a
            // missing entry gives an empty title.
            const std::string title = static_cast<size_t>(i) < tasks.size() ? tasks[i].title : "";
            bodyText = title + "\n" + journey::text("takeAssessmentLabel");
            type->_taskAssessmentType = headerText;
        } else {
            headerText = journey::text("lessonChallengeLabel");
            if (type->_taskHeader) _setSourceTextComponent(type->_taskHeader.get(), "lessonChallengeLabel");
            type->_taskLessonType = headerText;
        }
        if (type->_taskHeader) type->_taskHeader->setText(headerText);
        if (type->_taskBody) type->_taskBody->setText(bodyText);
        type->SetBannerAttributes(headerText, bodyText);
        m.taskBanners.emplace_back(banner);
    }
    // Must stay after the loop, since the sample that every new banner copies its rectangle and
    // handler from is one of these rows.
    for (engine::GameObject* row : oldRows) engine::destroyImmediate(row);
}
