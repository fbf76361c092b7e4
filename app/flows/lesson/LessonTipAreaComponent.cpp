/*
 * Fills one tip card and runs its life on screen: initTip writes the texts, tables, icon and
 * banner, then takes one of two routes. In the scene named "Scene_Lesson" the card can scroll,
 * shows an arrow when its content overflows, and turns over by itself after three seconds.
 * Elsewhere a localised card is fitted to a list: CheckLessonTipSize counts text lines, may copy
 * the geometry of a sibling variant, and records a size class. The dispatcher made on awake has to
 * exist before listeners are added or buttons can announce anything.
 */
#include "app/flows/lesson/LessonTipAreaComponent.h"

#include <array>

#include "app/data/ColourDataDefs.h"
#include "app/data/DataDefsManager.h"
#include "app/services/CacheManager.h"
#include "app/ui/LoadingBarComponent.h"
#include "app/ui/Style.h"
#include "app/ui/TableViewComponent.h"
#include "app/flows/lesson/LessonListeners.h"
#include "app/flows/lesson/LessonTipScrollRectAutoAdjust.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Browser.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

using TipTypes = LessonTipAreaComponent::TipTypes;

// The look of one kind of tip. The colour is a pointer to a member, so the actual value is looked
// up through Style::colour when a card is filled. animationIndex points into animationTemplates
// and equals the enum value, except for Idiom, which reuses entry 0.
struct TipKind {
    const char* captionID;
    Colour32 ColourDataDefs::*colour;
    size_t animationIndex;
};

TipKind kindOf(TipTypes type) {
    switch (type) {
        case TipTypes::Grammar: return {"LTipGrammar", &ColourDataDefs::grammarOrange, 0};
        case TipTypes::Wow: return {"LTipWow", &ColourDataDefs::wowBlue, 2};
        case TipTypes::Fluency: return {"LTipFluency", &ColourDataDefs::fluencyBlue, 3};
        case TipTypes::Phonics: return {"LTipPhonics", &ColourDataDefs::phonicsGreen, 4};
        case TipTypes::Vocab: return {"LTipVocab", &ColourDataDefs::vocabPurple, 5};
        // Idiom tips wear the Grammar banner.
        case TipTypes::Idiom: return {"LTipIdiom", &ColourDataDefs::grammarOrange, 0};
        case TipTypes::Culture:
        // A value outside the enum is shown as Culture, and the icon choice in initTip falls back
        // the same way.
        default: return {"LTipCulture", &ColourDataDefs::tipRed, 1};
    }
}

std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }

void setText(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (label) label->setText(value);
}

void show(engine::GameObject* object, bool visible) {
    if (object) object->setActive(visible);
}

}  // namespace

// A letter not listed here, or an empty string, gives Grammar, so a new kind needs its own line
// here as well as a case in kindOf.
LessonTipAreaComponent::TipTypes LessonTipAreaComponent::tipTypeOf(const std::string& type) {
    if (type == "C") return TipTypes::Culture;
    if (type == "W") return TipTypes::Wow;
    if (type == "F") return TipTypes::Fluency;
    if (type == "P") return TipTypes::Phonics;
    if (type == "V") return TipTypes::Vocab;
    if (type == "I") return TipTypes::Idiom;
    return TipTypes::Grammar;
}

// An absent field counts the same as an empty one. A tip with only a footer, tables or a picture
// is reported as having no text.
bool LessonTipAreaComponent::hasText(const LessonTipDataModel& tip) {
    return !tip.header.value_or("").empty() || !tip.body.value_or("").empty();
}

// Swaps only the six hex digits and leaves the markup around them: "#76c513" becomes "#3C3C3C", or
// "#FFFFFF" with returnWhite. The match is case-sensitive, so codes in the data must be lower case
// to be replaced.
std::string LessonTipAreaComponent::_santiseStringColour(std::string value, bool returnWhite) {
    static constexpr std::array<const char*, 7> codes{"76c513", "db6262", "e5237b", "083284",
                                                      "a744e0", "ff6400", "faba00"};
    const std::string replacement = returnWhite ? "FFFFFF" : "3C3C3C";
    for (const char* code : codes) {
        const std::string from = code;
        // The search resumes behind the inserted text, so a replacement is not scanned again and
        // the loop ends.
        for (size_t at = value.find(from); at != std::string::npos; at = value.find(from, at + replacement.size())) {
            value.replace(at, from.size(), replacement);
        }
    }
    return value;
}

void LessonTipAreaComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    // The object's name is read here once. ReplaceLessonTip may rename the object later, and the
    // card goes on using this same dispatcher.
    _eventsDispatcher = TovikLibs::Generic::EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
}

void LessonTipAreaComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher.reset();
}

void LessonTipAreaComponent::initTip(std::shared_ptr<LessonTipDataModel> tipData, const std::string& tipCounter,
                                     const std::string& goButton, bool hasAudio, TipTypes tipType,
                                     bool delayTableGeneration, bool localise) {
    // A null tip becomes an empty record, so the rest of the method, and later readers of
    // _tipData, can use it without a null check.
    _tipData = tipData ? std::move(tipData) : std::make_shared<LessonTipDataModel>();
    const std::string header = _tipData->header.value_or("");
    setText(headerText, _santiseStringColour(header, false));
    // The second header label gets the white version of the same text, the first one the dark grey
    // version.
    setText(headerText2, _santiseStringColour(header, true));
    setText(bodyText, _tipData->body.value_or(""));
    setText(footerText, _tipData->footer.value_or(""));
    setText(tipCountText, tipCounter);
    setText(goButtonText, goButton);

    if (audioButton) show(audioButton->gameObject(), hasAudio);
    setText(audioButtonText, text("audio"));
    _audioID = _tipData->tipAudio.value_or("");

    if (externalURLButton) {
        const bool hasLink = !_tipData->externalURL.empty();
        show(externalURLButton->gameObject(), hasLink);
        if (hasLink) {
            if (auto* label = externalURLButton->gameObject()->getComponentInChildren<engine::Text>(true)) {
                label->setText(text("LTipVisit"));
            }
        }
    }

    setIcon();

    _tableCount = 0;
    if (bodyTextContainer) {
        for (const auto& table : _tipData->tableData) {
            auto source = engine::Resources::load<engine::GameObject>(tableViewTemplate);
            // A template that fails to load or a null table entry is skipped and not counted, so
            // _tableCount can be lower than the number of tables in the data.
            if (!source || !table) continue;
            engine::GameObject* made = engine::instantiate(source.get(), bodyTextContainer.get(), false);
            if (auto* view = made->getComponent<TableViewComponent>()) view->initTable(table->tableRows, delayTableGeneration);
            initialisedTableView.emplace_back(made);
            ++_tableCount;
        }
        // The footer is moved to the end first and the audio button's parent after it. If they
        // share the body container, the order becomes text, tables, footer, audio; swapping the
        // two calls would put the footer last.
        if (_tableCount > 0) {
            if (footerText) footerText->transform()->setAsLastSibling();
            if (audioButton && audioButton->transform()->parent()) audioButton->transform()->parent()->setAsLastSibling();
        }
    }

    const TipKind kind = kindOf(tipType);
    // Without localise the key gets a suffix: "LTipWow" is looked up as "LTipWowUnlocalised".
    const std::string caption = text(std::string(kind.captionID) + (localise ? "" : "Unlocalised"));
    const engine::Color colour = Style::colour(kind.colour);
    // Indexed by the enum value, so this order must follow TipTypes. Idiom has an icon of its own
    // here, although kindOf gives it Grammar's colour and animation.
    const std::array<std::shared_ptr<engine::Sprite>, 7> icons{grammarIcon, cultureIcon, wowIcon, fluencyIcon,
                                                               phonicsIcon, vocabIcon, idiomIcon};
    const auto typeIndex = static_cast<size_t>(tipType);
    const std::shared_ptr<engine::Sprite> icon = typeIndex < icons.size() ? icons[typeIndex] : cultureIcon;
    setText(tipTypeText, caption);
    if (tipTypeText2) {
        tipTypeText2->setText(caption);
        if (tipTypeIcon && icon) tipTypeIcon->sprite = icon;
    }
    if (tipTypeText3) {
        tipTypeText3->setText(caption);
        tipTypeText3->color = colour;
    }
    if (tipBannerIcon) tipBannerIcon->color = colour;

    // With too few templates for this kind, the block is skipped and the placeholder image stays.
    // Otherwise the placeholder goes first, and the animation is anchored to the bottom centre of
    // the animator object.
    if (animator && kind.animationIndex < animationTemplates.size()) {
        if (auto* placeholder = animator->getComponent<engine::Image>()) engine::destroy(placeholder);
        if (auto source = engine::Resources::load<engine::GameObject>(animationTemplates[kind.animationIndex])) {
            engine::GameObject* made = engine::instantiate(source.get(), animator->transform(), false);
            if (auto* rect = made->rectTransform()) {
                rect->anchorMin = rect->anchorMax = {0.5f, 0};
                rect->pivot = {0.5f, 0};
                rect->setLocalScale({1, 1, 1});
                rect->setLocalPosition({0, 0, 0});
            }
            // Kept so that onContinue can destroy the animation.
            newAnimObjct = made;
        }
    }

    // The two routes exclude each other: a card in the lesson scene is not resized, and an
    // unlocalised card elsewhere gets neither the timed flip nor a size class.
    if (gameObject()->scene() && gameObject()->scene()->name() == "Scene_Lesson") {
        startStep(_scrollArrowCheck());
        if (mainContainer) {
            if (auto* scroll = mainContainer->gameObject()->getComponent<engine::ScrollRect>()) {
                scroll->setVerticalNormalizedPosition(1);
            }
        }
        timedFlip();
    } else if (localise) {
        CheckLessonTipSize();
    }
}

// The sizer is looked for on the grandparent, so a card must sit two levels below it. Entries are
// appended in the order the cards are measured, and that order decides the spacing the sizer
// picks. Without a sizer nothing is recorded.
void LessonTipAreaComponent::_recordSize(const std::string& sizeClass) {
    engine::Transform* parent = transform()->parent();
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    auto* sizer = grandparent ? grandparent->gameObject()->getComponent<LessonTipScrollRectAutoAdjust>() : nullptr;
    if (sizer) sizer->GetTipSizeList().push_back(sizeClass);
}

void LessonTipAreaComponent::CheckLessonTipSize() {
    // The layout is rebuilt first because the line counts below are read from the cached text
    // generators, which depend on the current label widths.
    if (auto* root = rectTransform()) engine::LayoutRebuilder::forceRebuildLayoutImmediate(root);
    int32_t lineCount = 0;
    if (bodyText) lineCount += bodyText->cachedTextGenerator().lineCount();
    if (footerText) lineCount += footerText->cachedTextGenerator().lineCount();
    bool hasTable = false;
    if (mainContainer && mainContainer->childCount() > 0) {
        // Tables are recognised by the name of the instantiated object under the first child of
        // mainContainer. A table template with another name would not be noticed here.
        hasTable = mainContainer->getChild(0)->find("TableView(Clone)") != nullptr;
    }
    engine::GameObject* medium = nullptr;
    engine::GameObject* large = nullptr;
    engine::GameObject* extraLarge = nullptr;
    if (engine::Transform* parent = transform()->parent()) {
        for (engine::Transform* child : parent->children()) {
            const std::string& name = child->gameObject()->name;
            // The card skips itself because ReplaceLessonTip gives it a variant's name; on a
            // second call it would otherwise be taken for a variant and destroyed below.
            if (child == transform()) continue;
            if (name.find("LessonTipMedium") != std::string::npos) {
                medium = child->gameObject();
            } else if (name.find("LessonTipLarge") != std::string::npos) {
                large = child->gameObject();
            } else if (name.find("LessonTipExtraLarge") != std::string::npos) {
                extraLarge = child->gameObject();
            }
        }
    }
    // Body and footer lines are added up. 8 + 2 = 10 lines without a table record Small, 11 lines
    // go on to ReplaceLessonTip, and so does a table with any line count. With 0 or 1 line and no
    // table nothing is recorded.
    if (lineCount > 10 || hasTable) {
        ReplaceLessonTip(lineCount, hasTable, medium, large, extraLarge);
    } else if (lineCount > 1) {
        _recordSize("LessonTipSmall");
    }
    // The variants serve only as models for the geometry, so they are destroyed whichever size was
    // chosen, but not before ReplaceLessonTip has read them.
    for (engine::GameObject* variant : {medium, large, extraLarge}) {
        if (variant) engine::destroy(variant);
    }
    _growToHoldBody();
    if (mainContainer) {
        if (auto* scroll = mainContainer->gameObject()->getComponent<engine::ScrollRect>(); scroll && scroll->enabled()) {
            DisableScrollRect();
        }
    }
}

// A card of a list whose body (its text, tables and footer) needs more height than the card gives
// it grows by the difference; otherwise the layout would squeeze the text to nothing under a table.
void LessonTipAreaComponent::_growToHoldBody() {
    auto* inList = gameObject()->getComponent<engine::LayoutElement>();
    auto* body = bodyTextContainer ? bodyTextContainer->gameObject()->getComponent<engine::VerticalLayoutGroup>() : nullptr;
    // Cards without a LayoutElement are left alone. So are cards whose body layout
    // ReplaceLessonTip switched off, since their content is placed by hand.
    if (!inList || !body || !body->enabled() || !rectTransform()) return;
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(bodyTextContainer.get());
    // If the body prefers 500 and its container is 380 high, the shortfall is 120 and a card of
    // 600 asks for 720. The preferred and minimum heights are only raised, so a larger value
    // already set stays.
    const float shortfall = body->preferredHeight() - bodyTextContainer->rect().height;
    if (shortfall <= 0) return;
    const float height = rectTransform()->rect().height + shortfall;
    if (height > inList->preferredHeightValue) inList->preferredHeightValue = height;
    if (height > inList->minHeightValue) inList->minHeightValue = height;
}

// Picks the variant by line count. Without a table 11 to 20 lines take Medium, 21 to 28 Large, 29
// or more ExtraLarge; with a table up to 12 take Medium, 13 to 16 Large, 17 or more ExtraLarge. So
// 14 lines give Medium alone but Large with a table. A null variant lets the tests below it
// decide: 18 lines and a table without an ExtraLarge object end up as Medium.
void LessonTipAreaComponent::ReplaceLessonTip(int32_t lineCount, bool hasTable, engine::GameObject* medium,
                                              engine::GameObject* large, engine::GameObject* extraLarge) {
    engine::GameObject* variant = nullptr;
    std::string sizeClass;
    float shift = 0;
    if (extraLarge && (lineCount >= 29 || (hasTable && lineCount >= 17))) {
        variant = extraLarge;
        sizeClass = "LessonTipExtraLarge";
        shift = 260;
    } else if (large && ((lineCount >= 21 && lineCount <= 28) || (hasTable && lineCount >= 13 && lineCount <= 16))) {
        variant = large;
        sizeClass = "LessonTipLarge";
        shift = 260;
        engine::Debug::log(std::string("Large size tip - has table ") + (hasTable ? "True" : "False"));
    } else if (medium && lineCount <= 20) {
        variant = medium;
        sizeClass = "LessonTipMedium";
        shift = 60;
    }
    // The size class is recorded only when the geometry can really be copied, which keeps the
    // sizer's list in step with what the card looks like.
    if (variant && variant->rectTransform() && rectTransform()) {
        gameObject()->name = variant->name;
        _recordSize(sizeClass);
        auto* own = rectTransform();
        const auto* model = variant->rectTransform();
        // Anchors are copied before the offsets, because offsets are measured from the anchors.
        // The shift comes last, on top of the copied position: a y of -100 becomes -160 for
        // Medium.
        own->anchorMax = model->anchorMax;
        own->anchorMin = model->anchorMin;
        own->setOffsetMax(model->offsetMax());
        own->setOffsetMin(model->offsetMin());
        own->sizeDelta = model->sizeDelta;
        own->anchoredPosition = {own->anchoredPosition.x, own->anchoredPosition.y - shift};
        if (hasTable && bodyTextContainer) {
            // Both layout components are switched off before the tables are moved, or the next
            // layout pass would overwrite the positions set below.
            if (auto* layout = bodyTextContainer->gameObject()->getComponent<engine::VerticalLayoutGroup>()) layout->setEnabled(false);
            if (auto* fitter = bodyTextContainer->gameObject()->getComponent<engine::ContentSizeFitter>()) fitter->setEnabled(false);
            // The font size used for the estimates below: the upper limit when best fit is on,
            // otherwise fontSize, and 0 without a body label.
            const float m = bodyText ? static_cast<float>(bodyText->resizeTextForBestFit ? bodyText->resizeTextMaxSize
                                                                                         : bodyText->fontSize)
                                     : 0;
            for (const auto& table : initialisedTableView) {
                if (!table || !table->rectTransform()) continue;
                auto* tableRect = table->rectTransform();
                // Each direct child of the table object counts as one row.
                const float rows = static_cast<float>(table->transform()->childCount());
                auto* footerRect = footerText ? footerText->rectTransform() : nullptr;
                if (sizeClass == "LessonTipExtraLarge") {
                    tableRect->anchoredPosition = {tableRect->anchoredPosition.x, tableRect->anchoredPosition.y + 114};
                    if (footerRect) footerRect->anchoredPosition = {footerRect->anchoredPosition.x, footerRect->anchoredPosition.y + 16 * rows};
                } else {
                    // The table is pushed below the text by half the font size per line and row.
                    // With size 20, body y 0, 12 lines and 3 rows it lands at -0.5 * 20 * (12 + 1
                    // + 3) = -160, and the footer moves up by 0.5 * 20 * 3 + 2 = 32. The footer
                    // step is repeated for each table, so it adds up.
                    const float bodyY = bodyText && bodyText->rectTransform() ? bodyText->rectTransform()->anchoredPosition.y : 0;
                    tableRect->anchoredPosition = {tableRect->anchoredPosition.x,
                                                   bodyY - 0.5f * m * (static_cast<float>(lineCount) + 1 + rows)};
                    if (footerRect) footerRect->anchoredPosition = {footerRect->anchoredPosition.x,
                                                                    footerRect->anchoredPosition.y + 0.5f * m * rows + 2};
                }
            }
        }
    }
    // Runs even if no variant matched, so a card that came through here no longer scrolls by
    // itself.
    DisableScrollRect();
    if (reverseSide && reverseSide->rectTransform()) engine::LayoutRebuilder::forceRebuildLayoutImmediate(reverseSide->rectTransform());
}

void LessonTipAreaComponent::setIcon() {
    if (!_tipData || _tipData->iconURL.empty() || !tipIcon) return;
    show(tipIcon->gameObject(), true);
    // The callback holds a reference to the icon and not to the card, because the picture may
    // arrive after the card is gone; the reference is tested before use.
    engine::Ref<engine::RawImage> icon = tipIcon;
    CacheManager::instance().getImageFromCache(
        _tipData->iconURL, DataDefsManager::instance().cacheDefs.wordPindletsCache,
        CacheManager::getFileNamefromURL(_tipData->iconURL), [icon](std::shared_ptr<engine::Texture> picture) {
            if (!icon) return;
            // Without a picture the icon is hidden again, as it was switched on before the
            // request.
            if (!picture) {
                icon->gameObject()->setActive(false);
                return;
            }
            icon->texture = std::move(picture);
        });
}

engine::Step LessonTipAreaComponent::_scrollArrowCheck() {
    // Gives the texts and tables five frames to be laid out before the heights are compared;
    // measured earlier, the content could still be too short and the arrow would stay hidden.
    for (int i = 0; i < 5; ++i) co_await engine::endOfFrame();
    if (scrollArrow && bodyTextContainer && mainContainer) {
        scrollArrow->setActive(bodyTextContainer->rect().height > mainContainer->rect().height);
    }
}

void LessonTipAreaComponent::flipTip() {
    setFlip(_currentSide == TipFlipSides::Front ? TipFlipSides::Reverse : TipFlipSides::Front, 0.1f);
}

void LessonTipAreaComponent::setFlip(TipFlipSides side, float animationTime) {
    // _currentSide changes as soon as a turn starts, so currentSide() names the side being turned
    // to, and asking for that side again during the turn does nothing.
    if (side == _currentSide) return;
    _currentSide = side;
    _turnTo(side, animationTime);
}

// Turns the card in two halves and swaps the faces when it stands edge-on. Going to the reverse
// runs 0, 90, 180; going back runs 180, 270, 360, and 360 is stored as 0. animationTime covers
// only the first half, and the second takes 0.2 seconds.
void LessonTipAreaComponent::_turnTo(TipFlipSides side, float animationTime) {
    const bool toReverse = side == TipFlipSides::Reverse;
    const int32_t generation = ++_turnGeneration;
    const float from = _turnAngle;
    const float half = toReverse ? 90.0f : 270.0f;
    const float end = toReverse ? 180.0f : 360.0f;
    engine::Ref<LessonTipAreaComponent> self(this);
    auto turn = [self](float angle) {
        if (!self) return;
        // Kept within one turn so that the next turn starts where this one ended.
        self->_turnAngle = angle >= 360.0f ? angle - 360.0f : angle;
        self->transform()->setLocalEulerAngles({0, angle, 0});
    };
    engine::Tweens::value(this, from, half, animationTime, turn)
        .setEase("linear")
        .setOnComplete([self, generation, toReverse, half, end, turn] {
            // A later turn raises _turnGeneration, so the completion of an older one stops here
            // and cannot bring up the wrong face.
            if (!self || self->_turnGeneration != generation) return;
            engine::GameObject* face = toReverse ? self->reverseSide.get() : self->frontSide.get();
            if (!face) return;
            face->setActive(true);
            // Being the last sibling, the new face is drawn over the other.
            face->transform()->setAsLastSibling();
            // The face turned away would show at the rounded corners.
            if (engine::GameObject* away = toReverse ? self->frontSide.get() : self->reverseSide.get()) away->setActive(false);
            engine::Tweens::value(self.get(), half, end, 0.2, turn).setEase("linear");
        });
}

void LessonTipAreaComponent::resetFlip() {
    if (_currentSide == TipFlipSides::Reverse) setFlip(TipFlipSides::Front, 0.1f);
}

void LessonTipAreaComponent::timedFlip() { startStep(_timedFlip()); }

engine::Step LessonTipAreaComponent::_timedFlip() {
    co_await engine::seconds(3);
    // The side is checked after the wait, so a card the learner has already turned is not turned
    // back.
    if (_currentSide == TipFlipSides::Front) flipTip();
}

void LessonTipAreaComponent::onContinue() {
    // Listeners are told before the cleanup starts. If the card is inactive by then, destroyTables
    // starts nothing and the tables stay.
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonStartEvent());
    destroyTables();
    if (newAnimObjct) {
        engine::destroy(newAnimObjct.get());
        newAnimObjct = nullptr;
    }
}

void LessonTipAreaComponent::onAudio() {
    if (audioButton) {
        if (auto* fill = audioButton->gameObject()->getComponentInChildren<TimedRadialFillComponent>(true)) fill->startFill();
    }
    // The event carries the id stored by initTip, which is empty when the tip has no audio.
    if (_eventsDispatcher) _eventsDispatcher->dispatch(LessonTipAudioEvent(_audioID));
}

void LessonTipAreaComponent::onExternalURLVisit() {
    if (_tipData && !_tipData->externalURL.empty()) engine::platform::Browser::openUrl(_tipData->externalURL);
}

void LessonTipAreaComponent::onScroll() {
    if (!bodyTextContainer || !mainContainer) return;
    auto* scroll = mainContainer->gameObject()->getComponent<engine::ScrollRect>();
    // Near the bottom, in the last fifth of the scroll range, the call does nothing.
    if (!scroll || scroll->verticalNormalizedPosition() <= 0.2f) return;
    const float height = bodyTextContainer->rect().height;
    const float step = 0.2f * height;
    // Each call moves the content by a fifth of its height, up to four fifths. With a height of
    // 1000, y goes from 0 to 200, and from 700 to 800 instead of 900.
    const float target = std::min(bodyTextContainer->localPosition().y + step, height - step);
    engine::Tweens::moveLocalY(bodyTextContainer.get(), target, 1.0);
}

void LessonTipAreaComponent::destroyTables() {
    if (gameObject()->activeInHierarchy()) startStep(_removeTables());
}

engine::Step LessonTipAreaComponent::_removeTables() {
    for (int i = 0; i < 3; ++i) co_await engine::endOfFrame();
    if (!bodyTextContainer) co_return;
    // Tables are collected first and destroyed afterwards, so the child list is not changed while
    // it is being walked. They are found by their component among the direct children, not through
    // initialisedTableView.
    std::vector<engine::GameObject*> tables;
    for (int32_t i = 0; i < bodyTextContainer->childCount(); ++i) {
        engine::GameObject* child = bodyTextContainer->getChild(i)->gameObject();
        if (child->getComponent<TableViewComponent>()) tables.push_back(child);
    }
    for (engine::GameObject* table : tables) engine::destroy(table);
}

void LessonTipAreaComponent::DisableScrollRect() {
    if (mainContainer) {
        if (auto* scroll = mainContainer->gameObject()->getComponent<engine::ScrollRect>()) scroll->setEnabled(false);
    }
    // The arrow is hidden too, since it would invite scrolling that no longer works.
    if (scrollArrow) scrollArrow->setActive(false);
}

// Without a dispatcher, before awake or after destruction, the listener is dropped silently, so
// callers must add it once the card is awake. The same holds for addListenerOnAudio.
void LessonTipAreaComponent::addListenerOnContinue(const ContinueListener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void LessonTipAreaComponent::removeListenerOnContinue(const ContinueListener& listener) {
    LessonListeners::remove(_eventsDispatcher, listener);
}

void LessonTipAreaComponent::addListenerOnAudio(const AudioListener& listener) {
    if (_eventsDispatcher) _eventsDispatcher->listenerAdd(listener);
}

void LessonTipAreaComponent::removeListenerOnAudio(const AudioListener& listener) {
    LessonListeners::remove(_eventsDispatcher, listener);
}
