/*
 * Reports what the learner does as named analytics events, posted to the configured analytics URL.
 * Each public event method pairs an event ID from the definition tables with a list of named text
 * values and hands both to _send, which has _packageData add the common user and device values and
 * turn the list into JSON. _sendMixpanelEvent then decides whether anything leaves the device: it
 * drops the event in the editor, outside production or when no URL is set. The scan result event
 * builds its own JSON and joins the path at that last step. User data is read at the moment of the
 * call, so it must be up to date before an event is raised.
 */
#include "app/services/MixpanelAnalyticsComponent.h"

#include <vector>

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/models/ScanObjectResultDataModel.h"
#include "app/services/GameSettingsManager.h"
#include "engine/core/Application.h"
#include "engine/net/Address.h"
#include "engine/net/Deliveries.h"
#include "engine/net/Request.h"
#include "engine/platform/SystemInfo.h"
#include "engine/text/InvariantFormat.h"

namespace {

// Event IDs come from the tables rather than from literals here. Reaching them through the
// instance on each call means no reference to the tables is kept between events.
const MixpanelDataDefs& events() { return DataDefsManager::instance().analyticsDefs.mixpanel; }

// Gives a value only when user data, profile and a non-empty ID are all present, so an empty ID
// counts as signed out. _packageData relies on this: a returned value also proves that userData()
// can be dereferenced.
std::optional<std::string> signedInUserID() {
    const auto& data = UserDataManager::instance().userData();
    if (!data || !data->userProfile || !data->userProfile->userID || data->userProfile->userID->empty()) {
        return std::nullopt;
    }
    return data->userProfile->userID;
}

}  // namespace

// ---- value texts ----

std::string MixpanelAnalyticsComponent::flag(bool value) { return engine::text::InvariantFormat::boolean(value); }
// The int32_t scores and ratings passed in widen to int64_t without loss.
std::string MixpanelAnalyticsComponent::whole(int64_t value) { return engine::text::InvariantFormat::integer(value); }
// Used for accuracy and reading time. Being locale-free, the text keeps the same decimal sign
// whatever language the device is set to.
std::string MixpanelAnalyticsComponent::fraction(double value) { return engine::text::InvariantFormat::general(value); }

// ---- events ----

void MixpanelAnalyticsComponent::onLogin(const Id& loginType, const Id& sourceLanguage, bool signUp) {
    // The user's own values, such as distinct_id, are added only if the user data already holds an
    // ID when this runs. A login reported before that data is stored goes out with the platform as
    // its only common value.
    _send(events().loginEvent, {{"loginType", loginType},
                                {"sourceLanguage", sourceLanguage},
                                {"isNew", flag(signUp)},
                                {"bundleVersion", DataDefsManager::instance().bundleVersion.bundleVersion}});
}

void MixpanelAnalyticsComponent::onForgottenPassword() {
    // The bundle version is not among the common values that _packageData adds; an event that
    // needs it has to name it itself, as this one and the login event do.
    _send(events().forgottenPasswordEvent, {{"bundleVersion", DataDefsManager::instance().bundleVersion.bundleVersion}});
}

void MixpanelAnalyticsComponent::onSourceLanguageSelect(const Id& languageID) {
    // Uses the same key as the login event, so the language chosen here can be compared with the
    // one reported at login.
    _send(events().sourceSelectEvent, {{"sourceLanguage", languageID}});
}

void MixpanelAnalyticsComponent::onLBButtonPress(const Id& buttonID, const Id& sourceID) {
    // buttonID says what was pressed and sourceID where. Both are Ids, so the compiler does not
    // notice if a caller swaps them.
    _send(events().lightningBoltButtonPressEvent, {{"buttonID", buttonID}, {"sourceID", sourceID}});
}

void MixpanelAnalyticsComponent::onFooterBarButtonPress(const Id& buttonID, const Id& sourceID) {
    // Same two keys as the lightning bolt event; only the event ID tells the two kinds of press
    // apart.
    _send(events().footerBarButtonPressEvent, {{"buttonID", buttonID}, {"sourceID", sourceID}});
}

void MixpanelAnalyticsComponent::onSOLanguageSelect(const Id& selectionPoint, const Id& languageID) {
    _send(events().SOLanguageSelectEvent, {{"selectionPoint", selectionPoint}, {"languageID", languageID}});
}

void MixpanelAnalyticsComponent::onSOStateChange(const Id& state) { _send(events().SOStateChange, {{"state", state}}); }

void MixpanelAnalyticsComponent::onSOResultsButtonPress(const Id& buttonID) {
    _send(events().SOResultsButtonPress, {{"buttonID", buttonID}});
}

void MixpanelAnalyticsComponent::onSOObjectRecognised(const std::string& fullText) {
    // Split at every space: consecutive spaces give empty words.
    std::vector<std::string> words;
    // Start of the word being cut. "red car" finds a space at 3, stores "red", moves start to 4,
    // finds no further space and stores "car".
    size_t start = 0;
    while (true) {
        const size_t space = fullText.find(' ', start);
        // The last word runs to the end of the text. After a trailing space start equals the
        // text's length, which substr accepts, giving an empty last word; an empty text likewise
        // gives one empty word.
        words.push_back(fullText.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    // The text is passed along with its words, so the receiver gets the recognised string unsplit
    // as well. With nobody signed in the user ID is an empty string here, whereas the packaged
    // events leave distinct_id out.
    const ScanObjectResultDataModel result(fullText, std::move(words), signedInUserID().value_or(""),
                                           _getPlatformString());
    // Skips _send, so none of the common values are added; the user ID and platform are there only
    // because the model was given them. The checks in _sendMixpanelEvent still apply.
    _sendMixpanelEvent(events().SOObjectRecognised, engine::json::toJson(result));
}

void MixpanelAnalyticsComponent::onLJLanguageSelect(const Id& languageID) {
    _send(events().LJLanguageSelectEvent, {{"languageID", languageID}});
}

void MixpanelAnalyticsComponent::onLanguageFeatureSelect(const Id& languageID, const Id& featureID) {
    _send(events().languageFeatureSelectEvent, {{"languageID", languageID}, {"lessonID", featureID}});
}

void MixpanelAnalyticsComponent::onLJCategorySelect(const Id& languageID, const Id& categoryID) {
    _send(events().LJCategorySelectEvent, {{"languageID", languageID}, {"categoryID", categoryID}});
}

void MixpanelAnalyticsComponent::onLJCategoryDownloadError(const Id& languageID, const Id& categoryID) {
    // Language and category together name the download that failed. No cause is carried, so a
    // caller that knows one has no place for it in this event.
    _send(events().LJCategoryErrorEvent, {{"languageID", languageID}, {"categoryID", categoryID}});
}

void MixpanelAnalyticsComponent::onLJLessonSelect(const Id& languageID, const Id& categoryID, const Id& lessonID) {
    _send(events().LJLessonSelectEvent, {{"languageID", languageID}, {"categoryID", categoryID}, {"lessonID", lessonID}});
}

void MixpanelAnalyticsComponent::onLJFeatureSelect(const Id& languageID, const Id& categoryID, const Id& lessonID,
                                                   const Id& featureID, bool lessonComplete) {
    // lessonComplete describes the lesson, not the feature, and goes out as text like the other
    // values in the list.
    _send(events().LJFeatureSelectEvent, {{"languageID", languageID},
                                          {"categoryID", categoryID},
                                          {"lessonID", lessonID},
                                          {"featureID", featureID},
                                          {"lessonComplete", flag(lessonComplete)}});
}

void MixpanelAnalyticsComponent::onLJCategoryDonwloadPrompt(const Id& languageID, const Id& categoryID,
                                                            bool downloaded) {
    // Raised with either answer: the event ID stays the same, and only the downloaded value tells
    // an accepted prompt from a declined one.
    _send(events().LJCategoryDownloadPromptEvent,
          {{"languageID", languageID}, {"categoryID", categoryID}, {"downloaded", flag(downloaded)}});
}

void MixpanelAnalyticsComponent::onLJChallengeSelect(const Id& languageID, const Id& categoryID,
                                                     const Id& challengeID, bool canAccess) {
    // A call with canAccess false is sent too, so selections of a locked challenge are reported
    // alongside those of an open one.
    _send(events().LJChallengeSelectEvent, {{"languageID", languageID},
                                            {"categoryID", categoryID},
                                            {"challengeID", challengeID},
                                            {"canAccess", flag(canAccess)}});
}

void MixpanelAnalyticsComponent::onLJLearnWordsButtonPress(const Id& languageID, const Id& categoryID,
                                                           const Id& lessonID, const Id& wordID, const Id& buttonID) {
    // wordID sits beside the lesson's own keys, so presses can be grouped by word or by lesson.
    _send(events().LWButtonPressEvent, {{"languageID", languageID},
                                        {"categoryID", categoryID},
                                        {"lessonID", lessonID},
                                        {"wordID", wordID},
                                        {"buttonID", buttonID}});
}

// Common start of the game events. Their methods take no language argument, so the journey
// language in force at the moment of the call is used; changing it before reporting would put the
// event under the new language.
MixpanelAnalyticsComponent::Properties MixpanelAnalyticsComponent::_gameProperties() const {
    return {{"languageID", UserDataManager::instance().journeyLanguageID()}};
}

void MixpanelAnalyticsComponent::onGameStart() {
    Properties data = _gameProperties();
    // The start event takes its category from the current selection, so the selection must be made
    // before the game is reported as started.
    data.insertOrAssign("categoryID", UserDataManager::instance().selectedCategoryID);
    _send(events().gameStartEvent, std::move(data));
}

void MixpanelAnalyticsComponent::onGameRoundComplete(const Id& gameID, double accuracy) {
    Properties data = _gameProperties();
    // The category is again the selected one, not an argument. A selection changed in the middle
    // of a game would file the following rounds under the new category, whereas the results and
    // quit events use what their caller passes.
    data.insertOrAssign("categoryID", UserDataManager::instance().selectedCategoryID);
    data.insertOrAssign("gameID", gameID);
    // Accuracy keeps its fraction here, while onLessonComplete sends a whole number under the same
    // key. Nothing here rescales either, so the two need not share a range.
    data.insertOrAssign("accuracy", fraction(accuracy));
    _send(events().gameRoundCompleteEvent, std::move(data));
}

void MixpanelAnalyticsComponent::onGameResults(const Id& categoryID, int32_t score) {
    Properties data = _gameProperties();
    // Passed in by the caller, so this event stays correct even if the selected category has moved
    // on by the time the results are shown.
    data.insertOrAssign("categoryID", categoryID);
    data.insertOrAssign("score", whole(score));
    _send(events().gameResultsEvent, std::move(data));
}

void MixpanelAnalyticsComponent::onGameResultsButtonPress(const Id& categoryID, const Id& buttonID) {
    Properties data = _gameProperties();
    data.insertOrAssign("categoryID", categoryID);
    data.insertOrAssign("buttonID", buttonID);
    _send(events().gameResultsButtonPressEvent, std::move(data));
}

// Carries the score reached so far and the game that was left, which the results event does not
// name. For both events the language still comes from the user data.
void MixpanelAnalyticsComponent::onGameQuit(const Id& categoryID, int32_t score, const Id& gameID) {
    Properties data = _gameProperties();
    data.insertOrAssign("categoryID", categoryID);
    data.insertOrAssign("score", whole(score));
    data.insertOrAssign("gameID", gameID);
    _send(events().gameQuitEvent, std::move(data));
}

void MixpanelAnalyticsComponent::onAudioInstructionsButtonPress(const Id& categoryID, const Id& lessonID,
                                                                const Id& challengeID) {
    // No languageID is sent with this event, and _packageData does not add one.
    _send(events().audioInstructionPressEvent,
          {{"categoryID", categoryID}, {"lessonID", lessonID}, {"challengeID", challengeID}});
}

void MixpanelAnalyticsComponent::onLessonQuit(const Id& languageID, const Id& categoryID, const Id& lessonID,
                                              const Id& currentChallengeID) {
    // The challenge being shown when the learner left goes out under the plain challengeID key, so
    // quits can be matched with the other events of that challenge.
    _send(events().lessonQuitEvent, {{"languageID", languageID},
                                     {"categoryID", categoryID},
                                     {"lessonID", lessonID},
                                     {"challengeID", currentChallengeID}});
}

void MixpanelAnalyticsComponent::onLessonSpeakingChallengeShown(const Id& languageID, const Id& categoryID,
                                                                const Id& lessonID, const Id& challengeID) {
    // The shown, retry and result events of the speaking challenge share these four keys, which
    // lets them be counted against each other. Keep the keys the same in all three when changing
    // one.
    _send(events().lessonSpeakingChallengeShownEvent,
          {{"languageID", languageID}, {"categoryID", categoryID}, {"lessonID", lessonID}, {"challengeID", challengeID}});
}

void MixpanelAnalyticsComponent::onLessonSpeakingChallengeRetry(const Id& languageID, const Id& categoryID,
                                                                const Id& lessonID, const Id& challengeID) {
    _send(events().lessonSpeakingChallengeRetryEvent,
          {{"languageID", languageID}, {"categoryID", categoryID}, {"lessonID", lessonID}, {"challengeID", challengeID}});
}

void MixpanelAnalyticsComponent::onLessonSpeakingChallengeResult(const Id& languageID, const Id& categoryID,
                                                                 const Id& lessonID, const Id& challengeID,
                                                                 int32_t score) {
    // The speaking keys plus the score. The score is passed through as given, with no range check.
    _send(events().lessonSpeakingChallengeResultEvent, {{"languageID", languageID},
                                                        {"categoryID", categoryID},
                                                        {"lessonID", lessonID},
                                                        {"challengeID", challengeID},
                                                        {"score", whole(score)}});
}

void MixpanelAnalyticsComponent::onLessonHandwritingChallengeRetry(const Id& languageID, const Id& categoryID,
                                                                   const Id& lessonID, const Id& wordID,
                                                                   const Id& challengeID) {
    // Unlike the speaking events, the handwriting ones also name the word, since wordID is part of
    // both the retry and the result.
    _send(events().lessonHandwritingChallengeRetryEvent, {{"languageID", languageID},
                                                          {"categoryID", categoryID},
                                                          {"lessonID", lessonID},
                                                          {"wordID", wordID},
                                                          {"challengeID", challengeID}});
}

void MixpanelAnalyticsComponent::onLessonHandwritingChallengeResult(const Id& languageID, const Id& categoryID,
                                                                    const Id& lessonID, const Id& wordID,
                                                                    const Id& challengeID, int32_t score) {
    // Same keys as the handwriting retry with the score added. Five Ids in a row have the same
    // type, so a wrong argument order compiles and only shows up in the reported data.
    _send(events().lessonHandwritingChallengeResultEvent, {{"languageID", languageID},
                                                           {"categoryID", categoryID},
                                                           {"lessonID", lessonID},
                                                           {"wordID", wordID},
                                                           {"challengeID", challengeID},
                                                           {"score", whole(score)}});
}

void MixpanelAnalyticsComponent::onLessonChallengeComplete(const Id& languageID, const Id& categoryID,
                                                           const Id& lessonID, const Id& challengeID, bool complete) {
    // Despite the event's name, complete may be false; a report that counts finished challenges
    // has to look at this value and not just at the number of events.
    _send(events().lessonChallengeCompleteEvent, {{"languageID", languageID},
                                                  {"categoryID", categoryID},
                                                  {"lessonID", lessonID},
                                                  {"challengeID", challengeID},
                                                  {"complete", flag(complete)}});
}

void MixpanelAnalyticsComponent::onLessonComplete(const Id& languageID, const Id& categoryID, const Id& lessonID,
                                                  int32_t lessonAccuracy) {
    // An integer, unlike the accuracy of a game round, and sent as the caller computed it.
    _send(events().lessonCompleteEvent, {{"languageID", languageID},
                                         {"categoryID", categoryID},
                                         {"lessonID", lessonID},
                                         {"accuracy", whole(lessonAccuracy)}});
}

void MixpanelAnalyticsComponent::onLessonFlashCardButtonPress(const Id& languageID, const Id& categoryID,
                                                              const Id& lessonID, const Id& wordID,
                                                              const Id& buttonID) {
    // buttonID separates the different buttons on a card, so a new button needs a new ID from its
    // caller but no new event.
    _send(events().lessonFlashCardButtonPressEvent, {{"languageID", languageID},
                                                     {"categoryID", categoryID},
                                                     {"lessonID", lessonID},
                                                     {"wordID", wordID},
                                                     {"buttonID", buttonID}});
}

void MixpanelAnalyticsComponent::onLessonVideoFlashCardPlay(const Id& languageID, const Id& categoryID,
                                                            const Id& lessonID, const Id& wordID) {
    _send(events().lessonVideoFlashCardPlayEvent,
          {{"languageID", languageID}, {"categoryID", categoryID}, {"lessonID", lessonID}, {"wordID", wordID}});
}

void MixpanelAnalyticsComponent::onVideoPressPlay(const Id& buttonID, const Id& languageID, const Id& categoryID,
                                                  const Id& lessonID, const Id& video) {
    // Here buttonID comes first in the argument list, while onLessonFlashCardButtonPress takes it
    // last. Both orders compile, so check the order when copying a call from one to the other.
    _send(events().videoPessedPlayEvent, {{"buttonID", buttonID},
                                          {"languageID", languageID},
                                          {"categoryID", categoryID},
                                          {"lessonID", lessonID},
                                          {"video", video}});
}

void MixpanelAnalyticsComponent::onAudioButtonPress(const Id& buttonID, const Id& languageID, const Id& categoryID,
                                                    const Id& lessonID, const Id& word) {
    // The spoken item goes out under the key word, not wordID as in the flash card and handwriting
    // events.
    _send(events().audioButtonPressEvent, {{"buttonID", buttonID},
                                           {"languageID", languageID},
                                           {"categoryID", categoryID},
                                           {"lessonID", lessonID},
                                           {"word", word}});
}

void MixpanelAnalyticsComponent::onLessonTipRead(const Id& languageID, const Id& categoryID, const Id& lessonID,
                                                 const Id& tipType, double readTime) {
    // The reading time goes out in whatever unit the caller measured; nothing here converts or
    // limits it.
    _send(events().lessonTipReadEvent, {{"languageID", languageID},
                                        {"categoryID", categoryID},
                                        {"lessonID", lessonID},
                                        {"tipType", tipType},
                                        {"readTime", fraction(readTime)}});
}

void MixpanelAnalyticsComponent::onSuperChallengeShowTips(const Id& languageID, const Id& categoryID,
                                                          const Id& lessonID) {
    _send(events().lessonSuperChallengeShowTipsEvent,
          {{"languageID", languageID}, {"categoryID", categoryID}, {"lessonID", lessonID}});
}

void MixpanelAnalyticsComponent::onCategoryComplete(const Id& languageID, const Id& categoryID) {
    _send(events().categoryCompleteEvent, {{"languageID", languageID}, {"categoryID", categoryID}});
}

void MixpanelAnalyticsComponent::onGamesPromptAfterLesson(const Id& exit) {
    // The exit value is the only thing that tells the outcomes of the prompt apart, as the event
    // ID is the same for each.
    _send(events().gamesPromptAfterLessonEvent, {{"exit", exit}});
}

void MixpanelAnalyticsComponent::onPhotoAdded(const Id& photoType) {
    _send(events().photoAddedEvent, {{"photoType", photoType}});
}

void MixpanelAnalyticsComponent::onClassJoined(const Id& institutionID, const Id& className) {
    // This institutionID stays in the event even when the user data names another one, because
    // _packageData does not overwrite a name that is already there. The institution's name, type
    // and centre still come from the user data and may therefore belong to a different
    // institution.
    _send(events().classJoinedEvent, {{"className", className}, {"institutionID", institutionID}});
}

// The rating is sent as given. Going on to the app store is a separate event with the same key, so
// a learner who does both can be counted in each.
void MixpanelAnalyticsComponent::onFeedback(int32_t rating) { _send(events().feedbackEvent, {{"rating", whole(rating)}}); }

void MixpanelAnalyticsComponent::onFeedbackToAppStore(int32_t rating) {
    _send(events().feedbackToAppStoreEvent, {{"rating", whole(rating)}});
}

void MixpanelAnalyticsComponent::onAssessmentFeatureSelect(const Id& assessmentID, const Id& featureID) {
    _send(events().assessmentFeatureSelectEvent, {{"assessmentID", assessmentID}, {"featureID", featureID}});
}

void MixpanelAnalyticsComponent::onAssessmentStart(const Id& assessmentID) {
    _send(events().assessmentStartEvent, {{"assessmentID", assessmentID}});
}

void MixpanelAnalyticsComponent::onAssessmentStartSkills(const Id& disciplineID, const Id& uniqueID,
                                                         const Id& assessmentID) {
    // The argument order (discipline, unique ID, assessment) differs from the other assessment
    // methods, which start with the assessment. Since every one is an Id, a call copied from those
    // would compile with its values mixed up.
    _send(events().assessmentStartSkillEvent,
          {{"disciplineID", disciplineID}, {"assessmentUniqueID", uniqueID}, {"assessmentID", assessmentID}});
}

void MixpanelAnalyticsComponent::onAssessmentComplete(const Id& assessmentID) {
    // The start, pause and complete events carry just assessmentID; the discipline and item events
    // add assessmentUniqueID as well.
    _send(events().assessmentCompleteEvent, {{"assessmentID", assessmentID}});
}

// Shared by the question, skip and submitted events, so that they keep the same four keys and
// differ only in event ID. A key added here reaches all three.
void MixpanelAnalyticsComponent::_assessmentItem(const std::string& eventID, const Id& assessmentID,
                                                 const Id& uniqueID, const Id& disciplineID, const Id& itemID) {
    _send(eventID, {{"assessmentUniqueID", uniqueID},
                    {"assessmentID", assessmentID},
                    {"disciplineID", disciplineID},
                    {"itemID", itemID}});
}

void MixpanelAnalyticsComponent::onAssessmentQuestion(const Id& assessmentID, const Id& uniqueID,
                                                      const Id& disciplineID, const Id& itemID) {
    _assessmentItem(events().assessmentItemEvent, assessmentID, uniqueID, disciplineID, itemID);
}

void MixpanelAnalyticsComponent::onSkipAssessment(const Id& assessmentID, const Id& uniqueID, const Id& disciplineID,
                                                  const Id& itemID) {
    // A skipped item is reported with the same identity as a shown one, so skips can be matched to
    // the question events by itemID.
    _assessmentItem(events().assessmentSkipEvent, assessmentID, uniqueID, disciplineID, itemID);
}

void MixpanelAnalyticsComponent::onAssessmentQuestionSubmitted(const Id& assessmentID, const Id& uniqueID,
                                                               const Id& disciplineID, const Id& itemID) {
    _assessmentItem(events().assessmentQuestionSubmittedEvent, assessmentID, uniqueID, disciplineID, itemID);
}

void MixpanelAnalyticsComponent::onAssessmentPause(const Id& assessmentID) {
    _send(events().assessmentPauseEvent, {{"assessmentID", assessmentID}});
}

void MixpanelAnalyticsComponent::onAssessmentDisciplineComplete(const Id& assessmentID, const Id& uniqueID,
                                                                const Id& disciplineID) {
    // Has the same keys as the quit event below, without an itemID, since both concern a whole
    // discipline.
    _send(events().assessmentDisciplineCompleteEvent,
          {{"assessmentID", assessmentID}, {"disciplineID", disciplineID}, {"assessmentUniqueID", uniqueID}});
}

void MixpanelAnalyticsComponent::onAssessmentQuit(const Id& assessmentID, const Id& uniqueID, const Id& disciplineID) {
    _send(events().assessmentQuitEvent,
          {{"assessmentID", assessmentID}, {"disciplineID", disciplineID}, {"assessmentUniqueID", uniqueID}});
}

void MixpanelAnalyticsComponent::onAssessmentValidationIssue(const Id& uniqueAssessmentID, const Id& discipline,
                                                             const Id& parameterName) {
    // These keys are spelled differently from the other assessment events: uniqueAssessmentID
    // instead of assessmentUniqueID, and discipline instead of disciplineID. A query across both
    // kinds has to use both spellings.
    _send(events().assessmentValidationIssueEvent, {{"uniqueAssessmentID", uniqueAssessmentID},
                                                    {"discipline", discipline},
                                                    {"parameterName", parameterName}});
}

// ---- packaging and sending ----

void MixpanelAnalyticsComponent::_send(const std::string& eventID, Properties data) {
    // The JSON is built before _sendMixpanelEvent checks whether events may be sent, so the
    // packaging work is done in the editor and outside production too.
    _sendMixpanelEvent(eventID, _packageData(std::move(data)));
}

// Takes the list by value, so the common values are added to this copy alone.
std::string MixpanelAnalyticsComponent::_packageData(Properties data) const {
    // An event's own value wins over a common one of the same name ("classJoined" names its class's
    // institution, which need not be the learner's yet).
    auto addCommon = [&data](std::string_view name, Id value) {
        // Only the name is tested. For "classJoined" the event's institutionID is found and kept,
        // while institutionName is missing and so is filled in from the user data.
        if (!data.contains(name)) data.insertOrAssign(name, std::move(value));
    };
    // Signed out, this whole block is skipped and platform is the only common value added.
    if (const auto userID = signedInUserID()) {
        UserDataManager& store = UserDataManager::instance();
        // Dereferenced without a check because signedInUserID has just returned a value, which it
        // does only when user data exists. Moving this line out of the block would break that.
        const auto& institution = store.userData()->userInstitution;
        // The property by which Mixpanel tells users apart, so it must be the same ID for a
        // learner on every device.
        addCommon("distinct_id", userID);
        addCommon("isStudent", flag(store.userIsStudent()));
        addCommon("appUI", store.getUserUI());
        addCommon("operatingSystem", engine::platform::SystemInfo::operatingSystem());
        addCommon("deviceModel", engine::platform::SystemInfo::deviceModel());
        // A learner without an institution still gets the four institution names, holding no
        // value, instead of having them left out.
        addCommon("institutionID", institution ? Id(institution->institutionID) : std::nullopt);
        addCommon("institutionName", institution ? Id(institution->institutionName) : std::nullopt);
        addCommon("institutionType", institution ? Id(institution->institutionType) : std::nullopt);
        addCommon("centreID", institution ? Id(institution->centreID) : std::nullopt);
    }
    // Outside the block, so events raised before sign-in, such as a forgotten password, still say
    // which platform they came from.
    addCommon("platform", _getPlatformString());
    return engine::json::toJson(data);
}

// The single gate for all events, including the scan result. Production is recognised by the word
// "production" in the save-file prefix, so renaming that prefix without it would stop analytics
// altogether.
bool MixpanelAnalyticsComponent::_canSendEvent() const {
    if (engine::Application::isEditor()) return false;
    return GameSettingsManager::instance().isProduction();
}

// Compares scheme, host and port but not the path, so two endpoints of one server match. The same
// host on ports 443 and 8443 does not, nor does a pair where either side uses http.
bool MixpanelAnalyticsComponent::carriesSessionValues(const std::string& analyticsURL,
                                                      const std::string& appServerURL) {
    const auto analytics = engine::net::Address::parse(analyticsURL);
    const auto appServer = engine::net::Address::parse(appServerURL);
    // An address that cannot be parsed counts as a different server, so a mistyped or empty URL
    // withholds the session values instead of sending them.
    if (!analytics || !appServer) return false;
    return analytics->scheme() == "https" && appServer->scheme() == "https" &&
           analytics->host() == appServer->host() && analytics->port() == appServer->port();
}

void MixpanelAnalyticsComponent::_sendMixpanelEvent(const std::string& eventID, const std::string& jsonProperties) {
    if (!_canSendEvent()) return;
    const GameDataSettings& settings = GameSettingsManager::instance().gameDataSettings();
    // A production build without an analytics URL drops its events quietly; the caller gets no
    // sign of it.
    if (settings.mixpanelAnalyticsURL.empty()) return;

    engine::net::Form form;
    // The properties travel as one JSON text inside a form field, so the receiver has to parse
    // that field separately.
    form.add("eventID", eventID).add("eventProperties", jsonProperties);
    // Session values never leave for another host or over plain http.
    const auto& data = UserDataManager::instance().userData();
    // When any of these conditions fails the event is still posted, only without the session
    // fields. The user data URL stands for the app's own server in the comparison.
    if (data && data->userSession && carriesSessionValues(settings.mixpanelAnalyticsURL, settings.userDataURL)) {
        form.add("sessionID", data->userSession->sessionID).add("sessionKey", data->userSession->sessionKey);
    }
    // Nothing reads the reply; the process holds the request, so a scene change does not cut it off.
    engine::net::Deliveries::instance().send(engine::net::Request::post(settings.mixpanelAnalyticsURL, std::move(form)));
}
