/*
 * Connects one controller object to the journey's model, whose components do the actual
 * downloading, playing and displaying. Footer and navigation events, card buttons and study-panel
 * listeners come in through the public methods, which read the selected word, category or panel
 * from the model and act on what is present. The study panels follow a cycle: a build method
 * creates the scene objects and records them in the lists below, a filter method shows those that
 * suit the current word, and a cleanup method empties the lists and destroys the content.
 * Filtering before a build finds empty lists and shows nothing.
 */
#pragma once
// The learning journey's state machine: the state factory, the navigation handlers of the footer
// and the navigation bar, the operations that open a category or a lesson, and the services that
// the journey's screens share (pop-ups, streak panel, card media, study panels).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/data/models/ContentDataModels.h"
#include "app/flows/journey/FSMLearningJourneyModel.h"
#include "app/framework/BaseFSMController.h"
#include "app/framework/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/json/OrderedMap.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class FooterOptionButtonEvent;
class LessonStartEvent;
class LessonTipAudioEvent;
class LessonTipScrollRectAutoAdjust;
class SourceTextConverter;
struct SourceReplaceModel;
// An opaque enum declaration is enough to pass the value in a signature without including its
// header; the underlying type has to match the one in the full definition.
enum class NavItems : int32_t;
enum class PopUpStandardButtons;
template <class T>
class PopUpDialogEventButtonPressBase;

enum class FSMLearningJourneyEnumStates : int32_t {
    Intro = 0,
    Initialize = 1,
    CategorySelect = 2,
    LessonSelect = 3,
    FeatureSelect = 4,
    LearnWords = 5,
    Outro = 6,
    Exiting = 7,
};
// Repeats the enumerators by hand, so a state added to the enum has to be entered here too.
TOVIK_ENUM_NAMES(FSMLearningJourneyEnumStates, Intro, Initialize, CategorySelect, LessonSelect, FeatureSelect,
                 LearnWords, Outro, Exiting)

class FSMLearningJourneyController
    : public TovikLibs::Generic::BaseFSMController<FSMLearningJourneyModel, FSMLearningJourneyController,
                                                   FSMLearningJourneyEnumStates> {
public:
    using EnumStates = FSMLearningJourneyEnumStates;
    using Exits = FSMLearningJourneyModel::LearningJourneyExits;
    // Scene objects of an open study panel, each with the word ids it belongs to, in insertion order.
    using PanelRows = std::vector<std::pair<engine::Ref<engine::GameObject>, std::vector<std::string>>>;

    FSMLearningJourneyController();
    ~FSMLearningJourneyController() override;

    // May be null; it is switched on at the end of onGrammarTips, once the cards exist.
    engine::Ref<LessonTipScrollRectAutoAdjust> checkRect;
    // Filled by onGrammarTips. A card whose word list is empty matches no word and stays hidden
    // when filtered.
    PanelRows _allTips;
    // Filled by onUsefulSentences. Here an empty word list means the opposite: the row is shown
    // for every word.
    PanelRows _allSentences;
    // Separator lines, paired by index with _allSentences: line i sits below row i. The last row
    // has none, so three sentences give two lines.
    std::vector<engine::Ref<engine::GameObject>> _linesList;

    // Flow.
    void onLessonSelect(const std::shared_ptr<LessonDataModel>& lessonData, bool goToFlashCards);
    void setLesson(const std::string& lessonID, bool isCustomLesson);
    void setJourney(const std::shared_ptr<UserJourneyDataModel>& journey);
    void onLevelSelect(std::function<void()> callback);
    void setCategory();
    void setCategoryData(const std::shared_ptr<CategoryDataModel>& categoryModel);
    void onReload();
    void toLesson();
    void toLearnWords();

    // Footer and navigation bar.
    void onHome(const FooterOptionButtonEvent& eventData);
    void onScanObject(const FooterOptionButtonEvent& eventData);
    void onScanPindlets(const FooterOptionButtonEvent& eventData);
    void onChangeLanguage(const FooterOptionButtonEvent& eventData);
    void onProfileSelect(const FooterOptionButtonEvent& eventData);
    void onCloseSelect(const FooterOptionButtonEvent& eventData);
    void onNavigationSelect(NavItems item);
    void _showPopup(const std::string& header, const std::string& footer);

    // Screen services.
    SourceTextConverter* _setSourceTextComponent(engine::Text* text, const std::string& id,
                                                 const std::vector<SourceReplaceModel>* replace = nullptr);
    void toggleSavedWordsPopUp(bool show);
    void toggleBonusWordsPopUp(bool show);
    void onShowGraduationInfo();
    void onHideGraduationInfo();
    void onStreak();
    // The lessons of the words reply; none when the reply is not a lesson map.
    std::shared_ptr<LessonDataMap> onCategorySelect();
    void onShowCorrectBanner(const std::string& showBanner, const std::vector<engine::Ref<engine::GameObject>>& banners);
    void forceSetSelectedScarouselItem(const std::string& wordID);
    void _onOfflineOK(const PopUpDialogEventButtonPressBase<PopUpStandardButtons>& e);
    void showLBPrompt();

    // Word-card media and study panels.
    void playCarouselAudio(engine::Button* optionButton, int32_t languageOption,
                           const std::shared_ptr<WordDataModel>& wordData);
    void playCarouselVideo(engine::Button* optionButton, int32_t languageOption,
                           const std::shared_ptr<WordDataModel>& wordData);
    bool canPlaySourceAudio() const;
    bool canPlaySourceVideo() const;
    void _sendMixPanelButtonPressEvent(const std::string& buttonID, const std::string& wordID);
    void onVirtualTutor();
    // The camera mode is granted on desktop only; elsewhere both values lead to the overlay mode.
    void toggleCanvasType(bool useCamera);
    void hideAllDataPanels();
    // The option is an InfoPanelOptions value passed as a plain integer, which keeps the panel's
    // header out of this one. It is ignored when hiding.
    void toggleInfoPanel(bool show, int32_t option);
    void toggleGrammarPanel(bool show);
    void onCloseInfoPanel();
    void onWords();
    void onUsefulSentences();
    void onUsefulSentencesCleanup();
    void filterSentences(const std::string& currentWord);
    void filterGrammarTips(const std::string& currentWord);
    void onGrammarTips();
    void onGrammarTipsCleanup();
    // The object passed in has to carry the AudioSource that is to play the clip; without one,
    // nothing is heard.
    void playSentenceAudio(engine::GameObject* contentAreaObject, const std::string& text,
                           const std::shared_ptr<engine::AudioClip>& sentenceAudio, const std::string& audioURL);
    void _onTipAudio(const LessonTipAudioEvent& eventData);
    void _onTipContinue(const LessonStartEvent& eventData);
    void _playTipVideo(const std::string& videoPath);

    // The journey language's id of the learner ("" without one).
    static std::string journeyLanguageID();

protected:
    std::shared_ptr<State> _stateChange(EnumStates stateCurrent, EnumStates statePrevious) override;
};
