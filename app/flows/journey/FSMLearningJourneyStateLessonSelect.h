/*
 * A flow state that turns the lesson models of one category into list entries. Each LessonOption
 * pairs a scene object with its lesson model, and the entries are held in a general list and in
 * separate lists per kind, beside the headers that group them. The setup methods and the handlers
 * for taps, back and downloads all work on these shared members. Callbacks that may run late can
 * be wrapped by _guard, which tests the shared _alive flag before it touches the state.
 */
#pragma once
// The lesson list of the opened category: lessons grouped by kind under collapsible headers, the
// category's picture, the games entry, and for the custom-lessons category their download.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/data/models/ContentDataModels.h"
#include "app/flows/journey/FSMLearningJourneyFlowStates.h"
#include "engine/core/Object.h"

class HeaderBarBackButtonEvent;
class LessonOptionSelectEvent;
struct SourceReplaceModel;
// An opaque declaration without a type fixes the underlying type as int, so the full definition
// must keep int as well.
enum class PopUpStandardButtons;
template <class T>
class PopUpDialogEventButtonPressBase;

class FSMLearningJourneyStateLessonSelect : public FSMLearningJourneyState {
public:
    struct LessonOption {
        engine::Ref<engine::GameObject> option;
        std::shared_ptr<LessonDataModel> model;
    };

    using FSMLearningJourneyState::FSMLearningJourneyState;

    void awake() override;
    void start() override;
    void update() override;
    void destroy() override;

    void _populateLessons();
    static bool _populateLessonHeaders(const std::string& categoryID);
    bool _isPunctuationLesson(const LessonDataModel& lesson) const;
    static bool _isReadingLesson(const LessonDataModel& lesson);
    static bool _isIdiomLesson(const LessonDataModel& lesson);
    static bool _isGrammarLesson(const LessonDataModel& lesson);
    static bool _isFluencyBoostLesson(const LessonDataModel& lesson);
    void _populateLessonHeader(const std::string& headerTitle, const std::string& engTitle);
    void _onLessonHeaderSelect(const std::string& headerTitle);
    // Takes the entry by non-const reference, so whatever is written to it lands in the caller's
    // element. Pass the stored element rather than a copy.
    engine::GameObject* _populateLesson(int32_t i, LessonOption& lesson);
    void _onLessonSelect(const LessonOptionSelectEvent& eventData);
    void _onGamesZone();
    bool _canAccessGames() const;
    void _onLockedChallengeSelect();
    void _onLockedChallengePopUpButtonPress(const PopUpDialogEventButtonPressBase<PopUpStandardButtons>& eventData);
    void _onBack(const HeaderBarBackButtonEvent& eventData);
    void _setSideIcon();
    void _initGrid();
    void _showScreen();
    void _setSourceTextComponent(engine::Text* text, const std::string& id,
                                 const std::vector<SourceReplaceModel>* replace = nullptr);

    // Custom lessons.
    void _downloadCustomLessons();
    void _showDownloadingBlocker();
    void _onCustomLessonsDownloaded(const std::string& replyText);
    void _onCustomLessonsError();
    void _onCustomLessonsOffline();

    bool _isCustomLesson = false;
    // Entries are held by value. Copying one into another list shares its lesson model through the
    // shared_ptr, so a change to the model shows in each list that holds it.
    std::vector<LessonOption> lessons;
    std::vector<LessonOption> vocabLessons;
    std::vector<LessonOption> grammarLessons;
    std::vector<LessonOption> idiomLessons;
    std::vector<LessonOption> readingLessons;
    std::vector<LessonOption> punctuationLessons;
    // A vector of pairs keeps the order in which headers were added. It does not keep titles
    // unique, and finding one by title means scanning it.
    std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> headers;

private:
    // The returned closure owns its own share of the flag, so testing it is valid even after the
    // state is gone. Destroying the state does not change the flag's value: fn is held back only
    // once the flag has been set to false.
    std::function<void()> _guard(std::function<void()> fn) const {
        return [alive = _alive, fn = std::move(fn)] {
            if (*alive) fn();
        };
    }
    void _resetContentFitting();
    void _setBlocker(const std::string& headerID, const std::string& bodyID);

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    int64_t _gamesListener = 0;
};
