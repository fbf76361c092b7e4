/*
 * Works as a pipeline begun by start() and finished by update(). start() picks an item by one of
 * several rules, _serve() stores it in the shared model, and _onChallengeSet() lists its sounds
 * and pictures and starts the sounds. update() watches the download flags, fetches the pictures
 * once the sounds are done and then asks for the InChallenge state. When no rule yields an item,
 * _forceExitPreChallenge() asks for another state and no download starts.
 */
#include "app/flows/assessment/FSMAssessmentStatePreChallenge.h"

#include <algorithm>

#include "app/flows/assessment/AssessmentText.h"
#include "app/data/DataDefsManager.h"
#include "app/data/LanguagesDownloadComponent.h"
#include "app/data/UserDataManager.h"
#include "app/flows/assessment/AssessmentLoadingComponent.h"
#include "app/flows/assessment/PostDisciplineComponent.h"
#include "app/framework/Shuffle.h"
#include "app/services/CacheManager.h"
#include "app/ui/ScreenControllerComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

const std::string& compulsory() {
    return DataDefsManager::instance().assessmentDefs.ASSESSMENT_DISCIPLINE_COMPULSORY;
}

}  // namespace

void FSMAssessmentStatePreChallenge::awake() {
    disciplineTraits.clear();
    iconDownloadsRequired.clear();
    audioDownloadsRequired.clear();
}

void FSMAssessmentStatePreChallenge::start() {
    auto& model = _controller->model();
    if (model.screenController) model.screenController->GoToScreen(FSMAssessmentModel::loadingScreen);
    model.paused = false;
    // _setDisciplineTraits() has to run before _setNextChallenge(): it settles _allIRTComplete,
    // which the linear rule reads. A compulsory item skips both, since it is already being
    // fetched.
    if (!_checkCompulsoryQuestions()) {
        if (_setDisciplineTraits()) {
            _setNextChallenge();
        } else {
            _forceExitPreChallenge();
        }
    }
    // Comes last because the choice above can change the current discipline, whose name and
    // picture the panel shows.
    _setSidePanel();
}

bool FSMAssessmentStatePreChallenge::_checkCompulsoryQuestions() {
    auto& model = _controller->model();
    auto& bank = model.assessment->assessmentItems;
    auto grades = bank.find(compulsory());
    if (grades == bank.end()) return false;
    auto items = grades->second.find(compulsory());
    if (items != grades->second.end() && !items->second.empty()) {
        // Remembered only on the way in. While a second compulsory item follows the first, the
        // current discipline is already the compulsory one and must not overwrite the learner's
        // choice.
        if (_controller->currentDiscipline() != compulsory()) {
            _controller->disciplineBeforeCompulsory = _controller->currentDiscipline();
        }
        _serve(compulsory(), compulsory(), items->second.front());
        _onChallengeSet();
        return true;
    }
    // The used-up entry goes, so later visits return at the first lookup. The grades iterator is
    // not valid after this.
    bank.erase(compulsory());
    // Back to the discipline that the learner chose before the compulsory items.
    if (_controller->currentDiscipline() == compulsory() && !_controller->disciplineBeforeCompulsory.empty()) {
        model.nextChallengeDiscipline = _controller->disciplineBeforeCompulsory;
    }
    return false;
}

bool FSMAssessmentStatePreChallenge::_setDisciplineTraits() {
    auto& model = _controller->model();
    const std::string current = _controller->currentDiscipline();
    auto& irt = *model.irtController;
    for (const auto& [disciplineID, grades] : *model.progressModel.progressItems) {
        if (disciplineID == compulsory() || disciplineID != current) continue;
        if (_controller->isAbilityEstimated(current)) {
            // Ability estimation ends by either mark: the trait declared complete or the standard
            // error reached. While neither holds, _allIRTComplete turns false, and the
            // linked-discipline test is then left out of the linear rule.
            if (!irt.isTraitComplete(disciplineID) && !irt.isStandardErrorReached(disciplineID)) {
                disciplineTraits.push_back(disciplineID);
                _allIRTComplete = false;
            }
        } else if (!_controller->isDisciplineComplete(disciplineID) && _canServeLinearChallenge(disciplineID)) {
            disciplineTraits.push_back(disciplineID);
        }
    }
    return !disciplineTraits.empty();
}

void FSMAssessmentStatePreChallenge::_setNextChallenge() {
    auto& model = _controller->model();
    const std::string current = _controller->currentDiscipline();
    const auto& defs = DataDefsManager::instance().assessmentDefs;
    if (model.assessment->assessmentType == defs.ASSESSMENT_TYPE_GRADE) {
        // applyIRT wins over markDashboard, and a discipline without a record falls to the grade
        // rule. With markDashboard set, the question type is still grade, yet the linear rule
        // picks the item.
        auto record = _controller->discipline(current);
        if (record && record->applyIRT) {
            model.assessmentQuestionType = defs.ASSESSMENT_TYPE_IRT_GRADE;
            _getIRTGradeChallenge(current);
        } else if (!record || !record->markDashboard) {
            model.assessmentQuestionType = defs.ASSESSMENT_TYPE_GRADE;
            _getGradeChallenge(current);
        } else {
            model.assessmentQuestionType = defs.ASSESSMENT_TYPE_GRADE;
            _getLinearChallenge(current);
        }
        return;
    }
    model.assessmentQuestionType = defs.ASSESSMENT_TYPE_LINEAR;
    _getLinearChallenge(current);
}

void FSMAssessmentStatePreChallenge::_getIRTGradeChallenge(const std::string& disciplineID) {
    auto& model = _controller->model();
    const double target = model.irtController->getResponseItem(disciplineID);
    const double minimum = _controller->config().information;
    std::vector<std::shared_ptr<AssessmentItemModel>> candidates;
    auto grades = model.assessment->assessmentItems.find(disciplineID);
    if (grades != model.assessment->assessmentItems.end()) {
        for (auto& [gradeID, items] : grades->second) {
            for (auto& item : items) {
                if (!item) continue;
                // Stored on the item even when it is too low to qualify. With a minimum of 0.2, an
                // item giving 0.19 is passed over and one giving exactly 0.2 is a candidate.
                item->information = IRTModule::getInformationForItem(disciplineID, target, item->difficulty);
                if (minimum <= item->information) candidates.push_back(item);
            }
        }
    }
    if (candidates.empty()) {
        engine::Debug::logWarning("EMPTY ITEM BANK - " + disciplineID + " DISCIPLINE MARKED COMPLETE");
        // Marking the trait first matters: _forceExitPreChallenge() then finds the discipline
        // ended and goes to PostDiscipline rather than back to this state.
        model.irtController->setTraitComplete(disciplineID);
        _forceExitPreChallenge();
        return;
    }
    // The list is not empty here. The index relies on random() leaving out its upper bound: three
    // candidates must give 0, 1 or 2.
    const auto& chosen = candidates[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(candidates.size())))];
    _serve(disciplineID, chosen->assessmentGrade, chosen);
    _onChallengeSet();
}

// Null when either key is unknown; find() keeps a missing key from adding an empty entry. The
// pointer leads into the bank itself, so it must not be kept across a change to the bank.
std::vector<std::shared_ptr<AssessmentItemModel>>* FSMAssessmentStatePreChallenge::_bankList(
    const std::string& disciplineID, const std::string& gradeID) {
    auto& bank = _controller->model().assessment->assessmentItems;
    auto grades = bank.find(disciplineID);
    if (grades == bank.end()) return nullptr;
    auto items = grades->second.find(gradeID);
    return items == grades->second.end() ? nullptr : &items->second;
}

void FSMAssessmentStatePreChallenge::_getGradeChallenge(const std::string& disciplineID) {
    const auto& progress = *_controller->model().progressModel.progressItems;
    auto grades = progress.find(disciplineID);
    if (grades != progress.end()) {
        // Serves the first item of the first grade, in map order, that is still open and has items
        // left.
        for (const auto& [gradeID, counts] : grades->second) {
            if (_controller->gradeOutcome(disciplineID, gradeID) != FSMAssessmentController::GradeOutcome::Open) continue;
            auto* items = _bankList(disciplineID, gradeID);
            if (!items || items->empty()) continue;
            _serve(disciplineID, gradeID, items->front());
            _onChallengeSet();
            return;
        }
    }
    // Only reached when the completion test let an ended discipline through.
    _forceExitPreChallenge();
}

// For each link to this discipline, the first item may lie at most the buffer above the level
// reached in the unlocking one. With a level of 2 and a buffer of 0.5, difficulty 2.4 is servable
// and 2.6 is not. Until the minimum number of questions is reached, difficulty does not count.
bool FSMAssessmentStatePreChallenge::_linkedGradeServable(const std::string& disciplineID,
                                                          const std::shared_ptr<AssessmentItemModel>& first) {
    auto& model = _controller->model();
    const auto& tuning = _controller->config();
    bool servable = false;
    for (const auto& [key, value] : model.assessment->linkedDisciplines) {
        const double unlockingLevel = _controller->finalTrait(key);
        if (value != disciplineID) continue;
        if (!_minimumQuestionsReached(disciplineID) ||
            first->difficulty <= unlockingLevel + tuning.linkedDisciplinesBuffer) {
            servable = true;
            continue;
        }
        // Asking thus has an effect: the marked trait is what lets _forceExitPreChallenge() go on
        // to PostDiscipline at once.
        model.irtController->setTraitComplete(disciplineID);
        model.completedLinearDisciplines.push_back(disciplineID);
    }
    return servable;
}

void FSMAssessmentStatePreChallenge::_getLinearChallenge(const std::string& disciplineID) {
    auto& model = _controller->model();
    const auto& progress = *model.progressModel.progressItems;
    const auto& links = model.assessment->linkedDisciplines;
    const bool isLinked = std::any_of(links.begin(), links.end(), [&](const auto& entry) { return entry.second == disciplineID; });
    auto grades = progress.find(disciplineID);
    if (grades != progress.end()) {
        for (const auto& [gradeID, counts] : grades->second) {
            auto* items = _bankList(disciplineID, gradeID);
            if (!items || items->empty()) continue;
            auto first = items->front();
            // The order of the tests matters: _linkedGradeServable() can end the discipline, so it
            // is asked only for a linked discipline, and only while _allIRTComplete holds. When it
            // refuses, the loop tries the next grade.
            if (!_allIRTComplete || !isLinked || _linkedGradeServable(disciplineID, first)) {
                _serve(disciplineID, gradeID, first);
                _onChallengeSet();
                return;
            }
        }
    }
    _forceExitPreChallenge();
}

bool FSMAssessmentStatePreChallenge::_canServeLinearChallenge(const std::string& disciplineID) {
    auto& model = _controller->model();
    const auto& progress = *model.progressModel.progressItems;
    const auto& links = model.assessment->linkedDisciplines;
    const bool isLinked = std::any_of(links.begin(), links.end(), [&](const auto& entry) { return entry.second == disciplineID; });
    auto grades = progress.find(disciplineID);
    if (grades == progress.end()) return false;
    for (const auto& [gradeID, counts] : grades->second) {
        auto* items = _bankList(disciplineID, gradeID);
        if (!items || items->empty()) continue;
        if (!_allIRTComplete || !isLinked) continue;
        if (_linkedGradeServable(disciplineID, items->front())) return true;
    }
    return false;
}

bool FSMAssessmentStatePreChallenge::_minimumQuestionsReached(const std::string& disciplineID) const {
    const auto& progress = *_controller->model().progressModel.progressItems;
    auto grades = progress.find(disciplineID);
    size_t answered = 0;
    if (grades != progress.end()) {
        for (const auto& [gradeID, counts] : grades->second) answered += counts ? counts->completedItems.size() : 0;
    }
    // Reaching the number exactly is enough: a minimum of 5 is met by 5 completed items summed
    // over the grades. A discipline without progress counts as 0.
    return _controller->config().linkedDisciplinesMinItems <= static_cast<double>(answered);
}

void FSMAssessmentStatePreChallenge::_forceExitPreChallenge() {
    // One visit asks for one state only, whichever rule gives up first.
    if (_left) return;
    _left = true;
    auto& irt = *_controller->model().irtController;
    const std::string current = _controller->currentDiscipline();
    // Coming from another state with nothing marked complete, the first pass asks for PreChallenge
    // again; that visit has PreChallenge as its previous state, marks the trait and leads to
    // PostDiscipline. So an empty discipline costs one extra pass.
    if (!irt.isComplete(current) && !irt.isTraitComplete(current) &&
        _statePrevious == FSMAssessmentStates::PreChallenge) {
        // A second pass with nothing to serve would repeat for ever: the discipline ends here.
        irt.setTraitComplete(current);
    }
    if (irt.isComplete(current) || irt.isTraitComplete(current)) {
        _controller->stateChange(FSMAssessmentStates::PostDiscipline);
    } else {
        _controller->stateChange(FSMAssessmentStates::PreChallenge);
    }
}

void FSMAssessmentStatePreChallenge::_serve(const std::string& disciplineID, const std::string& gradeID,
                                            const std::shared_ptr<AssessmentItemModel>& item) {
    auto& model = _controller->model();
    model.nextChallengeDiscipline = disciplineID;
    model.nextChallengeGrade = gradeID;
    model.nextChallengeQuestion = item;
}

void FSMAssessmentStatePreChallenge::_onChallengeSet() {
    const auto& item = _controller->model().nextChallengeQuestion;
    if (item) {
        // Empty addresses are left out, so an item without sounds or pictures leaves both lists
        // empty, which the download methods treat as done. Pictures are only listed here; update()
        // starts them.
        for (const auto& question : item->questions) {
            if (!question) continue;
            if (!question->questionAudio.empty()) audioDownloadsRequired.push_back(question->questionAudio);
            if (!question->questionIcon.empty()) iconDownloadsRequired.push_back(question->questionIcon);
            if (!question->correctIcon.empty()) iconDownloadsRequired.push_back(question->correctIcon);
            for (const auto& icon : question->incorrectIcons) {
                if (!icon.empty()) iconDownloadsRequired.push_back(icon);
            }
        }
    }
    _downloadsStarted = true;
    _downloadAudioItems();
}

void FSMAssessmentStatePreChallenge::_startDownload() {
    _downloadsStarted = true;
    _downloadAudioItems();
}

void FSMAssessmentStatePreChallenge::_downloadAudioItems() {
    auto& downloader = _controller->model().languagesDownloadComponent;
    if (audioDownloadsRequired.empty() || !downloader) {
        _audioDownloaded = true;
        return;
    }
    // The callbacks hold the flag weakly: a shared copy would keep it alive in them, the test
    // would always pass and a late report would reach a state that is gone.
    std::weak_ptr<bool> alive = _alive;
    downloader->startAssessmentAudioDownload(
        audioDownloadsRequired, [] {},
        [this, alive](const std::string& address) {
            // A failure only notes the address. The step ends with the completion report, which is
            // what update() waits for.
            if (alive.lock()) _onItemDownloadFail(address);
        },
        [this, alive] {
            if (alive.lock()) _onAudioComplete();
        });
}

void FSMAssessmentStatePreChallenge::_downloadIconItems() {
    // Set before anything else, so that update() starts the pictures once and not on each frame.
    _iconsDownloadStarted = true;
    auto& downloader = _controller->model().languagesDownloadComponent;
    if (iconDownloadsRequired.empty() || !downloader) {
        _iconsDownloaded = true;
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    downloader->startAssessmentImageDownload(
        iconDownloadsRequired, [] {},
        [this, alive](const std::string& address) {
            if (alive.lock()) _onItemDownloadFail(address);
        },
        [this, alive] {
            if (alive.lock()) _onIconComplete();
        });
}

void FSMAssessmentStatePreChallenge::_logFailedDownloads() const {
    const auto& item = _controller->model().nextChallengeQuestion;
    for (const std::string& address : _failedDownloads) {
        engine::Debug::logError("Assessment item " + (item ? item->itemID : std::string()) + ": " +
                                CacheManager::getFileNamefromURL(address) + " could not be fetched; the item is shown without it");
    }
}

void FSMAssessmentStatePreChallenge::_goToChallenge() { _controller->stateChange(FSMAssessmentStates::InChallenge); }

void FSMAssessmentStatePreChallenge::update() {
    if (_downloadsStarted && !_downloadsCompleted && _audioDownloaded) {
        // The pictures wait for the sounds. With none to fetch, _downloadIconItems() sets its flag
        // before returning, and the test below passes in the same frame.
        if (!_iconsDownloadStarted) _downloadIconItems();
        if (_iconsDownloaded) {
            _downloadsCompleted = true;
            // Logged before leaving, while nextChallengeQuestion still names the item.
            _logFailedDownloads();
            _goToChallenge();
            return;
        }
    }
    _timeOnScreen += static_cast<float>(engine::Time::deltaTime());
    // Only a slow fetch shows the animation. With frames of 0.25 seconds, 20 frames make 5.0,
    // which is not yet over the trigger time of 5; the 21st frame starts it.
    if (_timeOnScreen > _animationTriggerTime && !_showingAnimation) {
        _showingAnimation = true;
        if (auto& loading = _controller->model().preChallengeLoadingComponent) loading->startAnimation();
    }
}

void FSMAssessmentStatePreChallenge::destroy() {
    // Stops only what update() started; a quick fetch never began the animation.
    if (_showingAnimation) {
        if (auto& loading = _controller->model().preChallengeLoadingComponent) loading->stopAnimation();
    }
}

void FSMAssessmentStatePreChallenge::_setSidePanel() {
    auto& model = _controller->model();
    if (!model.postDisciplineComponent) return;
    const auto data = model.postDisciplineComponent->getDisciplineScreenData(_controller->currentDiscipline());
    if (model.rightPanelText) model.rightPanelText->setText(AssessmentText::displayName(data.disciplineID));
    if (!model.rightPanelIcon) return;
    const auto& picture = UserDataManager::instance().institutionIsAdultEducation() ? data.photo : data.icon;
    // Without a picture for the discipline the header keeps its name alone.
    const bool shown = picture && picture->texture();
    if (shown) model.rightPanelIcon->texture = picture->texture();
    // Set both ways, so a parent that was hidden for one discipline comes back for the next that
    // has a picture.
    if (auto* parent = model.rightPanelIcon->transform()->parent()) parent->gameObject()->setActive(shown);
}
