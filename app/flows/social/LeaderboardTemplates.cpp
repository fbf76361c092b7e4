/*
 * Builds the leaderboard rows in code and registers one builder function under each template path.
 * The builders start from rowRoot, which gives an inactive white row of fixed height, then add the
 * row's component, create its labels and pictures and store them in that component's fields.
 * Switching the row on is the last step, once the fields are set. Texts are created empty and
 * buttons get no click handler here, so filling and wiring a row is left to its component and to
 * the code that uses it.
 */
#include "app/flows/social/LeaderboardTemplates.h"

#include "app/flows/social/FSMLeaderboardsComponent.h"
#include "app/flows/social/Leaderboard.h"
#include "app/flows/social/LeaderboardFacebookFriendComponent.h"
#include "app/flows/social/SocialLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

// The row starts without a parent and inactive, so that its components do not run before the
// caller has added the children and set the fields. A caller must finish with setActive(true), or
// the row stays hidden.
engine::GameObject* rowRoot(const std::string& name, float height) {
    engine::GameObject* row = social::makeRect(name, nullptr);
    row->setActive(false);
    row->rectTransform()->sizeDelta = {686, height};
    auto* element = row->addComponent<engine::LayoutElement>();
    // Preferred and minimum height are the same, so a layout group that is short of room cannot
    // squeeze the row below the height its children were placed for.
    element->preferredHeightValue = height;
    element->minHeightValue = height;
    auto* panel = row->addComponent<engine::Image>();
    panel->sprite = Style::roundedSprite();
    panel->type = engine::ImageType::Sliced;
    panel->color = Style::colour(&ColourDataDefs::fullWhite);
    return row;
}

engine::Text* rankLabel(engine::Transform* row) {
    // A column 64 wide after the left gap, over the full row height. The x offsets in
    // buildUserOption and buildEntry begin with Style::gap + 64 to clear it, so these numbers have
    // to change together.
    engine::Text* rank = Style::makeLabel("Position", row, "", Style::bodySize, Style::colour(&ColourDataDefs::appBlue), true);
    social::anchor(rank->gameObject(), {0, 0}, {0, 1}, {Style::gap, 0}, {Style::gap + 64, 0});
    return rank;
}

// The avatar: a disc with the person glyph, under the photo when one comes.
engine::GameObject* avatar(engine::Transform* row, float x, engine::RawImage** photo) {
    // The new RawImage is handed back through photo, which must not be null, while the returned
    // frame carries the disc's own Image. x is measured from the row's left edge.
    engine::GameObject* frame = social::makeRect("UserImage", row);
    Style::place(frame->rectTransform(), {0, 0.5f}, {x, 0}, {72, 72});
    auto* disc = frame->addComponent<engine::Image>();
    disc->sprite = Style::circleSprite();
    disc->color = Style::colour(&ColourDataDefs::footerBarLightBlue);
    Style::makeIcon("Person", frame->transform(), Style::Icon::person, 44, Style::colour(&ColourDataDefs::appBlue));
    engine::GameObject* picture = social::makeRect("Photo", frame->transform());
    // The inset of 4 leaves a rim of the disc visible round the photo. The picture starts in the
    // invisible colour so that an empty image does not cover the glyph.
    Style::stretch(picture->rectTransform(), 4);
    *photo = picture->addComponent<engine::RawImage>();
    (*photo)->color = Style::colour(&ColourDataDefs::invisible);
    return frame;
}

// withFlag adds the language flag at the right edge, withWords a second line under the name. Rows
// built without them never assign languageFlag or wordScore, so code that fills a row has to allow
// for both being unset.
engine::GameObject* buildUserOption(const std::string& name, float height, bool withFlag, bool withWords) {
    engine::GameObject* row = rowRoot(name, height);
    auto* user = row->addComponent<LeaderboardUserComponent>();
    user->position = rankLabel(row->transform());
    engine::RawImage* photo = nullptr;
    // The avatar has a slot 96 wide after the rank column: 48 is its middle, and the disc of 72
    // leaves 12 free on both sides. The text starts one gap after the slot.
    avatar(row->transform(), Style::gap + 64 + 48, &photo);
    user->userImage = photo;
    const float left = Style::gap + 64 + 96 + Style::gap;
    user->userName = Style::makeLabel("UserName", row->transform(), "", Style::bodySize, social::headingColour(), true,
                                      engine::TextAnchor::MiddleLeft);
    // With a word line the name takes the upper 55 per cent and the words the lower 45, about 62
    // and 50 in a row 112 high. Without one the name has the full height.
    social::anchor(user->userName->gameObject(), {0, withWords ? 0.45f : 0}, {0.62f, 1}, {left, 0}, {0, 0});
    if (withWords) {
        user->wordScore = Style::makeLabel("WordScore", row->transform(), "", Style::captionSize, social::bodyColour(),
                                           false, engine::TextAnchor::UpperLeft);
        social::anchor(user->wordScore->gameObject(), {0, 0}, {0.62f, 0.45f}, {left, 0}, {0, 0});
    }
    user->userScore = Style::makeLabel("UserScore", row->transform(), "", Style::bodySize,
                                       Style::colour(&ColourDataDefs::appOrange), true, engine::TextAnchor::MiddleRight);
    // The score ends 104 short of the right edge when a flag stands there, otherwise at the normal
    // margin.
    social::anchor(user->userScore->gameObject(), {0.62f, 0}, {1, 1}, {0, 0}, {withFlag ? -104.0f : -Style::margin, 0});
    if (withFlag) {
        engine::GameObject* flag = social::makeRect("Flag", row->transform());
        // 28 is half of the flag's width of 56, which puts its right edge on the margin.
        Style::place(flag->rectTransform(), {1, 0.5f}, {-Style::margin - 28, 0}, {56, 40});
        auto* image = flag->addComponent<engine::Image>();
        image->preserveAspect = true;
        image->color = Style::colour(&ColourDataDefs::fullWhite);
        user->languageFlag = image;
    }
    auto* button = row->addComponent<engine::Button>();
    // This finds the panel image that rowRoot put on the row itself, so the whole row is the
    // button's graphic.
    button->targetGraphic = row->getComponent<engine::Image>();
    user->detailButton = button;
    row->setActive(true);
    return row;
}

engine::GameObject* buildEntry(const std::string& name) {
    engine::GameObject* row = rowRoot(name, Style::touchTarget);
    auto* entry = row->addComponent<LeaderboardEntry>();
    entry->rank = rankLabel(row->transform());
    engine::GameObject* iconObject = social::makeRect("Icon", row->transform());
    // The icon's slot is 72 wide with its middle at 36, so an icon of 56 has 8 free on both sides.
    Style::place(iconObject->rectTransform(), {0, 0.5f}, {Style::gap + 64 + 36, 0}, {56, 56});
    auto* icon = iconObject->addComponent<engine::Image>();
    icon->sprite = social::glyphSprite(Style::Icon::person);
    icon->color = Style::colour(&ColourDataDefs::appBlue);
    icon->preserveAspect = true;
    entry->icon = icon;
    const float left = Style::gap + 64 + 72 + Style::gap;
    entry->username = Style::makeLabel("Username", row->transform(), "", Style::bodySize, social::headingColour(), true,
                                       engine::TextAnchor::MiddleLeft);
    social::anchor(entry->username->gameObject(), {0, 0}, {0.65f, 1}, {left, 0}, {0, 0});
    entry->score = Style::makeLabel("Score", row->transform(), "", Style::bodySize,
                                    Style::colour(&ColourDataDefs::appOrange), true, engine::TextAnchor::MiddleRight);
    social::anchor(entry->score->gameObject(), {0.65f, 0}, {1, 1}, {0, 0}, {-Style::margin, 0});
    row->setActive(true);
    return row;
}

// A social-network friend: the default picture with the network's over it, the name, and Add.
engine::GameObject* buildFacebookUserOption() {
    // There is no rank column in this row, so the avatar and the name sit 64 further left than in
    // buildUserOption.
    engine::GameObject* row = rowRoot("LeaderboardFacebookUserOption", 112);
    auto* user = row->addComponent<LeaderboardFacebookFriendComponent>();
    engine::RawImage* photo = nullptr;
    engine::GameObject* frame = avatar(row->transform(), Style::gap + 48, &photo);
    user->defaultImage = frame->getComponent<engine::Image>();
    // avatar() leaves the photo switched on but invisible. Here it is the other way round, full
    // colour but switched off, so that activating the object is enough to show it over the default
    // picture.
    photo->color = Style::colour(&ColourDataDefs::fullWhite);
    photo->gameObject()->setActive(false);
    user->facebookImage = photo;
    user->userName = Style::makeLabel("UserName", row->transform(), "", Style::bodySize, social::headingColour(), true,
                                      engine::TextAnchor::MiddleLeft);
    social::anchor(user->userName->gameObject(), {0, 0}, {0.65f, 1}, {Style::gap + 96 + Style::gap, 0}, {0, 0});
    engine::Button* add = Style::makeButton("AddButton", row->transform(), "", Style::colour(&ColourDataDefs::appBlue));
    // Both vertical anchors are the middle of the row, so the offsets alone give the height: 36
    // below to 36 above makes 72.
    social::anchor(add->gameObject(), {0.65f, 0.5f}, {1, 0.5f}, {Style::gap, -36}, {-Style::gap, 36});
    user->addButton = add;
    // The label is reached by its child name and used untested, so this depends on makeButton
    // creating a child called "Text".
    user->addLabel = add->transform()->find("Text")->gameObject()->getComponent<engine::Text>();
    row->setActive(true);
    return row;
}

}  // namespace

// A path is the lookup key and must match the requested one exactly, spaces included. Functions
// are registered, not rows, so nothing is built at this point.
void registerLeaderboardTemplates() {
    engine::Templates::registerTemplate("Templates/Leaderboard/LeaderboardFacebookUserOption", buildFacebookUserOption);
    // Of the three user rows this one alone has a flag and a word line; the next two pass false
    // for both and differ only in name and height.
    engine::Templates::registerTemplate("Templates/Leaderboard/LeaderboardUserOption",
                                        [] { return buildUserOption("LeaderboardUserOption", 112, true, true); });
    engine::Templates::registerTemplate("Templates/Leaderboard/LeaderboardGameUserOption",
                                        [] { return buildUserOption("LeaderboardGameUserOption", 130, false, false); });
    engine::Templates::registerTemplate("Templates/Leaderboard/GameLeaderboardUserOption",
                                        [] { return buildUserOption("GameLeaderboardUserOption", 100, false, false); });
    engine::Templates::registerTemplate("Templates/Leaderboard/Leaderboard Entry",
                                        [] { return buildEntry("Leaderboard Entry"); });
    engine::Templates::registerTemplate("Templates/Leaderboard/XP Leaderboard Entry",
                                        [] { return buildEntry("XP Leaderboard Entry"); });
}
