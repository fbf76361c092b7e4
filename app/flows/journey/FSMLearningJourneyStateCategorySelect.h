#pragma once
// The category list: every category of the journey language grouped by difficulty, the greeting,
// statistics and banner area, the filters, the download of a category whose words are missing
// and the homework hand-over.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/data/models/ContentDataModels.h"
#include "app/flows/journey/FSMLearningJourneyFlowStates.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}  // namespace engine
class LoadingCancelEvent;
class LessonButton;
struct SourceReplaceModel;
enum class PopUpStandardButtons;
enum class PopUpOptionButtons;
class HeaderBarBackButtonEvent;
template <class T>
class PopUpDialogEventButtonPressBase;

class FSMLearningJourneyStateCategorySelect : public FSMLearningJourneyState {
public:
    struct CategoryOption {
        engine::Ref<engine::GameObject> option;
        int32_t difficultyValue = 0;
        std::string difficulty;
        bool general = false;
        int32_t categoryIndex = 0;
        std::shared_ptr<CategoryDataModel> model;
    };

    using FSMLearningJourneyState::FSMLearningJourneyState;

    void awake() override;
    void start() override;
    void update() override;
    void destroy() override;

    void _onCategorySelect(const std::shared_ptr<CategoryDataModel>& category, const std::string& difficultyLevel,
                           bool autodownload);
    void _togglePopUp(bool show);
    void _toggleSavedWordsPopUp(bool show);
    void _toggleBonusWordsPopUp(bool show);
    void _setSourceTextComponent(engine::Text* obj, const std::string& id,
                                 const std::vector<SourceReplaceModel>* replace = nullptr);
    void _setCategorySourceText(CategoryOption& categoryOption, const CategoryDataModel& category);
    std::string _getProfileGreeting(const std::string& userName) const;
    void _onBack(const HeaderBarBackButtonEvent& eventData);
    void _createStreak();

    // Download (run inside this state).
    void _downloadWords();
    void onCategoryDownloadOK(const PopUpDialogEventButtonPressBase<PopUpOptionButtons>& eventData);
    void _onWordsComplete();
    void _setWordsError();
    void _onOfflineDownload();
    void _onOfflinePopUpResponse(const PopUpDialogEventButtonPressBase<PopUpStandardButtons>& eventData);
    void _onDownloadCancel(const LoadingCancelEvent& eventData);
    void _donwloadWordsIcons();
    void _downloadWordsAudio();
    void _downloadLessonPhotos(const std::vector<std::string>& lessonPhotoURLs);
    void _downloadWordsVideo(const std::shared_ptr<LessonDataMap>& tempLessons);
    void _onWordIconsComplete() { _wordIconsDownloaded = true; }
    void _onWordAudioComplete() { _wordAudioDownloaded = true; }
    void _onWordVideoComplete() { _wordVideoDownloaded = true; }
    void _onLessonPhotosComplete() { _lessonPhotosDownloaded = true; }
    void _onWordIconDownloaded();

    // Banners.
    void _CheckForTaskUpdate();
    void _setTaskBanners(int32_t totalTasks, int32_t assessmentTotal, int32_t assinmentTotal);
    void _setTaskText(const std::string& banner);

    std::vector<CategoryOption> categories;
    std::vector<engine::Ref<engine::GameObject>> headers;
    std::vector<engine::Ref<engine::GameObject>> contentAreas;
    std::vector<std::string> contentSetData;
    std::vector<std::pair<std::string, int32_t>> filterCategoryCount;
    bool canForceWorkplace = true;
    std::shared_ptr<CategoriesDataModel> levelCategories;

    std::shared_ptr<LessonDataMap> _downloadedWords = std::make_shared<LessonDataMap>();
    int32_t _wordsDownloaded = 0;
    bool _wordIconsDownloaded = false;
    bool _wordAudioDownloaded = false;
    bool _wordVideoDownloaded = false;
    bool _lessonPhotosDownloaded = false;
    bool _categoryDownloadComplete = false;
    bool _isDownloadingCategory = false;
    bool _loadingCancelListenerAdded = false;
    // The item total of the running download (the progress bar's maximum).
    int32_t _downloadTotal = 0;

private:
    bool _professional() const;
    void _rebuildLayouts();
    void _clearDownloadFlags();
    // Collapses or opens the tiles of one level (the header's own group).
    void _toggleCollapsed(const std::string& level);
    // Hides or shows the tiles of one kind of category; refused when it would hide every tile.
    void _toggleFiltered(bool curriculum);
    void _showFilterLook(engine::Button* button, bool filtering);
    void _buildList();
    void _bannerTexts();
    LessonButton* _tileOf(const CategoryOption& option) const;

    // Replies and downloads may finish after the state has gone.
    std::function<void()> _guard(std::function<void()> fn) const {
        return [alive = _alive, fn = std::move(fn)] {
            if (*alive) fn();
        };
    }

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _built = false;
    bool _generalFiltered = false;
    bool _curriculumFiltered = false;
    engine::Ref<engine::GameObject> _streakOverview;
};
