/*
 * Builds the object trees of the writing challenge in code: the text lines, the keyboard and the
 * screen that uses both. The registering function at the end hands the three builders to the
 * template registry under path strings. The screen's builder loads the two smaller templates
 * through the same path constants and keeps them as references in the component, next to empty
 * containers, instead of placing them in its own tree. Child names matter as much as the
 * structure, because keys and text parts are identified by them.
 */
#include "app/challenges/ChallengeTemplateKit.h"
#include "app/challenges/ChallengeTemplates.h"
#include "app/challenges/WritingChallengeComponent.h"
#include "app/ui/KeyboardComponent.h"
#include "app/ui/Style.h"
#include "app/ui/TextLines.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace ChallengeTemplateKit;

namespace {

// Each path serves both to register a template and to load it in buildWriting, so changing the
// constant keeps the two ends in step.
const std::string kLinesPath = kChallengesRoot + "Writing/TextLines";
const std::string kKeyboardPath = kChallengesRoot + "Writing/Keyboard";

constexpr int32_t kLineSlots = 3;
constexpr float kLineHeight = Style::touchTarget;
constexpr float kKeyboardHeight = 400;
constexpr float kKeyGap = 8;

// The field: a band that the writing challenge lays out, holding the lines. Each slot is a line's
// height, stacked from the top, so that a single line keeps its height when the lines shrink to the
// line they stand on (52.5% up the band), with the first slot a little below it.
engine::GameObject* buildTextLines() {
    // The band takes its size from its anchors alone, since sizeDelta is zero: in a parent 1000
    // units high it runs from 550 to 680 up, 130 units in all.
    auto* root = engine::GameObject::createRect("TextLines");
    auto* band = root->rectTransform();
    band->anchorMin = {0, 0.55f};
    band->anchorMax = {1, 0.68f};
    band->sizeDelta = {0, 0};
    auto* field = engine::GameObject::createRect("Lines", root->transform());
    Style::stretch(field->rectTransform());
    auto* slots = engine::GameObject::createRect("Slots", field->transform());
    Style::stretch(slots->rectTransform());
    auto atLine = [](engine::RectTransform* rect, int32_t line, engine::Vector2 grow) {
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->pivot = {0.5f, 0.5f};
        rect->sizeDelta = {grow.x, kLineHeight + grow.y};
        rect->anchoredPosition = {0, -(static_cast<float>(line) + 0.5f) * kLineHeight};
    };
    for (int32_t i = 0; i < kLineSlots; ++i) {
        auto* slot = engine::GameObject::createRect("Line" + std::to_string(i), slots->transform());
        atLine(slot->rectTransform(), i, {0, 0});
        auto* image = slot->addComponent<engine::Image>();
        image->sprite = Style::roundedSprite();
        image->type = engine::ImageType::Sliced;
        image->color = Style::colour(&ColourDataDefs::fullWhite);
        slot->addComponent<engine::Button>()->targetGraphic = image;
    }
    // The text stands as far below the lines' top as the set-up puts the first slot.
    auto* text = Style::makeLabel("Text", field->transform(), "", Style::titleSize,
                                  Style::colour(&ColourDataDefs::appDarkGrey), false, engine::TextAnchor::UpperLeft);
    // The text lies over the slots, so it must not catch touches meant for the slot buttons below
    // it.
    text->raycastTarget = false;
    text->rectTransform()->sizeDelta = {-2 * Style::margin, 0};
    text->rectTransform()->anchoredPosition = {0, -TextLines::singleLineSlotDrop};
    // The verdict frames the first slot where the set-up puts it: lessons always ask for one line.
    auto* border = engine::GameObject::createRect("CorrectIndicator", field->transform());
    // Growing by 8 in both directions makes the frame stand 4 units outside the slot on every
    // side. The next line replaces the position that atLine sets, so it has to come after this
    // call.
    atLine(border->rectTransform(), 0, {8, 8});
    border->rectTransform()->anchoredPosition = {0, -TextLines::singleLineSlotDrop};
    auto* frame = border->addComponent<engine::Image>();
    frame->sprite = Style::roundedSprite();
    frame->type = engine::ImageType::Sliced;
    // Only the border is drawn, so the typed text stays visible inside the frame.
    frame->fillCenter = false;
    frame->pixelsPerUnitMultiplier = 3;
    frame->raycastTarget = false;
    border->setActive(false);
    auto* caret = engine::GameObject::createRect("Caret", field->transform());
    auto* caretImage = caret->addComponent<engine::Image>();
    caretImage->color = Style::colour(&ColourDataDefs::appBlue);
    caretImage->raycastTarget = false;
    // Only the size is fixed here; the rect is handed to the lines below as their textCursor.
    caret->rectTransform()->sizeDelta = {4, 44};
    auto* lines = field->addComponent<TextLines>();
    lines->textCursor = caret->rectTransform();
    lines->type = TextLines::Type::SingleLine;
    // The returned root is the band, while the TextLines component sits on its child "Lines", so a
    // lookup for the component has to go below the root.
    return root;
}

// One key named after its symbol: a label for characters and word keys, an icon for the others.
void addKey(engine::Transform* row, const std::string& symbol, float weight, const std::string& label,
            char32_t icon = 0) {
    // The object's name is the key's identity, apart from what it shows: the space key is named
    // "Space" but labelled "space", and "Numeric" shows "123".
    auto* key = engine::GameObject::createRect(symbol, row);
    auto* image = key->addComponent<engine::Image>();
    image->sprite = Style::roundedSprite();
    image->type = engine::ImageType::Sliced;
    image->color = Style::colour(&ColourDataDefs::fullWhite);
    key->addComponent<engine::Button>()->targetGraphic = image;
    auto* element = key->addComponent<engine::LayoutElement>();
    element->flexibleWidthValue = weight;
    // An icon of 0 means a text key. When an icon is given the label is ignored, which is why
    // those callers pass an empty one.
    if (icon) {
        auto* glyph = Style::makeIcon("Icon", key->transform(), icon, 40, Style::colour(&ColourDataDefs::appDarkGrey));
        glyph->raycastTarget = false;
    } else {
        auto* text = Style::makeLabel("Text", key->transform(), label, Style::bodySize,
                                      Style::colour(&ColourDataDefs::appDarkGrey), true);
        text->raycastTarget = false;
    }
}

// Cuts the keyboard into equal rows, with index 0 at the top: of four rows, row 0 spans 0.75 to 1
// of the height and row 3 spans 0 to 0.25. The cast to float comes before the division, which
// would otherwise drop the fraction. Each row then gives up kKeyGap of its height so that
// neighbours don't touch.
engine::Transform* addRow(engine::Transform* keyboard, int32_t index, int32_t rows) {
    auto* row = engine::GameObject::createRect("Row" + std::to_string(index), keyboard);
    auto* rect = row->rectTransform();
    rect->anchorMin = {0, 1 - static_cast<float>(index + 1) / rows};
    rect->anchorMax = {1, 1 - static_cast<float>(index) / rows};
    rect->sizeDelta = {0, -kKeyGap};
    auto* layout = row->addComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = kKeyGap;
    layout->childForceExpandWidth = true;
    return row->transform();
}

// Puts the letter keys and the digit or sign keys side by side in the same rows and leaves them
// all active, so the top row holds 20 keys. Both sets have 10 keys in row 0 and 9 in row 1.
engine::GameObject* buildKeyboard() {
    auto* root = engine::GameObject::createRect("Keyboard");
    Style::stretch(root->rectTransform());
    auto* back = root->addComponent<engine::Image>();
    back->color = Style::colour(&ColourDataDefs::appGrey, 0.15f);
    back->raycastTarget = false;
    const std::vector<std::string> letterRows = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    const std::vector<std::string> digitRows = {"1234567890", "-/:;()&@\"", "?!'"};
    constexpr int32_t kRows = 4;
    for (int32_t r = 0; r < 3; ++r) {
        auto* row = addRow(root->transform(), r, kRows);
        if (r == 2) addKey(row, "Capital", 1.5f, "", Style::Icon::star);
        // Every char becomes a key of its own, so these strings can hold single-byte characters
        // only; a letter that takes two bytes in UTF-8 would turn into two broken keys.
        for (char c : letterRows[static_cast<size_t>(r)]) addKey(row, std::string(1, c), 1, std::string(1, c));
        for (char c : digitRows[static_cast<size_t>(r)]) addKey(row, std::string(1, c), 1, std::string(1, c));
        if (r == 2) {
            addKey(row, ",", 1, ",");
            addKey(row, ".", 1, ".");
            addKey(row, "Backspace", 1.5f, "", Style::Icon::back);
        }
    }
    auto* bottom = addRow(root->transform(), 3, kRows);
    addKey(bottom, "Numeric", 1.5f, "123");
    addKey(bottom, "Alpha", 1.5f, "abc");
    addKey(bottom, "Space", 5, "space");
    addKey(bottom, "Return", 1.5f, "", Style::Icon::check);
    auto* click = root->addComponent<engine::AudioSource>();
    click->setClip(engine::Resources::load<engine::AudioClip>("Audio/UI/KeyboardClick"));
    // Added last, when all the keys and the click's audio source are already in place.
    root->addComponent<KeyboardComponent>();
    return root;
}

engine::GameObject* buildWriting() {
    auto* challenge = makeRoot<WritingChallengeComponent>("WritingChallenge");
    Screen screen = makeScreen(challenge);
    auto* root = screen.root->transform();
    challenge->textInputTemplate = loadTemplate(kLinesPath);
    challenge->keyboardTemplate = loadTemplate(kKeyboardPath);
    challenge->skipBtn = screen.skip->getComponent<engine::Button>();
    challenge->skipBtnActiveDelay = 0.1f;
    // The handlers below capture this reference by value and test it before each call, so a press
    // does nothing once the reference is empty.
    engine::Ref<WritingChallengeComponent> ref(challenge);
    // Handlers already on the button are removed first; otherwise one press would run them as well
    // as onContinue. The skip button gets the same treatment.
    screen.continueButton->onClick.unbindAll();
    screen.continueButton->onClick.bind([ref] {
        if (ref) ref->onContinue();
    });
    challenge->skipBtn->onClick.unbindAll();
    challenge->skipBtn->onClick.bind([ref] {
        if (ref) ref->Skip();
    });

    auto* picture = engine::GameObject::createRect("ChallengeIcon", root);
    // The picture, the audio button and the extract all start at kContentTop and would overlap, so
    // each is built inactive, to be shown when a question needs it.
    placeBand(picture->rectTransform(), kContentTop, 220, 5 * Style::margin);
    auto* pictureImage = picture->addComponent<engine::Image>();
    pictureImage->preserveAspect = true;
    auto* zoom = picture->addComponent<engine::Button>();
    zoom->targetGraphic = pictureImage;
    zoom->onClick.bind([ref] {
        if (ref) ref->EnlargeIcon();
    });
    picture->setActive(false);
    challenge->challengeIcon = pictureImage;

    auto* audio = makeAudioButton("AudioButton", root, challenge);
    auto* audioRect = audio->rectTransform();
    audioRect->anchorMin = audioRect->anchorMax = {0.5f, 1};
    audioRect->pivot = {0.5f, 1};
    audioRect->anchoredPosition = {0, -kContentTop};
    audioRect->sizeDelta = {120, 120};
    audio->setActive(false);
    challenge->audioButton = audio;
    challenge->longAudioPlayerContainer = makeLongAudioHolder(root, kContentTop, Style::touchTarget);

    auto* extract = Style::makePanel("TextExtract", root, Style::colour(&ColourDataDefs::fullWhite));
    placeBand(extract->rectTransform(), kContentTop, 300, Style::margin);
    // These names are a contract with the component, which expects the extract's texts under
    // exactly these children.
    for (const char* part : {"Header", "Body", "Footer"}) {
        // The comparison goes through std::string because == on two char pointers would compare
        // addresses, not letters. It sets the flag for the header alone.
        auto* text = Style::makeLabel(part, extract->transform(), "", Style::captionSize,
                                      Style::colour(&ColourDataDefs::appDarkGrey), std::string(part) == "Header",
                                      engine::TextAnchor::UpperLeft);
        text->raycastTarget = false;
    }
    extract->gameObject()->setActive(false);
    challenge->textExtract = extract->gameObject();

    auto* input = engine::GameObject::createRect("TextInputContainer", root);
    Style::stretch(input->rectTransform(), Style::margin);
    challenge->textInputContainer = input;
    auto* counter = Style::makeLabel("Counter", root, "", Style::captionSize, Style::colour(&ColourDataDefs::appGrey),
                                     false, engine::TextAnchor::MiddleRight);
    counter->raycastTarget = false;
    // Only an assessment's question shows the count of words typed.
    counter->gameObject()->setActive(false);
    challenge->counter = counter;

    auto* correct = engine::GameObject::createRect("CorrectAnswerDisplay", root);
    // The product is about 547 units, passed where the picture and the extract pass kContentTop.
    placeBand(correct->rectTransform(), 0.41f * 1334, Style::touchTarget, Style::margin);
    // The text lines also have a child called "CorrectIndicator", the frame around the slot, so a
    // search by name must start from the right parent.
    auto* indicator = Style::makeIcon("CorrectIndicator", correct->transform(), Style::Icon::check, Style::iconSize,
                                      Style::colour(&ColourDataDefs::appGreenV2));
    indicator->rectTransform()->anchorMin = {0, 0};
    indicator->rectTransform()->anchorMax = {0.15f, 1};
    auto* correctText = Style::makeLabel("Text", correct->transform(), "", Style::titleSize,
                                         Style::colour(&ColourDataDefs::appGreenV2), true);
    correctText->raycastTarget = false;
    correct->setActive(false);
    challenge->correctAnswerDisplay = correct;

    auto* keyboard = engine::GameObject::createRect("KeyboardContainer", root);
    auto* keyboardRect = keyboard->rectTransform();
    keyboardRect->anchorMin = {0, 0};
    keyboardRect->anchorMax = {1, 0};
    keyboardRect->pivot = {0.5f, 0};
    // With the pivot at the bottom, the keyboard grows upwards from here and leaves a strip below
    // it that is one touch target high, plus the spacing. Its 400 units give four rows of 100, or
    // 92 after the key gap.
    keyboardRect->anchoredPosition = {0, Style::margin + Style::touchTarget + Style::gap};
    keyboardRect->sizeDelta = {-Style::gap, kKeyboardHeight};
    challenge->keyboardContainer = keyboard;

    auto* enlarged = Style::makeBackdrop("EnlargedIconPanel", root, engine::Color{0, 0, 0, 0.75f});
    auto* big = engine::GameObject::createRect("EnlargedIcon", enlarged->transform());
    Style::stretch(big->rectTransform(), 2 * Style::margin);
    challenge->enlargedIcon = big->addComponent<engine::Image>();
    challenge->enlargedIcon->preserveAspect = true;
    auto* close = Style::makeButton("CloseButton", enlarged->transform(), "", Style::colour(&ColourDataDefs::fullWhite));
    // The offset of 44 is half the button's 88, which leaves one margin between the button and the
    // panel's edges.
    Style::place(close->rectTransform(), {1, 1}, {-Style::margin - 44, -Style::margin - 44}, {88, 88});
    close->onClick.bind([ref] {
        if (ref) ref->CloseEnlargedIcon();
    });
    challenge->zoomInCloseBtn = close->gameObject();
    enlarged->gameObject()->setActive(false);
    challenge->enlargedIconPanel = enlarged->gameObject();

    auto* theme = screen.root->addComponent<UIThemeComponent>();
    theme->prompt_elements.push_back(engine::Ref<engine::Graphic>(screen.question));
    challenge->uiThemeComponent = theme;
    return screen.root;
}

}  // namespace

// Passes the builders as functions without calling them here. They are local to this source file,
// so other code reaches them only through the registered paths, and those of the lines and the
// keyboard must be known before the screen is built.
void registerWritingChallengeTemplates() {
    engine::Templates::registerTemplate(kLinesPath, buildTextLines);
    engine::Templates::registerTemplate(kKeyboardPath, buildKeyboard);
    engine::Templates::registerTemplate(kChallengesRoot + "Writing/WritingChallenge", buildWriting);
}
