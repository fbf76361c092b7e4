/*
 * Builds the larger widgets that the social screens share: header, scroll list, sign-out button
 * with its dialog, statistics and report cards, form field, action row, photo panel, footer bar
 * and switch. Each builder creates the objects, places them, and stores the parts in the fields of
 * the component that will run them. Many labels start empty, for the component or the caller to
 * fill. Several components find their parts by object name or child position, so names and sibling
 * order matter as much as the fields. Click handlers bound here hold an `engine::Ref` and test it
 * before calling the component.
 */
#include "app/flows/social/SocialWidgets.h"

#include <array>
#include <cmath>

#include "app/flows/social/AddPhotoPanelComponent.h"
#include "app/flows/social/LeaderboardStats.h"
#include "app/flows/social/SignOutButton.h"
#include "app/flows/social/SocialLayout.h"
#include "app/flows/social/SocialText.h"
#include "app/flows/social/UserReportProfileComponent.h"
#include "app/ui/FooterBarComponent.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/SmallToggles.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "app/ui/TextComponent.h"
#include "app/framework/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace social {

namespace {

// The image has the invisible colour but is the button's target graphic, so the whole rectangle
// takes the touch and not just the glyph. The click is left for the caller to bind.
engine::Button* iconButton(const std::string& name, engine::Transform* parent, char32_t glyph, engine::Color colour) {
    engine::GameObject* object = makeRect(name, parent);
    auto* hit = object->addComponent<engine::Image>();
    hit->color = Style::colour(&ColourDataDefs::invisible);
    auto* button = object->addComponent<engine::Button>();
    button->targetGraphic = hit;
    Style::makeIcon("Icon", object->transform(), glyph, Style::iconSize, colour);
    return button;
}

engine::Image* card(const std::string& name, engine::Transform* parent) {
    engine::Image* panel = Style::makePanel(name, parent, Style::colour(&ColourDataDefs::fullWhite));
    return panel;
}

// A built-in avatar: a coloured disc with the person glyph.
std::shared_ptr<engine::Texture> avatarTexture(engine::Color fill) {
    constexpr int32_t size = 160;
    auto texture = std::make_shared<engine::Texture>(size, size);
    std::vector<engine::Color> pixels(static_cast<size_t>(size * size), engine::Color{0, 0, 0, 0});
    const float centre = size / 2.0f;
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            // Measured from the middle of the pixel, hence the half added to each coordinate.
            const float distance = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            // The edge fades over one pixel instead of ending in steps. With a centre of 80, pixel
            // (0, 80) lies about 79.5 away and gets an alpha near 0.5, while the corner pixel (0,
            // 0) lies about 112 away and is clamped to 0.
            const float alpha = std::clamp(centre - distance, 0.0f, 1.0f);
            pixels[static_cast<size_t>(y * size + x)] = engine::Color{fill.r, fill.g, fill.b, alpha};
        }
    }
    auto font = Style::iconFont();
    // Without a usable icon font the avatar is still made, as a plain disc.
    engine::Texture* glyph = font && font->valid() ? font->glyphTexture(Style::Icon::person, 110) : nullptr;
    if (glyph) {
        // Centres the glyph: one 100 wide starts at column 30 of 160. The glyph must fit inside
        // the disc's square, or the offsets turn negative and the pixel index leaves the array.
        // Keep the requested 110 below `size` when changing either.
        const int32_t ox = (size - glyph->width()) / 2;
        const int32_t oy = (size - glyph->height()) / 2;
        for (int32_t y = 0; y < glyph->height(); ++y) {
            for (int32_t x = 0; x < glyph->width(); ++x) {
                const float a = glyph->getPixel(x, y).a;
                if (a <= 0) continue;
                auto& p = pixels[static_cast<size_t>((y + oy) * size + (x + ox))];
                // Mixes the disc's colour towards white by the glyph's alpha: a red of 0.2 under
                // an alpha of 0.5 becomes 0.6. The pixel keeps its own alpha, so the glyph cannot
                // show outside the disc.
                p = engine::Color{p.r + (1 - p.r) * a, p.g + (1 - p.g) * a, p.b + (1 - p.b) * a, p.a};
            }
        }
    }
    texture->setPixels(pixels);
    texture->apply();
    return texture;
}

// The caption starts empty. Callers reach the label as the child named "Text", or leave it to the
// component that owns the button.
engine::Button* textButton(const std::string& name, engine::Transform* parent, engine::Color fill, engine::Color ink) {
    return Style::makeButton(name, parent, "", fill, ink);
}

}  // namespace

// Both buttons come back without a click handler, so the scene has to bind `back` and `translate`
// itself.
Header makeHeader(engine::Transform* parent, const std::string& title, float height) {
    Header header;
    header.root = makeRect("Header", parent);
    // The strip hangs from the parent's top edge: a height of 120 gives offsets from -120 to 0.
    social::anchor(header.root, {0, 1}, {1, 1}, {0, -height}, {0, 0});
    header.root->addComponent<engine::Image>()->color = Style::colour(&ColourDataDefs::appBlue);
    const engine::Color white = Style::colour(&ColourDataDefs::fullWhite);
    header.back = iconButton("BackButton", header.root->transform(), Style::Icon::back, white);
    social::anchor(header.back->gameObject(), {0, 0}, {0, 1}, {Style::gap, 0}, {Style::gap + Style::touchTarget, 0});
    header.translate = iconButton("TranslateButton", header.root->transform(), Style::Icon::translate, white);
    social::anchor(header.translate->gameObject(), {1, 0}, {1, 1}, {-Style::gap - Style::touchTarget, 0},
                   {-Style::gap, 0});
    engine::Text* label = makeText("Title", header.root->transform(), title, Style::titleSize, white, true);
    // The inset is the same on both sides, which keeps the title centred on the header while it
    // leaves room for a button at each end.
    social::anchor(label->gameObject(), {0, 0}, {1, 1}, {Style::touchTarget + Style::margin, 0},
                   {-Style::touchTarget - Style::margin, 0});
    return header;
}

// Returns the content object and not the view: rows are added to the result, and code that needs
// the `ScrollRect` finds it on the parent.
engine::GameObject* makeScrollList(const std::string& name, engine::Transform* parent) {
    engine::GameObject* view = makeRect(name, parent);
    Style::stretch(view->rectTransform());
    // Clips the rows that are scrolled beyond the view.
    view->addComponent<engine::RectMask2D>();
    // A touch or the wheel anywhere over the list scrolls it, gaps between its rows included.
    view->addComponent<engine::Image>()->color = Style::colour(&ColourDataDefs::invisible);
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    engine::GameObject* content = makeRect("Content", view->transform());
    auto* rect = content->rectTransform();
    // Anchors and pivot sit on the top edge, so the list starts at its first row and grows
    // downwards as rows are added. The zero `sizeDelta` keeps it as wide as the view.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {0, 0};
    auto* layout = content->addComponent<engine::VerticalLayoutGroup>();
    layout->spacing = Style::gap;
    layout->padding = {static_cast<int32_t>(Style::margin), static_cast<int32_t>(Style::margin),
                       static_cast<int32_t>(Style::margin), static_cast<int32_t>(Style::margin)};
    // Rows get their preferred height, so a row needs a `LayoutElement` or content that supplies
    // one. Force-expand is off so that a few rows are not stretched over spare height.
    layout->childControlHeight = true;
    layout->childForceExpandHeight = false;
    // Gives the content the height of its rows, which the scroll view needs to know how far it can
    // move. Three rows of 100 come to 300 plus two gaps and two margins.
    content->addComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rect;
    scroll->viewport = view->rectTransform();
    return content;
}

// The dialog has a parent of its own, so it can cover the screen while the button sits deep inside
// a list. `LogOut` matches the names given to the panel's children here, so change both together.
SignOutButton* makeSignOutButton(engine::Transform* parent, engine::Transform* dialogParent) {
    // The dialog: "Header", "BodyText", then "OKButton" (the dialog's Cancel, label first) and
    // "CancelButton" (its Sign Out, label second after the icon).
    engine::GameObject* dialog = makeRect("SignOutDialog", dialogParent);
    Style::stretch(dialog->rectTransform());
    Style::makeBackdrop("Backdrop", dialog->transform(), engine::Color{0, 0, 0, 0.55f});
    engine::Image* panel = card("PopUpDialog", dialog->transform());
    // Both anchors lie at half height, so the offsets alone set a height of 520 around the middle.
    social::anchor(panel->gameObject(), {0, 0.5f}, {1, 0.5f}, {Style::margin, -260}, {-Style::margin, 260});
    // Two lines of header: the question runs longer than one line in other languages.
    engine::Text* header = makeText("Header", panel->transform(), "", Style::titleSize, headingColour(), true);
    social::anchor(header->gameObject(), {0, 1}, {1, 1}, {Style::margin, -180}, {-Style::margin, -Style::margin});
    engine::Text* body = makeText("BodyText", panel->transform(), "", Style::bodySize, bodyColour());
    // The body starts one margin above the buttons, which end at a margin plus a touch target, and
    // stops 10 below the header's lower edge at -180.
    social::anchor(body->gameObject(), {0, 0}, {1, 1}, {Style::margin, Style::touchTarget + 2 * Style::margin},
                   {-Style::margin, -190});
    engine::Button* keep = textButton("OKButton", panel->transform(), Style::colour(&ColourDataDefs::anotherBloodyGrey),
                                      headingColour());
    // Each button takes one half of the width and gives up half a gap at the middle, which leaves
    // one full gap between them.
    social::anchor(keep->gameObject(), {0, 0}, {0.5f, 0}, {Style::margin, Style::margin},
                   {-Style::gap / 2, Style::margin + Style::touchTarget});
    engine::Button* leave = textButton("CancelButton", panel->transform(), Style::colour(&ColourDataDefs::appRed),
                                       Style::colour(&ColourDataDefs::fullWhite));
    social::anchor(leave->gameObject(), {0.5f, 0}, {1, 0}, {Style::gap / 2, Style::margin},
                   {-Style::margin, Style::margin + Style::touchTarget});
    // The sign-out label is the button's second child, beside the icon at the button's start.
    constexpr float iconWidth = 56;
    engine::Transform* leaveLabel = leave->transform()->find("Text");
    engine::Text* icon = Style::makeIcon("Icon", leave->transform(), Style::Icon::close, 36,
                                         Style::colour(&ColourDataDefs::fullWhite));
    social::anchor(icon->gameObject(), {0, 0}, {0, 1}, {Style::gap, 0}, {Style::gap + iconWidth, 0});
    social::anchor(leaveLabel->gameObject(), {0, 0}, {1, 1}, {Style::gap + iconWidth, 0}, {-Style::gap, 0});
    // The icon was added after the label, so the label is moved behind it. `LogOut` looks for this
    // caption at child index 1 and would find the icon's text there otherwise.
    leaveLabel->setSiblingIndex(1);
    // Hidden once it is built; `LogOut` shows it.
    dialog->setActive(false);

    engine::Button* button = Style::makeButton("SignOutButton", parent, "", Style::colour(&ColourDataDefs::appRed));
    // Added once the button has its label, because `Awake` looks for that label among the
    // children.
    auto* signOut = button->gameObject()->addComponent<SignOutButton>();
    signOut->optionsPopUpDialog = dialog;
    // The panel is handed over and not the dialog, since `LogOut` goes through direct children
    // only.
    signOut->content = panel->gameObject();
    engine::Ref<SignOutButton> ref(signOut);
    button->onClick.bind([ref] {
        if (ref) ref->LogOut();
    });
    return signOut;
}

// Without titles `myStats` stays unset, and the rows move up into its place.
LeaderboardStats* makeStatsPanel(const std::string& name, engine::Transform* parent, bool withTitles) {
    engine::Image* panel = card(name, parent);
    auto* stats = panel->gameObject()->addComponent<LeaderboardStats>();
    const float rowHeight = 64;
    // Distance from the card's top to the next free line; the lambda below captures it by
    // reference and moves it on with each row.
    float top = Style::margin;
    // Takes the component's fields by reference, so one call both creates the two labels and
    // stores them.
    auto row = [&](engine::Ref<engine::Text>& caption, engine::Ref<engine::Text>& value) {
        engine::GameObject* line = makeRect("Row", panel->transform());
        // Offsets from the top edge are negative. With a margin of 20 the first row runs from -20
        // to -84 and the second from -84 to -148.
        social::anchor(line, {0, 1}, {1, 1}, {Style::margin, -top - rowHeight}, {-Style::margin, -top});
        caption = makeText("Caption", line->transform(), "", Style::bodySize, bodyColour(), false,
                           engine::TextAnchor::MiddleLeft);
        value = makeText("Value", line->transform(), "", Style::bodySize, Style::colour(&ColourDataDefs::appBlue), true,
                         engine::TextAnchor::MiddleRight);
        top += rowHeight;
    };
    if (withTitles) {
        stats->myStats = makeText("MyStats", panel->transform(), "", Style::titleSize, headingColour(), true,
                                  engine::TextAnchor::MiddleLeft);
        social::anchor(stats->myStats->gameObject(), {0, 1}, {1, 1}, {Style::margin, -top - 64}, {-Style::margin, -top});
        // The heading takes 64 and a gap, so the first row starts that much lower.
        top += 64 + Style::gap;
    }
    // The order of these calls is the order of the rows on the card.
    row(stats->xpText, stats->xpCount);
    row(stats->lessonsText, stats->lessonsCount);
    row(stats->highScoreText, stats->highScoreCount);
    row(stats->wordsLearnedText, stats->wordsLearnedCount);
    return stats;
}

// The band and the avatar row have fixed heights and the four figures take what remains, so the
// caller must give the card more height than `figuresTop`.
UserReportProfileComponent* makeReportCard(const std::string& name, engine::Transform* parent) {
    engine::Image* panel = card(name, parent);
    auto* report = panel->gameObject()->addComponent<UserReportProfileComponent>();
    const float bandHeight = 64;
    const float avatarSize = 120;

    // The language line on a blue band, which takes the workplace blue for adult learners.
    engine::GameObject* band = makeRect("Header", panel->transform());
    social::anchor(band, {0, 1}, {1, 1}, {0, -bandHeight}, {0, 0});
    auto* bandImage = band->addComponent<engine::Image>();
    bandImage->sprite = Style::roundedSprite();
    // Sliced drawing keeps the rounded corners in shape while the band stretches across the card.
    bandImage->type = engine::ImageType::Sliced;
    bandImage->color = Style::colour(&ColourDataDefs::appBlue);
    bandImage->raycastTarget = false;
    // This field holds the band's image and not a label, so that the component can recolour the
    // band.
    report->profileText = bandImage;
    report->txt_langaage = makeText("Language", band->transform(), "", Style::bodySize,
                                    Style::colour(&ColourDataDefs::fullWhite), true, engine::TextAnchor::MiddleLeft);
    social::anchor(report->txt_langaage->gameObject(), {0, 0}, {1, 1}, {Style::margin, 0}, {-Style::margin, 0});

    // The avatar: a disc with the person glyph under the photo when the cache holds one.
    engine::GameObject* frame = makeRect("UserIcon", panel->transform());
    // The position is that of the centre, so half the avatar is added to the margin: with a margin
    // of 20 the centre lies at 80 and the left edge at 20.
    Style::place(frame->rectTransform(), {0, 1}, {Style::margin + avatarSize / 2, -bandHeight - Style::gap - avatarSize / 2},
                 {avatarSize, avatarSize});
    auto* disc = frame->addComponent<engine::Image>();
    disc->sprite = Style::circleSprite();
    disc->color = Style::colour(&ColourDataDefs::footerBarLightBlue);
    // Created before the photo, and so drawn beneath it.
    Style::makeIcon("Person", frame->transform(), Style::Icon::person, 72, Style::colour(&ColourDataDefs::appBlue));
    engine::GameObject* photo = makeRect("Photo", frame->transform());
    // The inset of 4 leaves a rim of the disc visible around a photo.
    Style::stretch(photo->rectTransform(), 4);
    report->user_icon = photo->addComponent<engine::RawImage>();
    // Starts invisible so that the disc and person show until there is a picture to draw.
    report->user_icon->color = Style::colour(&ColourDataDefs::invisible);

    const float left = Style::margin + avatarSize + Style::margin;
    report->txt_name = makeText("Name", panel->transform(), "", Style::titleSize, headingColour(), true,
                                engine::TextAnchor::MiddleLeft);
    // The name gets the same top and height as the avatar, so its middle alignment puts it level
    // with the avatar's centre.
    social::anchor(report->txt_name->gameObject(), {0, 1}, {1, 1}, {left, -bandHeight - Style::gap - avatarSize},
                   {-Style::margin, -bandHeight - Style::gap});

    // Four figures side by side, each under its two-line header.
    const float figuresTop = bandHeight + Style::gap + avatarSize + Style::gap;
    // Holds pointers to the component's fields, so that the loop can fill them. The order of the
    // pairs is the order of the columns from left to right.
    const std::array<std::pair<engine::Ref<TextComponent>*, engine::Ref<TextComponent>*>, 4> figures = {{
        {&report->txt_xp_header, &report->txt_xp},
        {&report->txt_words_header, &report->txt_words},
        {&report->txt_lessons_header, &report->txt_lessons},
        {&report->txt_games_header, &report->txt_games},
    }};
    for (size_t i = 0; i < figures.size(); ++i) {
        engine::GameObject* column = makeRect("Figure" + std::to_string(i + 1), panel->transform());
        // Column edges as fractions of the card's width: index 1 runs from 0.25 to 0.5. The 4 has
        // to match the number of pairs above.
        const float from = static_cast<float>(i) / 4, to = static_cast<float>(i + 1) / 4;
        // A column reaches from a gap above the card's bottom edge up to `figuresTop`, so a taller
        // card gives the values more room.
        social::anchor(column, {from, 0}, {to, 1}, {Style::gap / 2, Style::gap}, {-Style::gap / 2, -figuresTop});
        *figures[i].first = makeText("Header", column->transform(), "", Style::captionSize, bodyColour(), false,
                                     engine::TextAnchor::MiddleCenter);
        // Room for a header of two lines.
        social::anchor((*figures[i].first)->gameObject(), {0, 1}, {1, 1}, {0, -88}, {0, 0});
        *figures[i].second = makeText("Value", column->transform(), "", Style::bodySize,
                                      Style::colour(&ColourDataDefs::appBlue), true, engine::TextAnchor::MiddleCenter);
        // The value is centred in what is left below the 88 of the header.
        social::anchor((*figures[i].second)->gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, -88});
    }
    return report;
}

// The placeholder is left empty and both result marks are hidden; the form's own code sets them.
engine::InputField* makeField(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = makeRect(name, parent);
    // The vertical list takes row heights from the layout element, since the stretched children
    // supply none.
    object->addComponent<engine::LayoutElement>()->preferredHeightValue = Style::touchTarget;
    engine::Image* background = Style::makePanel("Background", object->transform(),
                                                 Style::colour(&ColourDataDefs::appBGWhite));
    auto* field = object->addComponent<engine::InputField>();
    field->targetGraphic = background;
    engine::Text* hint = Style::makeLabel("Placeholder", object->transform(), "", Style::bodySize,
                                          Style::colour(&ColourDataDefs::footerBarLightGrey), false,
                                          engine::TextAnchor::MiddleLeft);
    // Hint and typed text share one rectangle, so the text does not jump when typing begins. The
    // right inset keeps both clear of the result mark.
    social::anchor(hint->gameObject(), {0, 0}, {1, 1}, {Style::margin, 0}, {-Style::touchTarget, 0});
    engine::Text* typed = Style::makeLabel("Text", object->transform(), "", Style::bodySize, headingColour(), false,
                                           engine::TextAnchor::MiddleLeft);
    social::anchor(typed->gameObject(), {0, 0}, {1, 1}, {Style::margin, 0}, {-Style::touchTarget, 0});
    field->textComponent = typed;
    field->placeholder = hint;
    engine::Text* valid = Style::makeIcon("ValidIcon", object->transform(), Style::Icon::check, 40,
                                          Style::colour(&ColourDataDefs::appGreenV2));
    social::anchor(valid->gameObject(), {1, 0}, {1, 1}, {-Style::touchTarget, 0}, {0, 0});
    // Both marks occupy the same strip at the right end, so code that shows one has to hide the
    // other.
    valid->gameObject()->setActive(false);
    engine::Text* invalid = Style::makeIcon("InvalidIcon", object->transform(), Style::Icon::warning, 40,
                                            Style::colour(&ColourDataDefs::appRed));
    social::anchor(invalid->gameObject(), {1, 0}, {1, 1}, {-Style::touchTarget, 0}, {0, 0});
    invalid->gameObject()->setActive(false);
    return field;
}

// The caption is empty and no click is bound; the caller sets both, finding the label as the child
// named "Text".
engine::Button* makeActionRow(const std::string& name, engine::Transform* parent, char32_t glyph) {
    engine::GameObject* object = makeRect(name, parent);
    object->addComponent<engine::LayoutElement>()->preferredHeightValue = Style::touchTarget;
    engine::Image* panel = Style::makePanel("Background", object->transform(), Style::colour(&ColourDataDefs::fullWhite));
    auto* button = object->addComponent<engine::Button>();
    button->targetGraphic = panel;
    engine::Text* icon = Style::makeIcon("Icon", object->transform(), glyph, 40, Style::colour(&ColourDataDefs::appBlue));
    social::anchor(icon->gameObject(), {0, 0}, {0, 1}, {Style::gap, 0}, {Style::gap + 64, 0});
    engine::Text* label = makeText("Text", object->transform(), "", Style::bodySize, headingColour(), false,
                                   engine::TextAnchor::MiddleLeft);
    // The text starts 80 after the gap, which leaves 16 between it and the icon's 64-wide box.
    social::anchor(label->gameObject(), {0, 0}, {1, 1}, {Style::gap + 80, 0}, {-Style::margin, 0});
    return button;
}

// The panel has four layers, created in drawing order: the avatar chooser with its buttons, the
// crop panel, the confirmation and the message dialog. The last three start hidden over the first.
// `AddPhotoPanelComponent` sits on the root and holds references to them all.
AddPhotoPanelComponent* makeAddPhotoPanel(engine::Transform* parent) {
    engine::GameObject* root = makeRect("AddPhotoPanel", parent);
    Style::stretch(root->rectTransform());
    Style::makeBackdrop("Backdrop", root->transform(), engine::Color{0, 0, 0, 0.55f});
    engine::Image* panel = card("Panel", root->transform());
    // The card covers the middle 76 percent of the screen's height, from 0.12 to 0.88.
    social::anchor(panel->gameObject(), {0, 0.12f}, {1, 0.88f}, {Style::margin, 0}, {-Style::margin, 0});
    auto* photo = root->addComponent<AddPhotoPanelComponent>();

    photo->headerText = makeText("Header", panel->transform(), "", Style::titleSize, headingColour(), true);
    social::anchor(photo->headerText->gameObject(), {0, 1}, {1, 1}, {Style::margin, -110}, {-Style::margin, -Style::gap});

    // Avatar chooser.
    engine::GameObject* chooserObject = makeRect("AvatarPanel", panel->transform());
    // The lower 22 percent of the card is left to the two stacked buttons. They need two margins
    // and two touch targets there, so check this fraction when their size changes.
    social::anchor(chooserObject, {0, 0.22f}, {1, 1}, {Style::margin, 0}, {-Style::margin, -120});
    auto* chooser = chooserObject->addComponent<AddPhotoChooseAvatarComponent>();
    photo->chooseAvatarText = makeText("Prompt", chooserObject->transform(), "", Style::bodySize, headingColour(), true);
    social::anchor(photo->chooseAvatarText->gameObject(), {0, 1}, {1, 1}, {0, -56}, {0, 0});
    photo->chooseAvatarText2 = makeText("Prompt2", chooserObject->transform(), "", Style::captionSize, bodyColour());
    social::anchor(photo->chooseAvatarText2->gameObject(), {0, 1}, {1, 1}, {0, -104}, {0, -56});
    engine::GameObject* grid = makeRect("Avatars", chooserObject->transform());
    // Stays 120 below the chooser's top, clear of the second prompt, which ends at 104.
    social::anchor(grid, {0, 0}, {1, 1}, {0, 0}, {0, -120});
    auto* gridLayout = grid->addComponent<engine::GridLayoutGroup>();
    gridLayout->cellSize = {180, 220};
    gridLayout->spacing = {Style::gap, Style::gap};
    gridLayout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Three columns need 540 plus two gaps of width.
    gridLayout->constraintCount = 3;
    gridLayout->childAlignment = engine::TextAnchor::UpperCenter;
    chooser->contentPanel = grid;
    // The option is a sibling of the grid and not its child, so the hidden template takes up no
    // cell. Its size equals the grid's `cellSize`.
    engine::GameObject* option = makeRect("AvatarOption", chooserObject->transform());
    option->rectTransform()->sizeDelta = {180, 220};
    auto* hit = option->addComponent<engine::Image>();
    hit->color = Style::colour(&ColourDataDefs::invisible);
    option->addComponent<engine::Button>()->targetGraphic = hit;
    engine::GameObject* picture = makeRect("Picture", option->transform());
    // A 150 square, 10 below the option's top edge. It ends at 160 and the caption starts at 164
    // of the 220, so the two do not touch.
    social::anchor(picture, {0.5f, 1}, {0.5f, 1}, {-75, -160}, {75, -10});
    picture->addComponent<engine::RawImage>();
    engine::Text* select = Style::makeLabel("Text", option->transform(), "", Style::captionSize,
                                            Style::colour(&ColourDataDefs::newAppGrey), true);
    social::anchor(select->gameObject(), {0, 0}, {1, 0}, {0, 0}, {0, 56});
    option->setActive(false);
    chooser->avatarOptionTemplate = option;
    const std::array<engine::Color, 6> palette = {
        Style::colour(&ColourDataDefs::appBlue),   Style::colour(&ColourDataDefs::appOrange),
        Style::colour(&ColourDataDefs::appGreenV2), Style::colour(&ColourDataDefs::grammarLessonPurple),
        Style::colour(&ColourDataDefs::appPink),   Style::colour(&ColourDataDefs::appRedV2)};
    // The pictures are drawn pixel by pixel each time a panel is built, so build the panel once
    // and show or hide it. Their order in `avatars` follows the palette.
    for (const auto& colour : palette) chooser->avatars.push_back(avatarTexture(colour));
    photo->avatarPanel = chooser;

    // Actions.
    engine::Button* choose = textButton("ChoosePhotoButton", panel->transform(), Style::colour(&ColourDataDefs::appBlue),
                                        Style::colour(&ColourDataDefs::fullWhite));
    // Stands one margin above the cancel button, whose upper edge lies at a margin plus a touch
    // target.
    social::anchor(choose->gameObject(), {0, 0}, {1, 0}, {Style::margin, 2 * Style::margin + Style::touchTarget},
                   {-Style::margin, 2 * Style::margin + 2 * Style::touchTarget});
    photo->choosePhotoButton = choose;
    // Depends on `Style::makeButton` naming its label "Text"; the result of `find` is used without
    // a test, here and for the other captions.
    photo->choosePhotoText = choose->transform()->find("Text")->gameObject()->getComponent<engine::Text>();
    engine::Ref<AddPhotoPanelComponent> ref(photo);
    choose->onClick.bind([ref] {
        if (ref) ref->onChoosePhoto();
    });
    engine::Button* cancel = textButton("CancelButton", panel->transform(),
                                        Style::colour(&ColourDataDefs::anotherBloodyGrey), headingColour());
    social::anchor(cancel->gameObject(), {0, 0}, {1, 0}, {Style::margin, Style::margin},
                   {-Style::margin, Style::margin + Style::touchTarget});
    photo->cancelText = cancel->transform()->find("Text")->gameObject()->getComponent<engine::Text>();
    cancel->onClick.bind([ref] {
        if (ref) ref->onQuit();
    });

    // Crop panel.
    engine::GameObject* cropObject = makeRect("CropPanel", root->transform());
    // Covers the whole root and not just the card, so cropping hides the chooser behind it.
    Style::stretch(cropObject->rectTransform());
    cropObject->addComponent<engine::Image>()->color = Style::colour(&ColourDataDefs::fullBlack);
    auto* crop = cropObject->addComponent<AddPhotoCropPanelComponent>();
    photo->cropPromptText = makeText("Prompt", cropObject->transform(), "", Style::bodySize,
                                     Style::colour(&ColourDataDefs::fullWhite));
    social::anchor(photo->cropPromptText->gameObject(), {0, 0.8f}, {1, 0.9f}, {Style::margin, 0}, {-Style::margin, 0});
    // The frame scrolls the photo under it: a drag or the wheel moves it, and it never leaves the frame uncovered.
    engine::GameObject* frame = makeRect("CropFrame", cropObject->transform());
    Style::place(frame->rectTransform(), {0.5f, 0.52f}, {0, 0}, {560, 560});
    frame->addComponent<engine::RectMask2D>();
    // Gives the frame a graphic to receive drags and the wheel, since the photo itself takes no
    // touches.
    auto* hitArea = frame->addComponent<engine::Image>();
    hitArea->color = Style::colour(&ColourDataDefs::invisible);
    engine::GameObject* target = makeRect("Photo", frame->transform());
    // The photo starts at the size of the frame, so there is nothing to scroll until it is made
    // larger.
    Style::place(target->rectTransform(), {0.5f, 0.5f}, {0, 0}, {560, 560});
    crop->targetImage = target->addComponent<engine::RawImage>();
    crop->targetImage->raycastTarget = false;
    // The frame serves as clipping mask, scroll viewport and crop area, so the part of the photo
    // that is seen is the part in the frame.
    crop->scrollMask = frame->rectTransform();
    auto* scroll = frame->addComponent<engine::ScrollRect>();
    scroll->content = target->rectTransform();
    scroll->viewport = frame->rectTransform();
    // Clamped movement stops at the photo's edges instead of springing past them.
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // Without inertia the photo stays where the finger leaves it.
    scroll->inertia = false;
    // The zoom slider: a track with a handle that follows a tap or a drag along it.
    engine::GameObject* sliderObject = makeRect("Zoom", cropObject->transform());
    social::anchor(sliderObject, {0, 0.2f}, {1, 0.24f}, {2 * Style::margin, 0}, {-2 * Style::margin, 0});
    engine::GameObject* track = makeRect("Track", sliderObject->transform());
    social::anchor(track, {0, 0.5f}, {1, 0.5f}, {0, -4}, {0, 4});
    track->addComponent<engine::Image>()->color = Style::colour(&ColourDataDefs::appGrey);
    engine::GameObject* handleArea = makeRect("HandleArea", sliderObject->transform());
    Style::stretch(handleArea->rectTransform());
    engine::GameObject* handle = makeRect("Handle", handleArea->transform());
    // The handle is 48 wide and centred on its anchor, so at the start of the track it reaches 24
    // beyond the end.
    social::anchor(handle, {0, 0}, {0, 1}, {-24, 0}, {24, 0});
    auto* knob = handle->addComponent<engine::Image>();
    knob->sprite = Style::circleSprite();
    knob->color = Style::colour(&ColourDataDefs::fullWhite);
    // Lets the whole height of the strip take the touch, as the track is only 8 high.
    sliderObject->addComponent<engine::Image>()->color = Style::colour(&ColourDataDefs::invisible);
    auto* slider = sliderObject->addComponent<engine::Slider>();
    slider->targetGraphic = knob;
    slider->handleRect = handle->rectTransform();
    slider->maxValue = 1;
    engine::Ref<AddPhotoCropPanelComponent> cropRef(crop);
    // Bound after the range is set, so setting it cannot call `onZoom`.
    slider->onValueChanged.bind([cropRef](float value) {
        if (cropRef) cropRef->onZoom(value);
    });
    crop->zoomSlider = slider;
    engine::Button* confirm = textButton("ConfirmButton", cropObject->transform(), Style::colour(&ColourDataDefs::appBlue),
                                         Style::colour(&ColourDataDefs::fullWhite));
    // Both anchors have the same height, 0.06 of the screen, so the button's own height comes from
    // the offsets alone.
    social::anchor(confirm->gameObject(), {0.5f, 0.06f}, {1, 0.06f}, {Style::gap / 2, 0},
                   {-Style::margin, Style::touchTarget});
    photo->cropConfirmText = confirm->transform()->find("Text")->gameObject()->getComponent<engine::Text>();
    engine::Button* back = textButton("CancelButton", cropObject->transform(),
                                      Style::colour(&ColourDataDefs::anotherBloodyGrey), headingColour());
    social::anchor(back->gameObject(), {0, 0.06f}, {0.5f, 0.06f}, {Style::margin, 0},
                   {-Style::gap / 2, Style::touchTarget});
    photo->cropCancelText = back->transform()->find("Text")->gameObject()->getComponent<engine::Text>();
    // The crop component receives both buttons with no handler bound here.
    crop->cropConfirmButton = confirm;
    crop->cropCancelButton = back;
    cropObject->setActive(false);
    photo->cropPanel = crop;

    // Confirmation.
    engine::GameObject* confirmPanel = makeRect("ConfirmPanel", root->transform());
    Style::stretch(confirmPanel->rectTransform());
    engine::GameObject* dialog = buildOptionPopUpDialog("ConfirmPopUp");
    // The dialog is built without this parent, so it is stretched again after it moves under the
    // panel.
    dialog->transform()->setParent(confirmPanel->transform(), false);
    Style::stretch(dialog->rectTransform());
    photo->confirmPopUp = dialog->getComponent<PopUpDialogControllerOption>();
    photo->confirmPanel = confirmPanel;
    // Hides the wrapper, so showing the question means activating `confirmPanel`.
    confirmPanel->setActive(false);

    // Messages of the photo source: no file chooser here, or a file that is not a picture.
    engine::GameObject* message = buildStandardPopUpDialog("AndroidPermissionDialog");
    message->transform()->setParent(root->transform(), false);
    Style::stretch(message->rectTransform());
    auto* messageDialog = message->getComponent<PopUpDialogControllerStandard>();
    messageDialog->uiOKButton->transform()->find("Text")->gameObject()->getComponent<engine::Text>()->setText(
        social::text("ok"));
    engine::Ref<engine::GameObject> messageRef(message);
    // Closes the message alone; the photo panel behind it stays open.
    messageDialog->uiOKButton->onClick.bind([messageRef] {
        if (messageRef) messageRef->setActive(false);
    });
    message->setActive(false);
    photo->androidPermissionDialog = messageDialog;

    // The finished panel is returned hidden, and the screen that uses it opens it.
    root->setActive(false);
    return photo;
}

FooterBarComponent* makeFooterBar(engine::Transform* parent) {
    using Options = FooterBarComponent::FooterBarOptions;
    engine::GameObject* barObject = makeRect("FooterBar", parent);
    // A strip 120 high along the parent's bottom edge; content above it has to leave that much
    // room.
    anchor(barObject, {0, 0}, {1, 0}, {0, 0}, {0, 120});
    barObject->addComponent<engine::Image>()->color = Style::colour(&ColourDataDefs::fullWhite);
    auto* bar = barObject->addComponent<FooterBarComponent>();
    // Listed from left to right. A new entry makes the others narrower without further changes, as
    // the width is worked out from the count.
    const std::pair<Options, char32_t> options[] = {{Options::homeScreen, Style::Icon::home},
                                                    {Options::profileButton, Style::Icon::person},
                                                    {Options::scanObject, Style::Icon::camera},
                                                    {Options::changeLanguage, Style::Icon::translate}};
    const float width = 1.0f / static_cast<float>(std::size(options));
    for (size_t i = 0; i < std::size(options); ++i) {
        const auto [id, glyph] = options[i];
        engine::GameObject* go = makeRect(TovikLibs::Generic::enumName(id), barObject->transform());
        // Four options give a width of 0.25, so index 2 runs from 0.5 to 0.75 of the bar.
        anchor(go, {width * static_cast<float>(i), 0}, {width * static_cast<float>(i + 1), 1});
        auto* hit = go->addComponent<engine::Image>();
        hit->color = Style::colour(&ColourDataDefs::invisible);
        auto* button = go->addComponent<engine::Button>();
        button->targetGraphic = hit;
        // An image is used in place of an icon label so that code can swap its picture. The sprite
        // is white, so the tint alone decides the colour that is seen.
        engine::Image* icon = makeImage("Icon", go->transform(), glyphSprite(glyph), Style::colour(&ColourDataDefs::appGrey));
        Style::place(icon->rectTransform(), {0.5f, 0.5f}, {0, 0}, {Style::iconSize, Style::iconSize});
        auto* option = go->addComponent<FooterBarOptionComponent>();
        option->optionID = id;
        option->highlightOnSelect = true;
        option->iconImage = icon;
        option->button = button;
        engine::Ref<FooterBarOptionComponent> ref(option);
        button->onClick.bind([ref] {
            if (ref) ref->onSelect();
        });
        // The bar holds the options in the same order as they appear on screen.
        bar->footerBarOptionComponents.emplace_back(option);
    }
    return bar;
}

// The picture starts in the off state, with the grey track and the knob at the left. The caller
// sets the real state through the returned component.
SliderButton* makeSliderButton(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = makeRect(name, parent);
    // Kept inactive until the fields are filled, so that the component does not wake up with an
    // empty track or knob.
    object->setActive(false);
    object->rectTransform()->sizeDelta = {120, 64};
    auto* track = object->addComponent<engine::Image>();
    track->sprite = Style::roundedSprite();
    track->type = engine::ImageType::Sliced;
    track->color = Style::colour(&ColourDataDefs::anotherBloodyGrey);
    auto* hit = object->addComponent<engine::Button>();
    hit->targetGraphic = track;
    engine::GameObject* knob = makeRect("Knob", object->transform());
    // At -28 the 52-wide knob spans -54 to -2, which is 6 inside the left end of the 120-wide
    // track. Moving it to +28 leaves the same 6 at the right, and the height of 64 leaves 6 above
    // and below.
    Style::place(knob->rectTransform(), {0.5f, 0.5f}, {-28, 0}, {52, 52});
    auto* knobImage = knob->addComponent<engine::Image>();
    knobImage->sprite = Style::circleSprite();
    knobImage->color = Style::colour(&ColourDataDefs::fullWhite);
    auto* slider = object->addComponent<SliderButton>();
    slider->sliderFill = track;
    slider->sliderButton = knob->rectTransform();
    slider->activeColor = Style::colour(&ColourDataDefs::appGreenV2);
    slider->inactiveColor = Style::colour(&ColourDataDefs::anotherBloodyGrey);
    engine::Ref<SliderButton> ref(slider);
    hit->onClick.bind([ref] {
        if (ref) ref->Toggle();
    });
    // Comes after the last field and the click handler are set.
    object->setActive(true);
    return slider;
}

void showPopup(engine::Transform* canvas, const std::string& header, const std::string& body,
               std::function<void()> onClose) {
    showStandardPopUp(canvas, header, body, std::move(onClose));
}

}  // namespace social
