#pragma once
// Chooses the next item of the current discipline (compulsory items first, then the ability, grade
// or linear rule), fetches its audio and pictures and opens the challenge; leaves to the discipline
// end when nothing can be served.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/flows/assessment/FSMAssessmentState.h"

class FSMAssessmentStatePreChallenge : public FSMAssessmentState {
public:
    using FSMAssessmentState::FSMAssessmentState;

    std::vector<std::string> disciplineTraits;
    std::vector<std::string> iconDownloadsRequired;
    std::vector<std::string> audioDownloadsRequired;

    void awake() override;
    void start() override;
    void update() override;
    void destroy() override;

    bool _checkCompulsoryQuestions();
    bool _setDisciplineTraits();
    void _setNextChallenge();
    void _getIRTGradeChallenge(const std::string& disciplineID);
    void _getGradeChallenge(const std::string& disciplineID);
    void _getLinearChallenge(const std::string& disciplineID);
    bool _canServeLinearChallenge(const std::string& disciplineID);
    bool _minimumQuestionsReached(const std::string& disciplineID) const;
    void _forceExitPreChallenge();
    void _onChallengeSet();
    bool downloadsCompleted() const { return _downloadsCompleted; }

private:
    void _setSidePanel();
    void _downloadAudioItems();
    void _downloadIconItems();
    void _onAudioComplete() { _audioDownloaded = true; }
    void _onIconComplete() { _iconsDownloaded = true; }
    void _onItemDownloaded() {}
    // A picture or sound that could not be fetched: the item is shown without it, and the log says so.
    void _onItemDownloadFail(const std::string& address) { _failedDownloads.insert(address); }
    void _logFailedDownloads() const;
    void _goToChallenge();
    void _startDownload();
    // The current item, grade and discipline become these.
    void _serve(const std::string& disciplineID, const std::string& gradeID,
                const std::shared_ptr<AssessmentItemModel>& item);
    // The linked-discipline test of one grade's first item; ends the discipline where it applies.
    bool _linkedGradeServable(const std::string& disciplineID, const std::shared_ptr<AssessmentItemModel>& first);
    std::vector<std::shared_ptr<AssessmentItemModel>>* _bankList(const std::string& disciplineID,
                                                                 const std::string& gradeID);

    bool _allIRTComplete = true;
    bool _downloadsStarted = false;
    bool _downloadsCompleted = false;
    bool _audioDownloaded = false;
    bool _iconsDownloadStarted = false;
    bool _iconsDownloaded = false;
    float _timeOnScreen = 0;
    float _animationTriggerTime = 5;
    bool _showingAnimation = false;
    std::set<std::string> _failedDownloads;
    // A forced exit already asked for the next state.
    bool _left = false;
    // Download reports that arrive after the state has gone are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
