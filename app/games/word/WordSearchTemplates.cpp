/*
 * Builds the WordSearch screen, its two kinds of tile and the tutorial in code, and registers the
 * builders under template paths. Each builder creates the objects, adds the components and fills
 * in their references, then activates the root last. Texts are mostly left empty, to be filled by
 * the components at run time. Other code reaches some children by name, so object names and
 * component sets here are part of what the game logic relies on.
 */
#include "app/games/word/WordSearchTemplates.h"

#include "app/games/engine/GameScreenKit.h"
#include "app/games/word/FSMWordSearch.h"
#include "app/games/word/GridGenerator.h"
#include "app/games/word/WordSearchGameComponent.h"
#include "app/games/word/WordSearchIntroComponent.h"
#include "app/games/word/WordSearchViews.h"
#include "app/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

using GameScreenKit::anchor;

constexpr float kAnswerRowHeight = 96;
constexpr float kGridSide = 600;

engine::GameObject* buildScreen() {
    engine::GameObject* screen = GameScreenKit::makeScreen("WordSearchGame_Mobile");
    // WordSearchGameComponent sits on this same object and sets the alpha of this group when the
    // grid is built and after a pause.
    screen->addComponent<engine::CanvasGroup>();
    GameScreenKit::addTopBar(screen, false);
    engine::GameObject* description = GameScreenKit::addDescriptionPanel(screen);
    const float below = GameScreenKit::topBarHeight + GameScreenKit::descriptionHeight;

    engine::GameObject* answer = engine::GameObject::createRect("AnswerRow", screen->transform());
    // Hangs from the top edge, so y is negative: if below were 200 and the margin 20, the row
    // would run from -220 down to -316, its height being 96.
    anchor(answer, {0, 1}, {1, 1}, {Style::margin, -(below + Style::margin + kAnswerRowHeight)},
           {-Style::margin, -(below + Style::margin)});
    auto* layout = answer->addComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->spacing = 2;
    // With expanding and size control off, the layout centres and spaces the answer tiles but
    // leaves their size alone.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    auto* answerView = answer->addComponent<AnswerTileView>();
    answerView->panel = answer;

    engine::GameObject* grid = engine::GameObject::createRect("Grid", screen->transform());
    // Measured to the grid's centre from the bottom edge, hence half the side. The skip button
    // ends at margin + touchTarget, which leaves margin + 40 free between it and the grid.
    Style::place(grid->rectTransform(), {0.5f, 0}, {0, 2 * Style::margin + Style::touchTarget + kGridSide / 2 + 40},
                 {kGridSide, kGridSide});
    grid->addComponent<OnGridDragEnter>();

    engine::Button* skip = Style::makeButton("SkipButton", screen->transform(), "", Style::colour(&ColourDataDefs::appOrange));
    Style::place(skip->rectTransform(), {0.5f, 0}, {0, Style::margin + Style::touchTarget / 2}, {320, Style::touchTarget});

    auto* flow = screen->addComponent<FSMWordSearchComponent>();
    flow->grid_panel = grid;
    flow->answer_panel = answer;
    // These lookups go by child name and their results are used directly, so the kit's "Text (1)"
    // and "TopBar/PauseButton" and the button's "Text" must keep their names.
    flow->txt_description = description->transform()->find("Text (1)")->gameObject();
    flow->btn_skip = skip->gameObject();
    flow->txt_skip = skip->transform()->find("Text")->gameObject()->getComponent<engine::Text>();
    flow->btn_pause = screen->transform()->find("TopBar/PauseButton")->gameObject();
    screen->addComponent<WordSearchGameComponent>();
    screen->setActive(true);
    return screen;
}

engine::GameObject* buildGridTile() {
    engine::GameObject* tile = engine::GameObject::createRect("GridTile");
    // Kept inactive while it is put together, so that its components become active with their
    // references already set.
    tile->setActive(false);
    // The root image is the border: Fill lies over it, inset by 6, and what stays visible around
    // it is the stroke colour that paint sets.
    auto* stroke = tile->addComponent<engine::Image>();
    stroke->sprite = Style::roundedSprite();
    stroke->type = engine::ImageType::Sliced;
    // Stroke and letter ignore the pointer, leaving Fill as the part of the tile that can catch a
    // drag.
    stroke->raycastTarget = false;
    engine::GameObject* fill = engine::GameObject::createRect("Fill", tile->transform());
    Style::stretch(fill->rectTransform(), 6);
    auto* fillImage = fill->addComponent<engine::Image>();
    fillImage->sprite = Style::roundedSprite();
    fillImage->type = engine::ImageType::Sliced;
    engine::Text* letter = Style::makeLabel("Text", tile->transform(), "", 64, engine::Color::white(), true);
    letter->raycastTarget = false;
    letter->resizeTextForBestFit = true;
    letter->resizeTextMinSize = 18;
    letter->resizeTextMaxSize = 64;
    // _setupItem and paint fetch these three components from the tile's root. tileAt also needs
    // the model to recognise a child as a tile.
    tile->addComponent<GridDataModel>();
    tile->addComponent<GridTileState>();
    tile->addComponent<GridValueView>()->txtValue = letter;
    tile->setActive(true);
    return tile;
}

// A tile for the answer row. It carries no GridDataModel, as it shows a letter and takes no part
// in the selection, and neither its image nor its letter blocks the pointer.
engine::GameObject* buildAnswerTile() {
    engine::GameObject* tile = engine::GameObject::createRect("AnswerTile");
    tile->setActive(false);
    auto* image = tile->addComponent<engine::Image>();
    image->sprite = Style::roundedSprite();
    image->type = engine::ImageType::Sliced;
    image->color = Style::colour(&ColourDataDefs::gameTileBlue);
    image->raycastTarget = false;
    tile->addComponent<engine::CanvasGroup>();
    engine::Text* letter = Style::makeLabel("Text", tile->transform(), "", 48, engine::Color::white(), true);
    letter->raycastTarget = false;
    letter->resizeTextForBestFit = true;
    letter->resizeTextMaxSize = 48;
    tile->addComponent<GridValueView>()->txtValue = letter;
    tile->setActive(true);
    return tile;
}

engine::GameObject* buildHowToPlay() {
    engine::GameObject* root = GameScreenKit::makeScreen("WordSearch-Intro_Mobile");
    Style::makeBackdrop("Backdrop", root->transform(), engine::Color{0, 0, 0, 0.7f});
    auto* intro = root->addComponent<WordSearchIntroComponent>();

    // WordSearchIntroComponent::Start finds this label by the name "Text (1)" and sets its
    // sentence.
    engine::Text* help = Style::makeLabel("Text (1)", root->transform(), "", Style::titleSize, engine::Color::white(), true);
    anchor(help->gameObject(), {0, 1}, {1, 1}, {Style::margin, -460}, {-Style::margin, -370});
    // The sentence fills its line; where the glyphs come out wider (the largest phones) it wraps,
    // and is then set smaller rather than cut.
    help->resizeTextForBestFit = true;
    help->resizeTextMinSize = Style::captionSize;
    help->resizeTextMaxSize = Style::titleSize;

    engine::Image* picture = Style::makePanel("Picture", root->transform(), Style::colour(&ColourDataDefs::gameTileSnowBlue));
    Style::place(picture->rectTransform(), {0.5f, 0.5f}, {0, -80}, {520, 520});
    // The grid's picture over the board, changing step by step under the hand.
    engine::GameObject* grid = engine::GameObject::createRect("Grid", picture->transform());
    Style::stretch(grid->rectTransform());
    auto* steps = grid->addComponent<engine::Image>();
    steps->sprite = engine::Resources::load<engine::Sprite>("Games/Background/Wordsearch1");
    steps->preserveAspect = true;
    steps->raycastTarget = false;
    intro->bg_intro = steps;
    // Created after the grid picture, so the hand is drawn over it.
    engine::GameObject* hand = engine::GameObject::createRect("Hand", picture->transform());
    // Anchored to the picture's top centre, which is the origin for the positions in the intro's
    // sequences: y = -335 is 335 units below the top of the 520-unit square.
    Style::place(hand->rectTransform(), {0.5f, 1}, {125, -180}, {120, 120});
    engine::Text* glyph = Style::makeIcon("Icon", hand->transform(), 0xE913, 110, engine::Color::white());
    glyph->raycastTarget = false;
    intro->img_hand = hand;

    engine::Button* play = Style::makeButton("PlayButton", root->transform(), "", Style::colour(&ColourDataDefs::appOrange));
    Style::place(play->rectTransform(), {0.5f, 0}, {0, 160}, {420, Style::touchTarget});
    // Start adds the click listener to this button and puts the text on its label, so both
    // references must be set before the root is activated.
    intro->btn_play = play;
    intro->txt_continue = play->transform()->find("Text")->gameObject()->getComponent<engine::Text>();
    root->setActive(true);
    return root;
}

}  // namespace

// Run this before anything instantiates these templates. The tile and tutorial paths must match
// kTile and kHowToPlay in the game component letter for letter, since the string is the sole link
// between them.
void registerWordSearchTemplates() {
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/WordSearchGame_Mobile", buildScreen);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/GridTile", buildGridTile);
    engine::Templates::registerTemplate("Templates/GameEngine/GameUI/AnswerTile", buildAnswerTile);
    engine::Templates::registerTemplate("Templates/GameEngine/WordSearch-Intro_Mobile", buildHowToPlay);
}
