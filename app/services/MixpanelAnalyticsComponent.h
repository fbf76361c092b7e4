#pragma once
// The usage-event sender that the flows' scenes hold. Each operation posts one event, fire and
// forget: the event's own properties in the order given, then the learner's and device's common ones,
// as a JSON object of texts. Only production builds post, never inside the editor; elsewhere events
// are built and dropped. Posts still in flight when the component goes are dropped with it.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/json/Json.h"

class MixpanelAnalyticsComponent : public engine::Component {
public:
    // Identifiers and texts; none is written as null.
    using Id = std::optional<std::string>;
    // Property name to value text, in the order added.
    using Properties = engine::json::OrderedMap<Id>;

    void onLogin(const Id& loginType, const Id& sourceLanguage, bool signUp);
    // Carries no e-mail address: analytics never learns who asked.
    void onForgottenPassword();
    void onSourceLanguageSelect(const Id& languageID);
    void onLBButtonPress(const Id& buttonID, const Id& sourceID);
    void onFooterBarButtonPress(const Id& buttonID, const Id& sourceID);
    void onSOLanguageSelect(const Id& selectionPoint, const Id& languageID);
    void onSOStateChange(const Id& state);
    void onSOResultsButtonPress(const Id& buttonID);
    void onSOObjectRecognised(const std::string& fullText);
    void onLJLanguageSelect(const Id& languageID);
    void onLanguageFeatureSelect(const Id& languageID, const Id& featureID);
    void onLJCategorySelect(const Id& languageID, const Id& categoryID);
    void onLJCategoryDownloadError(const Id& languageID, const Id& categoryID);
    void onLJLessonSelect(const Id& languageID, const Id& categoryID, const Id& lessonID);
    void onLJFeatureSelect(const Id& languageID, const Id& categoryID, const Id& lessonID, const Id& featureID,
                           bool lessonComplete);
    void onLJCategoryDonwloadPrompt(const Id& languageID, const Id& categoryID, bool downloaded);
    void onLJChallengeSelect(const Id& languageID, const Id& categoryID, const Id& challengeID, bool canAccess);
    void onLJLearnWordsButtonPress(const Id& languageID, const Id& categoryID, const Id& lessonID, const Id& wordID,
                                   const Id& buttonID);
    void onGameStart();
    void onGameRoundComplete(const Id& gameID, double accuracy);
    void onGameResults(const Id& categoryID, int32_t score);
    void onGameResultsButtonPress(const Id& categoryID, const Id& buttonID);
    void onGameQuit(const Id& categoryID, int32_t score, const Id& gameID);
    void onAudioInstructionsButtonPress(const Id& categoryID, const Id& lessonID, const Id& challengeID);
    void onLessonQuit(const Id& languageID, const Id& categoryID, const Id& lessonID, const Id& currentChallengeID);
    void onLessonSpeakingChallengeShown(const Id& languageID, const Id& categoryID, const Id& lessonID,
                                        const Id& challengeID);
    void onLessonSpeakingChallengeRetry(const Id& languageID, const Id& categoryID, const Id& lessonID,
                                        const Id& challengeID);
    void onLessonSpeakingChallengeResult(const Id& languageID, const Id& categoryID, const Id& lessonID,
                                         const Id& challengeID, int32_t score);
    void onLessonHandwritingChallengeRetry(const Id& languageID, const Id& categoryID, const Id& lessonID,
                                           const Id& wordID, const Id& challengeID);
    void onLessonHandwritingChallengeResult(const Id& languageID, const Id& categoryID, const Id& lessonID,
                                            const Id& wordID, const Id& challengeID, int32_t score);
    void onLessonChallengeComplete(const Id& languageID, const Id& categoryID, const Id& lessonID,
                                   const Id& challengeID, bool complete);
    void onLessonComplete(const Id& languageID, const Id& categoryID, const Id& lessonID, int32_t lessonAccuracy);
    void onLessonFlashCardButtonPress(const Id& languageID, const Id& categoryID, const Id& lessonID,
                                      const Id& wordID, const Id& buttonID);
    void onLessonVideoFlashCardPlay(const Id& languageID, const Id& categoryID, const Id& lessonID, const Id& wordID);
    void onVideoPressPlay(const Id& buttonID, const Id& languageID, const Id& categoryID, const Id& lessonID,
                          const Id& video);
    void onAudioButtonPress(const Id& buttonID, const Id& languageID, const Id& categoryID, const Id& lessonID,
                            const Id& word);
    void onLessonTipRead(const Id& languageID, const Id& categoryID, const Id& lessonID, const Id& tipType,
                         double readTime);
    void onSuperChallengeShowTips(const Id& languageID, const Id& categoryID, const Id& lessonID);
    void onCategoryComplete(const Id& languageID, const Id& categoryID);
    void onGamesPromptAfterLesson(const Id& exit);
    void onPhotoAdded(const Id& photoType);
    void onClassJoined(const Id& institutionID, const Id& className);
    void onFeedback(int32_t rating);
    void onFeedbackToAppStore(int32_t rating);
    void onAssessmentFeatureSelect(const Id& assessmentID, const Id& featureID);
    void onAssessmentStart(const Id& assessmentID);
    void onAssessmentStartSkills(const Id& disciplineID, const Id& uniqueID, const Id& assessmentID);
    void onAssessmentComplete(const Id& assessmentID);
    void onAssessmentQuestion(const Id& assessmentID, const Id& uniqueID, const Id& disciplineID, const Id& itemID);
    void onSkipAssessment(const Id& assessmentID, const Id& uniqueID, const Id& disciplineID, const Id& itemID);
    void onAssessmentQuestionSubmitted(const Id& assessmentID, const Id& uniqueID, const Id& disciplineID,
                                       const Id& itemID);
    void onAssessmentPause(const Id& assessmentID);
    void onAssessmentDisciplineComplete(const Id& assessmentID, const Id& uniqueID, const Id& disciplineID);
    void onAssessmentQuit(const Id& assessmentID, const Id& uniqueID, const Id& disciplineID);
    void onAssessmentValidationIssue(const Id& uniqueAssessmentID, const Id& discipline, const Id& parameterName);

    // The event's properties followed by the common ones, as JSON.
    std::string _packageData(Properties data) const;
    void _sendMixpanelEvent(const std::string& eventID, const std::string& jsonProperties);
    bool _canSendEvent() const;
    std::string _getPlatformString() const { return "android"; }

    // The session values go only to the app server's own host, and only over https.
    static bool carriesSessionValues(const std::string& analyticsURL, const std::string& appServerURL);

    // Value texts of the properties.
    static std::string flag(bool value);
    static std::string whole(int64_t value);
    static std::string fraction(double value);

private:
    void _send(const std::string& eventID, Properties data);
    // The user store's journey language and selected category, ahead of the game events' own values.
    Properties _gameProperties() const;
    void _assessmentItem(const std::string& eventID, const Id& assessmentID, const Id& uniqueID,
                         const Id& disciplineID, const Id& itemID);
};
