/*
 * Builds the month calendar and the week strip in code and registers each builder under its
 * template path. Both builders work alike: a root without a parent is made inactive, children are
 * added in drawing order, the parts that change at run time are stored in fields of the root's
 * component, and the root is activated last. The text components start empty, to be filled by
 * those components. The calendar is laid out in fixed rows, the strip in fractions of its card.
 */
#include "app/flows/social/StreakTemplates.h"

#include "app/flows/social/SocialLayout.h"
#include "app/flows/social/StreakOverviewComponent.h"
#include "app/flows/social/StreaksComponent.h"
#include "app/ui/TextComponent.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"

namespace {

constexpr char32_t kChevronLeft = 0xE5CB;
constexpr char32_t kChevronRight = 0xE5CC;

// The calendar's rows, measured down from its top edge; the long bubble's top from its foot.
constexpr float kTitleBottom = 96;
constexpr float kShortSpeechBottom = 220;
// Each row starts where the one above ends: the short bubble takes 96 to 220, the month row 220
// plus a gap to 312, the day names 312 to 360. Changing one value therefore resizes two rows.
constexpr float kMonthBottom = 312;
constexpr float kDaysBottom = 360;
constexpr float kLongSpeechTop = 140;

const engine::Color kEmptyDisc{0.9647059f, 0.9647059f, 0.9647059f, 1};
// Same values as `kStreakDisc` in the week strip's component; change both together to keep the two
// views alike.
const engine::Color kStreakAmber{1, 0.73333335f, 0, 1};

// The circle gives the button its touch area and has the calendar's background colour, so the icon
// is what shows. Size and position are left to the caller.
engine::Button* iconButton(const std::string& name, engine::Transform* parent, char32_t glyph) {
    engine::GameObject* object = social::makeRect(name, parent);
    auto* hit = object->addComponent<engine::Image>();
    hit->sprite = Style::circleSprite();
    hit->color = Style::colour(&ColourDataDefs::appBGWhite);
    auto* button = object->addComponent<engine::Button>();
    button->targetGraphic = hit;
    Style::makeIcon("Icon", object->transform(), glyph, Style::iconSize, Style::colour(&ColourDataDefs::appBlue));
    return button;
}

void place(engine::GameObject* object, engine::Vector2 anchorAt, engine::Vector2 size) {
    Style::place(object->rectTransform(), anchorAt, {0, 0}, size);
}

// Returns the bubble unplaced and writes its text component to `*text`, so `text` must not be
// null. The text is stretched inside the bubble and follows whatever rectangle the caller sets
// later.
engine::GameObject* speechBubble(const std::string& name, engine::Transform* parent, TextComponent** text) {
    engine::Image* bubble = Style::makePanel(name, parent, Style::colour(&ColourDataDefs::footerBarLightBlue));
    *text = social::makeText("Text", bubble->transform(), "", Style::captionSize, social::bodyColour());
    Style::stretch((*text)->rectTransform(), Style::gap);
    return bubble->gameObject();
}

void addCalendarCell(engine::Transform* grid) {
    engine::GameObject* cell = social::makeRect("Day", grid);
    auto* view = cell->addComponent<StreakCalendarView>();
    // The bar reaches back to the centre of the day before; drawn first, behind the discs.
    engine::GameObject* line = social::makeRect("Line", cell->transform());
    // The anchors run from the previous cell's centre to this one's, and 33, half a disc, is cut
    // from each end. With cells 100 wide and no spacing, the bar goes from -50 + 33 = -17 to 50 -
    // 33 = 17, between the two disc edges.
    social::anchor(line, {-0.5f, 0.5f}, {0.5f, 0.5f}, {33, -9}, {-33, 9});
    line->addComponent<engine::Image>()->color = kStreakAmber;
    line->setActive(false);

    engine::GameObject* outline = social::makeRect("Outline", cell->transform());
    // 84 against the disc's 66 leaves a ring 9 wide; the disc, added later, covers the rest.
    place(outline, {0.5f, 0.5f}, {84, 84});
    auto* ring = outline->addComponent<engine::Image>();
    ring->sprite = Style::circleSprite();
    outline->setActive(false);

    engine::GameObject* disc = social::makeRect("BG", cell->transform());
    place(disc, {0.5f, 0.5f}, {66, 66});
    auto* bg = disc->addComponent<engine::Image>();
    bg->sprite = Style::circleSprite();
    bg->color = kEmptyDisc;
    disc->setActive(false);

    auto* number = Style::makeLabel("Txt", cell->transform(), "", Style::captionSize, social::bodyColour(), true);
    view->outline = ring;
    view->bg = bg;
    view->txt = number;
}

engine::GameObject* buildStreakPanel() {
    engine::GameObject* root = social::makeRect("StreakPanel", nullptr);
    // Kept inactive until the end, so that no component becomes active with its references still
    // unset.
    root->setActive(false);
    Style::stretch(root->rectTransform());
    root->addComponent<engine::Image>()->color = Style::colour(&ColourDataDefs::appBGWhite);
    auto* streaks = root->addComponent<StreaksComponent>();
    root->addComponent<UIThemeComponent>();

    TextComponent* title = social::makeText("StreakText", root->transform(), "", Style::titleSize, social::headingColour(), true);
    // Stacked from the top in fixed heights: the panel takes whatever height its host leaves, and each
    // bubble must hold the whole explanation however short that is. The grid takes what remains.
    social::anchor(title->gameObject(), {0, 1}, {1, 1}, {Style::margin, -kTitleBottom}, {-Style::margin, -Style::gap});
    streaks->txtStreak = title;

    TextComponent* shortText = nullptr;
    engine::GameObject* shortSpeech = speechBubble("ShortSpeech", root->transform(), &shortText);
    social::anchor(shortSpeech, {0, 1}, {1, 1}, {Style::margin, -kShortSpeechBottom}, {-Style::margin, -kTitleBottom});
    streaks->shortSpeech = shortSpeech;
    streaks->txtSpeech = shortText;

    engine::GameObject* month = social::makeRect("Month", root->transform());
    social::anchor(month, {0, 1}, {1, 1}, {Style::margin, -kMonthBottom}, {-Style::margin, -kShortSpeechBottom - Style::gap});
    engine::Button* back = iconButton("BackButton", month->transform(), kChevronLeft);
    // The arrows take a fixed width at each end of the row, and the date's offsets below reserve
    // the same width, so the two must change together.
    social::anchor(back->gameObject(), {0, 0}, {0, 1}, {0, 0}, {Style::touchTarget, 0});
    engine::Button* next = iconButton("NextButton", month->transform(), kChevronRight);
    social::anchor(next->gameObject(), {1, 0}, {1, 1}, {-Style::touchTarget, 0}, {0, 0});
    TextComponent* date = social::makeText("Date", month->transform(), "", Style::bodySize, social::headingColour(), true);
    social::anchor(date->gameObject(), {0, 0}, {1, 1}, {Style::touchTarget, 0}, {-Style::touchTarget, 0});
    streaks->btnBack = back;
    streaks->btnNext = next;
    streaks->txtDate = date;

    engine::GameObject* days = social::makeRect("Days", root->transform());
    social::anchor(days, {0, 1}, {1, 1}, {Style::margin, -kDaysBottom}, {-Style::margin, -kMonthBottom});
    for (int32_t i = 0; i < 7; ++i) {
        TextComponent* day = social::makeText("Day-" + std::to_string(i), days->transform(), "", Style::captionSize,
                                              social::bodyColour(), true);
        // Sevenths of a row with the same side margins as the grid, to match its seven columns: i
        // = 3 spans 3/7 to 4/7.
        social::anchor(day->gameObject(), {i / 7.0f, 0}, {(i + 1) / 7.0f, 1});
        streaks->txtDay[static_cast<size_t>(i)] = day;
    }

    engine::GameObject* grid = social::makeRect("Grid", root->transform());
    // In a panel 1000 high the grid gets 1000 - 360 - 140 = 500, less one gap above the long
    // bubble.
    social::anchor(grid, {0, 0}, {1, 1}, {Style::margin, kLongSpeechTop + Style::gap}, {-Style::margin, -kDaysBottom});
    auto* layout = grid->addComponent<engine::GridLayoutGroup>();
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 7;
    // The row count belongs to `StreaksComponent`; times 7, it fills whole rows of the fixed seven
    // columns.
    for (int32_t i = 0; i < StreaksComponent::calendarRows * 7; ++i) addCalendarCell(grid->transform());
    streaks->layoutGrid = layout;

    TextComponent* longText = nullptr;
    engine::GameObject* longSpeech = speechBubble("LongSpeech", root->transform(), &longText);
    social::anchor(longSpeech, {0, 0}, {1, 0}, {Style::margin, Style::gap}, {-Style::margin, kLongSpeechTop});
    streaks->longSpeech = longSpeech;
    streaks->txtSpeech2 = longText;

    root->setActive(true);
    return root;
}

engine::GameObject* buildStreakOverview() {
    engine::GameObject* root = social::makeRect("StreakOverview", nullptr);
    root->setActive(false);
    root->rectTransform()->sizeDelta = {686, 300};
    engine::Image* panel = root->addComponent<engine::Image>();
    panel->sprite = Style::roundedSprite();
    panel->type = engine::ImageType::Sliced;
    panel->color = Style::colour(&ColourDataDefs::fullWhite);
    // Minimum and preferred height repeat the 300 of `sizeDelta`, so a host's layout group that
    // controls heights reads the same figure.
    auto* element = root->addComponent<engine::LayoutElement>();
    element->preferredHeightValue = 300;
    element->minHeightValue = 300;
    auto* strip = root->addComponent<StreakOverviewComponent>();

    TextComponent* sentence = social::makeText("StreakText", root->transform(), "", Style::bodySize,
                                               social::headingColour(), true, engine::TextAnchor::MiddleLeft);
    // Sentence and button share the top 30% and meet at 0.68 of the width, about 466 on a card 686
    // wide, before the insets.
    social::anchor(sentence->gameObject(), {0, 0.7f}, {0.68f, 1}, {Style::margin, 0}, {0, -Style::gap});
    strip->txtText = sentence;

    engine::Button* more = Style::makeButton("More", root->transform(), "", Style::colour(&ColourDataDefs::appBlue));
    social::anchor(more->gameObject(), {0.68f, 0.7f}, {1, 1}, {Style::gap, 0}, {-Style::margin, -Style::gap});
    strip->btnContinue = more;

    engine::GameObject* days = social::makeRect("Days", root->transform());
    // Bands are fractions of the card's 300: the names, 0.48 to 0.66, are 54 high; the cells, 0.08
    // to 0.48, are 120, enough for the 84 ring.
    social::anchor(days, {0, 0.48f}, {1, 0.66f}, {Style::margin, 0}, {-Style::margin, 0});
    engine::GameObject* cells = social::makeRect("StreakPanel", root->transform());
    social::anchor(cells, {0, 0.08f}, {1, 0.48f}, {Style::margin, 0}, {-Style::margin, 0});
    // Seven days need six joins, so the count starts at 1. Bars are added before the cells so that
    // the discs cover their ends; bar 1 runs from 0.5/7 to 1.5/7, Monday's centre to Tuesday's.
    for (int32_t k = 1; k < 7; ++k) {
        engine::GameObject* bar = social::makeRect("Line-" + std::to_string(k), cells->transform());
        social::anchor(bar, {(k - 0.5f) / 7.0f, 0.5f}, {(k + 0.5f) / 7.0f, 0.5f}, {0, -8}, {0, 8});
        bar->addComponent<engine::Image>()->color = kEmptyDisc;
    }
    for (int32_t k = 0; k < 7; ++k) {
        strip->txtDay[static_cast<size_t>(k)] = Style::makeLabel(
            "Day-" + std::to_string(k), days->transform(), "", Style::captionSize, social::bodyColour(), true);
        social::anchor(strip->txtDay[static_cast<size_t>(k)]->gameObject(), {k / 7.0f, 0}, {(k + 1) / 7.0f, 1});

        // Shares its name with the label above without conflict: the label hangs under `days`,
        // while the component searches `cells`.
        engine::GameObject* cell = social::makeRect("Day-" + std::to_string(k), cells->transform());
        Style::place(cell->rectTransform(), {(k + 0.5f) / 7.0f, 0.5f}, {0, 0}, {84, 84});
        auto* ring = cell->addComponent<engine::Image>();
        ring->sprite = Style::circleSprite();
        ring->color = Style::colour(&ColourDataDefs::invisible);
        // Must stay the cell's first child, since `StreakOverviewComponent` takes the disc by
        // position.
        engine::GameObject* disc = social::makeRect("Disc", cell->transform());
        Style::place(disc->rectTransform(), {0.5f, 0.5f}, {0, 0}, {66, 66});
        auto* discImage = disc->addComponent<engine::Image>();
        discImage->sprite = Style::circleSprite();
        discImage->color = kEmptyDisc;
        Style::makeIcon("Mark", disc->transform(), Style::Icon::star, 36, Style::colour(&ColourDataDefs::anotherBloodyGrey));
    }
    strip->streakPanel = cells;

    // Added last so that it covers the whole card; its canvas group is what `_hideLoading` turns
    // transparent when the reply arrives.
    engine::GameObject* cover = social::makeRect("Loading", root->transform());
    Style::stretch(cover->rectTransform());
    engine::Image* coverImage = cover->addComponent<engine::Image>();
    coverImage->sprite = Style::roundedSprite();
    coverImage->type = engine::ImageType::Sliced;
    coverImage->color = Style::colour(&ColourDataDefs::fullWhite);
    cover->addComponent<engine::CanvasGroup>();
    strip->txtLoadingText = social::makeText("LoadingText", cover->transform(), "", Style::bodySize, social::bodyColour());
    strip->loadingPanel = cover;

    root->setActive(true);
    return root;
}

}  // namespace

// Passes the builders' addresses and builds nothing itself; it has to run before either path is
// requested.
void registerStreakTemplates() {
    engine::Templates::registerTemplate("Templates/Streaks/StreakPanel", &buildStreakPanel);
    engine::Templates::registerTemplate("Templates/Streaks/StreakOverview", &buildStreakOverview);
}
