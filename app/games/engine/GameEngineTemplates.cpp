/*
 * Builds the intro, pause and results screens of a game session in code and registers each builder
 * under its template path. The small helpers at the top create labels, buttons and cards at fixed
 * distances from an edge, and each screen builder combines them and stores the created widgets in
 * the fields of the screen's component. Helpers that make two things return one and pass the other
 * back through a reference parameter, which the builders reuse from call to call. A returned label
 * must therefore be stored before the next helper call overwrites the variable. Each builder
 * activates its root last, when the fields are filled.
 */
#include "app/games/engine/GameEngineTemplates.h"

#include "app/data/UserLeaderboardDownloadComponent.h"
#include "app/flows/social/FSMLeaderboardsComponent.h"
#include "app/flows/social/Leaderboard.h"
#include "app/flows/social/SocialWidgets.h"
#include "app/games/engine/GameIntroComponent.h"
#include "app/games/engine/GameScreenKit.h"
#include "app/games/engine/PauseComponent.h"
#include "app/games/engine/ResultStatComponent.h"
#include "app/ui/SmallToggles.h"
#include "app/ui/Style.h"
#include "app/ui/UIThemeComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

using GameScreenKit::anchor;

// Picks a theme colour by pointer to member, so the choice is checked at compile time. The alpha,
// including its default of -1, goes to Style::colour unchanged.
engine::Color named(Colour32 ColourDataDefs::*name, float alpha = -1) { return Style::colour(name, alpha); }

// A label at a fixed height band from the top of `parent`.
engine::Text* bandLabel(const std::string& name, engine::Transform* parent, float top, float height, int32_t size,
                        engine::Color colour, bool bold) {
    engine::Text* label = Style::makeLabel(name, parent, "", size, colour, bold);
    // `top` and `height` are positive distances downwards, while offsets grow upwards from the
    // anchored top edge, hence the signs. With top 200 and height 60 the band runs from -260 to
    // -200.
    anchor(label->gameObject(), {0, 1}, {1, 1}, {Style::margin, -(top + height)}, {-Style::margin, -top});
    // Labels must not catch touches, or they would block whatever lies beneath them.
    label->raycastTarget = false;
    return label;
}

// A square button of one touch target, placed relative to the anchor point `anchorAt`. Its caption
// is left empty because the glyph takes its place.
engine::Button* iconButton(const std::string& name, engine::Transform* parent, char32_t glyph, engine::Vector2 anchorAt,
                           engine::Vector2 position, engine::Color fill, engine::Color iconColour) {
    engine::Button* button = Style::makeButton(name, parent, "", fill);
    Style::place(button->rectTransform(), anchorAt, position, {Style::touchTarget, Style::touchTarget});
    Style::makeIcon("Icon", button->transform(), glyph, Style::iconSize, iconColour);
    return button;
}

// A button across the parent's width, one touch target tall, whose lower edge is `bottom` above
// the parent's lower edge. The caption starts empty and is passed back through `label` for the
// screen's component to fill.
engine::Button* wideButton(const std::string& name, engine::Transform* parent, engine::Color fill, float bottom,
                           engine::Text*& label) {
    engine::Button* button = Style::makeButton(name, parent, "", fill);
    anchor(button->gameObject(), {0, 0}, {1, 0}, {Style::margin, bottom}, {-Style::margin, bottom + Style::touchTarget});
    // Depends on Style::makeButton naming its caption child "Text". The child has to exist, as the
    // result of find() is dereferenced at once.
    label = button->gameObject()->transform()->find("Text")->gameObject()->getComponent<engine::Text>();
    return button;
}

// A card with a caption above a large number.
void scoreCard(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
               engine::Text*& caption, engine::Text*& number, engine::Color numberColour) {
    engine::Image* card = Style::makePanel(name, parent, named(&ColourDataDefs::fullWhite));
    // The anchors give the card its share of the parent, and a gap is taken off each side, so two
    // cards that meet at the middle end up two gaps apart.
    anchor(card->gameObject(), anchorMin, anchorMax, {Style::gap, 0}, {-Style::gap, 0});
    card->raycastTarget = false;
    caption = bandLabel("Caption", card->transform(), Style::margin, 40, Style::captionSize, named(&ColourDataDefs::appGrey), true);
    number = Style::makeLabel("Value", card->transform(), "0", 56, numberColour, true);
    // The caption ends at margin + 40 from the top and the number's area begins at margin + 48,
    // which leaves 8 units between them.
    anchor(number->gameObject(), {0, 0}, {1, 1}, {Style::gap, Style::gap}, {-Style::gap, -(Style::margin + 48)});
}

engine::GameObject* buildIntro() {
    engine::GameObject* root = GameScreenKit::makeScreen("Game-Intro");
    engine::Image* back = Style::makeBackdrop("Backdrop", root->transform(), named(&ColourDataDefs::appBlue));
    auto* intro = root->addComponent<GameIntroComponent>();
    const engine::Color white = named(&ColourDataDefs::fullWhite);

    // The offset from the corner is the margin plus half the button's size; the switch button
    // mirrors it at the right-hand corner with a negative x.
    intro->btn_back = iconButton("BackButton", back->transform(), Style::Icon::back, {0, 1},
                                 {Style::margin + Style::touchTarget / 2, -Style::margin - Style::touchTarget / 2},
                                 white, named(&ColourDataDefs::appBlue));
    intro->btn_switch = iconButton("SwitchButton", back->transform(), Style::Icon::translate, {1, 1},
                                   {-Style::margin - Style::touchTarget / 2, -Style::margin - Style::touchTarget / 2},
                                   white, named(&ColourDataDefs::appBlue));

    intro->txt_header = bandLabel("Header", back->transform(), 200, 60, Style::titleSize, white, true);
    // Occupies the same band as the normal header, so the two must not be shown together; this one
    // starts inactive.
    engine::Text* desktop = bandLabel("HeaderDesktop", back->transform(), 200, 60, Style::titleSize, white, true);
    desktop->gameObject()->setActive(false);
    intro->txt_headerDesktop = desktop;
    intro->txt_category = bandLabel("Category", back->transform(), 280, 120, 64, white, true);
    // Best fit lets a long category name shrink to stay in its 120-unit band, while the maximum
    // keeps a short one from growing past 64.
    intro->txt_category->resizeTextForBestFit = true;
    intro->txt_category->resizeTextMaxSize = 64;

    engine::GameObject* cards = engine::GameObject::createRect("Scores", back->transform());
    // The row is 240 tall, from 460 to 700 below the top. It is widened by one gap on each side to
    // cancel the gap scoreCard insets, so the cards' outer edges line up with the screen margin.
    anchor(cards, {0, 1}, {1, 1}, {Style::margin - Style::gap, -700}, {-(Style::margin - Style::gap), -460});
    engine::Text* caption = nullptr;
    engine::Text* number = nullptr;
    scoreCard("HighScore", cards->transform(), {0, 0}, {0.5f, 1}, caption, number, named(&ColourDataDefs::appOrange));
    // `caption` and `number` are reused for the second card, so the first card's labels are stored
    // before that call.
    intro->highscoreLabel = caption;
    intro->highscore = number;
    scoreCard("TargetScore", cards->transform(), {0.5f, 0}, {1, 1}, caption, number, named(&ColourDataDefs::appBlue));
    intro->targetscoreLabel = caption;
    intro->targetscore = number;

    engine::Text* leaderboard = bandLabel("ViewLeaderboard", back->transform(), 740, 48, Style::captionSize, white, false);
    intro->txt_viewLeaderboard = leaderboard;

    engine::Text* start = nullptr;
    engine::Button* play = wideButton("PlayButton", back->transform(), named(&ColourDataDefs::appOrange), 160, start);
    // Raises the upper edge by 24 over what wideButton set while the lower edge stays at 160,
    // making this button 24 taller than a touch target.
    play->rectTransform()->setOffsetMax({-Style::margin, 160 + Style::touchTarget + 24});
    start->fontSize = Style::titleSize;
    intro->btn_play = play;
    intro->txt_start = start;
    // Comes after the wiring, so the component's fields are in place when the screen is activated.
    root->setActive(true);
    return root;
}

// A labelled switch row: the label left, the switch (its image coloured by the menu) right.
engine::GameObject* switchRow(const std::string& name, engine::Transform* parent, float top, engine::Text*& label) {
    // The row object carries the suffix "Row" and the switch itself the plain name. The switch is
    // what gets returned, so callers hold the object with the button and not the row around it.
    engine::GameObject* row = engine::GameObject::createRect(name + "Row", parent);
    anchor(row, {0, 1}, {1, 1}, {Style::margin, -(top + Style::touchTarget)}, {-Style::margin, -top});
    label = Style::makeLabel("Label", row->transform(), "", Style::bodySize, named(&ColourDataDefs::appDarkGrey), false,
                             engine::TextAnchor::MiddleLeft);
    anchor(label->gameObject(), {0, 0}, {0.6f, 1}, {0, 0}, {0, 0});

    engine::GameObject* toggle = engine::GameObject::createRect(name, row->transform());
    // The 120-wide switch is centred 60 from the row's right end, which puts its right edge flush
    // with the row.
    Style::place(toggle->rectTransform(), {1, 0.5f}, {-60, 0}, {120, 60});
    auto* track = toggle->addComponent<engine::Image>();
    track->sprite = Style::roundedSprite();
    track->type = engine::ImageType::Sliced;
    track->color = named(&ColourDataDefs::appRed);
    auto* button = toggle->addComponent<engine::Button>();
    button->targetGraphic = track;
    engine::GameObject* knob = engine::GameObject::createRect("Knob", toggle->transform());
    // The knob's centre is 28 right of the middle and its half width is 26, so it reaches 54 of
    // the track's 60 and leaves 6 units at the end.
    Style::place(knob->rectTransform(), {0.5f, 0.5f}, {28, 0}, {52, 52});
    auto* knobImage = knob->addComponent<engine::Image>();
    knobImage->sprite = Style::circleSprite();
    // Touches on the knob have to fall through to the track, which is the button's target graphic.
    knobImage->raycastTarget = false;
    auto* slider = toggle->addComponent<SliderButton>();
    slider->sliderButton = knob->rectTransform();
    return toggle;
}

// Text bands are placed from the top of the panel and buttons from the bottom, so the two groups
// approach each other within a fixed height of 1060. A change of that height or of the number of
// rows needs a check that they still do not meet.
engine::GameObject* buildPause() {
    engine::GameObject* root = GameScreenKit::makeScreen("Pause");
    Style::makeBackdrop("Backdrop", root->transform(), engine::Color{0, 0, 0, 0.6f});
    engine::Image* panel = Style::makePanel("PausePanel", root->transform(), named(&ColourDataDefs::fullWhite));
    Style::place(panel->rectTransform(), {0.5f, 0.5f}, {0, 0}, {750 - 2 * Style::margin, 1060});
    engine::Transform* body = panel->transform();
    auto* pause = root->addComponent<PauseComponent>();

    pause->txt_pause = bandLabel("Paused", body, Style::margin, 60, Style::titleSize, named(&ColourDataDefs::appHeaderGrey), true);
    pause->txt_category = bandLabel("Category", body, 100, 44, Style::bodySize, named(&ColourDataDefs::appGrey), false);
    pause->txt_score_label = bandLabel("ScoreLabel", body, 170, 40, Style::captionSize, named(&ColourDataDefs::appGrey), true);
    engine::Text* scoreValue = bandLabel("Score", body, 210, 90, 72, named(&ColourDataDefs::appOrange), true);
    // The field takes the object and not the text, so its users have to fetch the Text component
    // themselves; the high score below works the same way.
    pause->score = scoreValue->gameObject();
    engine::Text* highValue = bandLabel("HighScore", body, 300, 44, Style::bodySize, named(&ColourDataDefs::appDarkGrey), false);
    pause->high_score = highValue->gameObject();

    engine::Text* audioLabel = nullptr;
    pause->btn_audio = switchRow("AudioSwitch", body, 380, audioLabel);
    pause->txt_audio = audioLabel;
    engine::Text* musicLabel = nullptr;
    // The second switch sits one touch target and one gap lower, directly after the first.
    pause->btn_music = switchRow("MusicSwitch", body, 380 + Style::touchTarget + Style::gap, musicLabel);
    pause->txt_music = musicLabel;

    engine::Text* label = nullptr;
    // The three buttons stack upwards from the margin: resume lowest, then quit, then restart,
    // each a touch target plus a gap above the one before. `label` is shared by all three, so each
    // caption is stored before the next call.
    engine::Button* resume = wideButton("ResumeButton", body, named(&ColourDataDefs::appGreen), Style::margin, label);
    pause->btn_resume = resume->gameObject();
    pause->txt_resume = label;
    engine::Button* quit = wideButton("QuitButton", body, named(&ColourDataDefs::appRed),
                                      Style::margin + Style::touchTarget + Style::gap, label);
    pause->btn_quit = quit->gameObject();
    pause->txt_quit = label;
    engine::Button* restart = wideButton("RestartButton", body, named(&ColourDataDefs::appBlue),
                                         Style::margin + 2 * (Style::touchTarget + Style::gap), label);
    pause->btn_restart = restart->gameObject();
    pause->txt_restart = label;

    engine::Button* translate = iconButton("TranslateButton", body, Style::Icon::translate, {1, 1},
                                           {-Style::margin - Style::touchTarget / 2, -Style::margin - Style::touchTarget / 2},
                                           named(&ColourDataDefs::appBlue), named(&ColourDataDefs::fullWhite));
    pause->btn_translate = translate->gameObject();
    auto* theme = root->addComponent<UIThemeComponent>();
    // The theme component gets the graphics of resume and restart; the quit button's is not handed
    // over.
    theme->elements = {engine::Ref<engine::Graphic>(resume->targetGraphic.get()),
                       engine::Ref<engine::Graphic>(restart->targetGraphic.get())};
    root->setActive(true);
    return root;
}

// A block of the results' scrolling column, `height` tall.
void fixedHeight(engine::GameObject* block, float height) {
    auto* element = block->addComponent<engine::LayoutElement>();
    element->preferredHeightValue = height;
    element->minHeightValue = height;
}

// A self-loading ranked list whose rows stack under it and give it its height; it asks its own client.
template <class List> List* rankedList(const std::string& name, engine::Transform* parent) {
    engine::GameObject* holder = engine::GameObject::createRect(name, parent);
    auto* rows = holder->addComponent<engine::VerticalLayoutGroup>();
    rows->spacing = 4;
    // Rows keep their own height and are not spread out over spare space.
    rows->childForceExpandHeight = false;
    auto* list = holder->addComponent<List>();
    list->leaderboardDownloader = holder->addComponent<UserLeaderboardDownloadComponent>();
    return list;
}

// The game leaderboard of the category, drawn by the social screens' rows.
FSMLeaderboardsComponent* leaderboardPanel(engine::Transform* parent) {
    engine::Image* panel = Style::makePanel("Leaderboards", parent, named(&ColourDataDefs::fullWhite));
    // Three rows of friends; more stay inside the panel.
    fixedHeight(panel->gameObject(), 3 * 104 + 2 * Style::gap);
    auto* boards = panel->gameObject()->addComponent<FSMLeaderboardsComponent>();
    boards->leaderboardType = FSMLeaderboardsComponent::LeaderBoardTypes::GameHighScore;
    boards->leaderboardDownloadComponent = panel->gameObject()->addComponent<UserLeaderboardDownloadComponent>();

    engine::Text* loading = Style::makeLabel("Loading", panel->transform(), "", Style::bodySize, named(&ColourDataDefs::appGrey));
    boards->loadingPanel = loading->gameObject();
    boards->loadingPanelText = loading;

    engine::GameObject* offline = engine::GameObject::createRect("Offline", panel->transform());
    Style::stretch(offline->rectTransform(), Style::margin);
    boards->offlineHeaderText = bandLabel("Header", offline->transform(), 0, 48, Style::bodySize, named(&ColourDataDefs::appHeaderGrey), true);
    boards->offlineBodyText = bandLabel("Body", offline->transform(), 56, 120, Style::captionSize, named(&ColourDataDefs::appGrey), false);
    offline->setActive(false);
    boards->offlinePanel = offline;

    engine::GameObject* display = engine::GameObject::createRect("Display", panel->transform());
    Style::stretch(display->rectTransform(), Style::gap);
    // Clips rows that run past the display area, since the panel's height does not follow the
    // number of friends.
    display->addComponent<engine::RectMask2D>();
    engine::GameObject* rows = engine::GameObject::createRect("Rows", display->transform());
    Style::stretch(rows->rectTransform());
    auto* layout = rows->addComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 4;
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    layout->childForceExpandHeight = false;
    // The group sets the rows' width but leaves their height alone, so each row must bring its own
    // height.
    layout->childControlHeight = false;
    auto* table = display->addComponent<LeaderboardTableComponent>();
    table->contentArea = rows;
    boards->leaderboardTableComponent = table;
    boards->displayPanel = display;
    display->setActive(false);
    return boards;
}

engine::GameObject* buildResults() {
    engine::GameObject* root = GameScreenKit::makeScreen("Results");
    engine::Image* back = Style::makeBackdrop("Backdrop", root->transform(), named(&ColourDataDefs::appBlue));
    engine::Transform* body = back->transform();
    const engine::Color white = named(&ColourDataDefs::fullWhite);
    auto* view = root->addComponent<ResultView>();

    view->txt_resultsHeader = bandLabel("ResultsHeader", body, 60, 60, Style::titleSize, white, true);
    view->txt_categoryName = bandLabel("CategoryName", body, 124, 48, Style::bodySize, white, false);
    view->txt_highscore = bandLabel("HighScoreHeader", body, 184, 56, Style::titleSize, named(&ColourDataDefs::appOrange), true);

    // The score card, the friends board and the two ranked lists scroll between the header and the buttons.
    engine::GameObject* middle = engine::GameObject::createRect("Middle", body);
    // The lower offset is the top of the highest button plus one gap: margin + 3 touch targets + 2
    // gaps, and 1 gap more. The upper offset of 244 leaves 4 units below the high score header,
    // which ends at 184 + 56 = 240. Adding a button or a header line means changing these numbers
    // too.
    anchor(middle, {0, 0}, {1, 1}, {0, Style::margin + 3 * Style::touchTarget + 3 * Style::gap},
           {0, -244});
    engine::Transform* column = social::makeScrollList("Column", middle->transform())->transform();

    engine::Image* card = Style::makePanel("ScoreCard", column, white);
    // The last band inside, the tip, ends at 284 + 40 = 324, so 360 leaves 36 units beneath it.
    fixedHeight(card->gameObject(), 360);
    card->raycastTarget = false;
    engine::Transform* inCard = card->transform();
    view->txt_new_highscore = bandLabel("ScoreHeader", inCard, Style::margin, 40, Style::bodySize, named(&ColourDataDefs::appGrey), true);
    view->userScore = bandLabel("UserScore", inCard, 80, 90, 56, named(&ColourDataDefs::appOrange), true);
    view->txt_xp = bandLabel("XP", inCard, 176, 50, Style::titleSize, named(&ColourDataDefs::appBlue), true);
    view->txt_description = bandLabel("Description", inCard, 236, 40, Style::bodySize, named(&ColourDataDefs::appDarkGrey), false);
    view->txt_resultsTip = bandLabel("Tip", inCard, 284, 40, Style::captionSize, named(&ColourDataDefs::appGrey), false);

    // The order of these calls is the order of the blocks in the scrolling column, below the score
    // card.
    view->leaderboardsComponent = leaderboardPanel(column);
    rankedList<Leaderboard>("HighScoreList", column);
    rankedList<XPLeaderboard>("XPList", column);

    engine::Text* label = nullptr;
    // Stacked from the bottom as on the pause screen: exit, play again, add friends. The scrolling
    // area's lower offset counts on there being three.
    engine::Button* exit = wideButton("ExitButton", body, named(&ColourDataDefs::appRed), Style::margin, label);
    view->btn_exit = exit->gameObject();
    view->txt_exit = label;
    engine::Button* play = wideButton("PlayAgainButton", body, named(&ColourDataDefs::appOrange),
                                      Style::margin + Style::touchTarget + Style::gap, label);
    view->btn_play = play->gameObject();
    view->txt_play_again = label;
    engine::Button* friends = wideButton("AddFriendsButton", body, named(&ColourDataDefs::appGreen),
                                         Style::margin + 2 * (Style::touchTarget + Style::gap), label);
    view->btn_addfriends = friends->gameObject();
    view->txt_add_friends = label;
    // The button opens the board's add-friend dialog.
    FSMLeaderboardsComponent* boards = view->leaderboardsComponent.get();
    // Must run before the next line, which reads the `addFriendsPopUp` it sets on the board. The
    // dialogs are parented to the screen's backdrop and not to the board, which keeps them out of
    // the scrolling column.
    social::addFriendDialogs(boards, body);
    view->ui_friends = boards->addFriendsPopUp->gameObject();
    boards->addFriendsButton = friends;

    // Added once the view is filled, and given the view through its field.
    auto* stats = root->addComponent<ResultStatComponent>();
    stats->view = view;
    root->setActive(true);
    return root;
}

}  // namespace

// Passes the builders as functions, so no screen is created by registering.
void registerGameEngineTemplates() {
    engine::Templates::registerTemplate("Templates/GameEngine/Game-Intro", buildIntro);
    engine::Templates::registerTemplate("Templates/GameEngine/Pause", buildPause);
    engine::Templates::registerTemplate("Templates/GameEngine/Results", buildResults);
}
