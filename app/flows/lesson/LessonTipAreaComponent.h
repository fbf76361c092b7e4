#pragma once
// One tip card: a front and a reverse face, a banner coloured by the tip's kind, the tip's texts,
// tables, picture, audio and link buttons. Its continue and audio buttons are announced on the
// card's own dispatcher; the screen that shows the card listens and decides what follows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/data/models/LessonExerciseDataModels.h"
#include "app/flows/lesson/LessonEvents.h"
#include "app/framework/BaseBehaviour.h"
#include "app/framework/EnumNames.h"
#include "app/framework/EventsDispatcher.h"
#include "app/ui/TableViewComponent.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine


class LessonTipAreaComponent : public TovikLibs::TovikScene::BaseBehaviour {
public:
    enum class TipTypes : int32_t { Grammar = 0, Culture = 1, Wow = 2, Fluency = 3, Phonics = 4, Vocab = 5, Idiom = 6 };
    TOVIK_NESTED_ENUM_NAMES(TipTypes, Grammar, Culture, Wow, Fluency, Phonics, Vocab, Idiom)
    enum class TipFlipSides : int32_t { Front = 0, Reverse = 1 };
    TOVIK_NESTED_ENUM_NAMES(TipFlipSides, Front, Reverse)

    using ContinueListener = TovikLibs::Generic::EventsDispatcher::Callback<LessonStartEvent>;
    using AudioListener = TovikLibs::Generic::EventsDispatcher::Callback<LessonTipAudioEvent>;

    // The kind of a tip by its type letter.
    static TipTypes tipTypeOf(const std::string& type);
    // A tip with a header or a body to read; a rule set may carry an empty record instead of a tip.
    static bool hasText(const LessonTipDataModel& tip);

    engine::Ref<engine::Text> tipTypeText;
    engine::Ref<engine::Text> tipTypeText2;
    engine::Ref<engine::Text> tipTypeText3;
    engine::Ref<engine::Image> tipTypeIcon;
    engine::Ref<engine::Image> tipBannerIcon;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> headerText2;
    engine::Ref<engine::Text> tipCountText;
    engine::Ref<engine::RectTransform> mainContainer;
    engine::Ref<engine::RectTransform> bodyTextContainer;
    engine::Ref<engine::Text> bodyText;
    engine::Ref<engine::Text> footerText;
    engine::Ref<engine::Text> goButtonText;
    engine::Ref<engine::Button> audioButton;
    engine::Ref<engine::Button> externalURLButton;
    engine::Ref<engine::Text> audioButtonText;
    engine::Ref<engine::RawImage> tipIcon;
    engine::Ref<engine::GameObject> scrollArrow;
    // Resource path of one table.
    std::string tableViewTemplate = TableViewComponent::tableTemplatePath;
    engine::Ref<engine::GameObject> frontSide;
    engine::Ref<engine::GameObject> reverseSide;
    // Where the banner animation goes.
    engine::Ref<engine::GameObject> animator;
    // Banner animations by kind (Grammar, Culture, Wow, Fluency, Phonics, Vocab).
    std::vector<std::string> animationTemplates;
    std::shared_ptr<engine::Sprite> grammarIcon, cultureIcon, wowIcon, fluencyIcon, phonicsIcon, vocabIcon, idiomIcon;

    std::vector<engine::Ref<engine::GameObject>> initialisedTableView;
    engine::Ref<engine::GameObject> newAnimObjct;

    void initTip(std::shared_ptr<LessonTipDataModel> tipData, const std::string& tipCounter,
                 const std::string& goButton, bool hasAudio, TipTypes tipType, bool delayTableGeneration,
                 bool localise);
    void setIcon();
    // Picks a size variant from the laid-out text and records its size class in the list sizer.
    void CheckLessonTipSize();
    void flipTip();
    void setFlip(TipFlipSides side, float animationTime);
    void resetFlip();
    void timedFlip();
    void onContinue();
    void onAudio();
    void onExternalURLVisit();
    void onScroll();
    void destroyTables();
    void DisableScrollRect();

    void addListenerOnContinue(const ContinueListener& listener);
    void removeListenerOnContinue(const ContinueListener& listener);
    void addListenerOnAudio(const AudioListener& listener);
    void removeListenerOnAudio(const AudioListener& listener);

    TipFlipSides currentSide() const { return _currentSide; }
    const std::shared_ptr<LessonTipDataModel>& tipData() const { return _tipData; }
    int32_t tableCount() const { return _tableCount; }
    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher() const { return _eventsDispatcher; }

    // The header with the seven markup colours replaced by white or by dark grey.
    static std::string _santiseStringColour(std::string text, bool returnWhite);

protected:
    void _submAwake() override;
    void _submOnDestroy() override;

private:
    engine::Step _scrollArrowCheck();
    engine::Step _timedFlip();
    engine::Step _removeTables();
    void _turnTo(TipFlipSides side, float animationTime);
    void ReplaceLessonTip(int32_t lineCount, bool hasTable, engine::GameObject* medium, engine::GameObject* large,
                          engine::GameObject* extraLarge);
    void _recordSize(const std::string& sizeClass);
    void _growToHoldBody();

    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> _eventsDispatcher;
    std::shared_ptr<LessonTipDataModel> _tipData;
    std::string _audioID;
    int32_t _tableCount = 0;
    TipFlipSides _currentSide = TipFlipSides::Front;
    int32_t _turnGeneration = 0;
    float _turnAngle = 0;
};
