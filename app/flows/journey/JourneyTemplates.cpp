// The templates of the journey scene: list headers and tiles, the word card, the sentence rows and
// the task banner.

#include "app/flows/journey/JourneyTemplates.h"

#include "app/flows/journey/CardSwipeSurface.h"
#include "app/flows/journey/JourneyLayout.h"
#include "app/flows/journey/LessonButton.h"
#include "app/flows/journey/NoteGeneratorComponent.h"
#include "app/flows/journey/WordCarouselItemComponent.h"
#include "app/flows/lesson/LessonTemplates.h"
#include "app/services/SourceTextConverter.h"
#include "app/ui/LoadingBarComponent.h"
#include "app/ui/SmallWidgets.h"
#include "app/ui/TextComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"

using namespace JourneyLayout;

namespace {

// Builds the journey's templates in code. A builder creates an inactive root, adds components and
// children, stores pointers to the parts in the component that will drive them, and switches the
// root on as its last step. Texts start empty and pictures start without content; for the two
// lesson tiles, LessonButton fills them in later. registerJourneyTemplates hands the builders to
// the engine under fixed paths, so a path and its builder have to stay paired. Positions are plain
// numbers that depend on each other, so moving one part usually means moving its neighbours.
constexpr char32_t kExpandGlyph = 0xE5CF;
// A check in a circle ("available offline"): a download arrow would read as "tap to download".
constexpr char32_t kDownloadedGlyph = 0xE90A;
constexpr char32_t kFlipGlyph = 0xE863;
constexpr char32_t kLessonGlyph = 0xE80C;

// These are functions rather than constants, so the colour definitions are read when a template is
// built and not while the program is still starting.
engine::Color ink() { return colour(&ColourDataDefs::appHeaderGrey); }
engine::Color quiet() { return colour(&ColourDataDefs::appGrey); }
engine::Color white() { return colour(&ColourDataDefs::fullWhite); }

// The object starts inactive so that a builder can add components and set their fields before
// anything on it is live. Each builder must switch it on itself at the end, or the finished
// template stays hidden.
engine::GameObject* root(const std::string& name) {
    engine::GameObject* object = engine::GameObject::createRect(name);
    object->setActive(false);
    return object;
}

// A row with a title on the left and an arrow on the right, the whole of it one button. No
// component here keeps pointers to the title or the arrow, so their object names and component
// types are what identifies them afterwards.
engine::GameObject* buildCategoryHeader() {
    engine::GameObject* header = root("Category Header");
    header->rectTransform()->sizeDelta = {screenWidth - 2 * Style::margin, 72};
    // The height is given twice, to the rect and as the layout preference. Keep the two equal here
    // and in the other list items.
    prefer(header, 72);
    auto* hit = header->addComponent<engine::Image>();
    // Alpha 0 keeps the image invisible; it is there so that the button has a surface to be tapped
    // over the full row.
    hit->color = engine::Color{1, 1, 1, 0};
    header->addComponent<engine::Button>();
    TextComponent* label = makeText("Title", header->transform(), "", Style::titleSize - 6, ink(), true);
    // Leaves 80 units free for the arrow, which is 64 wide and centred 40 from the right edge, so
    // it covers 8 to 72.
    label->rectTransform()->setOffsetMax({-80, 0});
    label->gameObject()->addComponent<SourceTextConverter>();
    engine::Text* arrow = Style::makeIcon("Arrow", header->transform(), kExpandGlyph, 48, quiet());
    Style::place(arrow->rectTransform(), {1, 0.5f}, {-40, 0}, {64, 64});
    arrow->gameObject()->addComponent<FlipComponent>();
    header->setActive(true);
    return header;
}

// A tile's text from `top` down, between the picture and the downloaded mark; a text longer than
// its lines allow is set smaller rather than cut.
void textBand(TextComponent* label, float top, float height) {
    auto* rect = label->rectTransform();
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    // With the anchors on the tile's top edge, the offsets count down from it: top 8 and height 50
    // give a band from 8 to 58. On the sides, 176 units stay free for the picture and 72 for the
    // downloaded mark.
    rect->setOffsetMin({176, -top - height});
    rect->setOffsetMax({-72, -top});
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = Style::captionSize - 4;
    // The upper limit is the size the label was made with, so best fit can only shrink the text.
    // The font size must therefore be final before this call.
    label->resizeTextMaxSize = label->fontSize;
}

// The progress bars at the bottom of a tile: a grey track with a fill, or the full green bar.
void buildProgressBars(LessonButton* tile, engine::Transform* parent, float bottom, float inset) {
    // Both bars occupy the same place and are both 10 high. LessonButton::_setProgress shows one
    // and hides the other, so their position must stay identical or the bar would jump on
    // completion.
    engine::GameObject* incomplete = child("IncompleteProgressBar", parent);
    bottomBand(incomplete->rectTransform(), bottom, 10, inset);
    auto* track = incomplete->addComponent<engine::Image>();
    track->sprite = Style::roundedSprite();
    track->type = engine::ImageType::Sliced;
    track->pixelsPerUnitMultiplier = 4;
    track->color = colour(&ColourDataDefs::anotherBloodyGrey);
    engine::GameObject* fillObject = child("Fill", incomplete->transform());
    Style::stretch(fillObject->rectTransform());
    auto* fill = fillObject->addComponent<engine::Image>();
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillOrigin = engine::FillOrigin::Left;
    fill->fillAmount = 0;
    fill->color = colour(&ColourDataDefs::appBlue);
    // _setProgress writes the progress straight into this image's fillAmount, where 0 is empty and
    // 1 reaches the right end.
    tile->progressBar = fill;
    tile->incompleteProgressBar = incomplete;

    engine::GameObject* complete = child("CompleteProgressBar", parent);
    bottomBand(complete->rectTransform(), bottom, 10, inset);
    auto* full = complete->addComponent<engine::Image>();
    full->sprite = Style::roundedSprite();
    full->type = engine::ImageType::Sliced;
    full->pixelsPerUnitMultiplier = 4;
    full->color = colour(&ColourDataDefs::appGreen);
    // Hidden at first, to match the fill of 0 above: a new tile shows the empty grey track until
    // progress is set.
    complete->setActive(false);
    tile->completeProgressBar = complete;
}

// Lays out a full-width tile: picture on the left, texts beside it, downloaded mark in the top
// right corner, progress at the bottom. The icon and the photo have separate holders in the same
// 112 by 112 square, over a placeholder disc, and the LessonButton setup methods choose which
// holder is active.
engine::GameObject* buildLessonButton() {
    engine::GameObject* object = root("Lesson Button");
    object->rectTransform()->sizeDelta = {screenWidth - 2 * Style::margin, tileHeight};
    prefer(object, tileHeight);
    auto* card = object->addComponent<engine::Image>();
    card->sprite = Style::roundedSprite();
    card->type = engine::ImageType::Sliced;
    card->color = white();
    auto* tile = object->addComponent<LessonButton>();
    // Kept on the tile because SetupCategory and SetupLesson add the click action to this button.
    tile->button = object->addComponent<engine::Button>();

    engine::GameObject* placeholder = child("IconArea", object->transform());
    Style::place(placeholder->rectTransform(), {0, 0.5f}, {Style::margin + 56, 0}, {112, 112});
    engine::GameObject* disc = makePlaceholder(placeholder->transform(), kLessonGlyph, 56);
    engine::GameObject* iconHolder = child("Icon", object->transform());
    Style::place(iconHolder->rectTransform(), {0, 0.5f}, {Style::margin + 56, 0}, {112, 112});
    auto* icon = iconHolder->addComponent<engine::Image>();
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    // The icon is given the disc as its placeholder. The photo's component of the same type,
    // further down, gets none.
    iconHolder->addComponent<ShowOnlyWithSprite>()->placeholder = disc;
    tile->iconImage = icon;
    engine::GameObject* photoHolder = child("Photo", object->transform());
    Style::place(photoHolder->rectTransform(), {0, 0.5f}, {Style::margin + 56, 0}, {112, 112});
    auto* photo = photoHolder->addComponent<engine::RawImage>();
    photo->raycastTarget = false;
    tile->iconTexture = photo;
    tile->iconTextureFitter = photoHolder->addComponent<engine::AspectRatioFitter>();
    photoHolder->addComponent<ShowOnlyWithSprite>();
    // The tile starts in its icon look. _showIconLook switches this holder on and the icon's off
    // together, so just one of them should be active here.
    photoHolder->setActive(false);

    // A line of title over two lines of description, above the progress bar. A lesson tile swaps
    // the two places and styles: its title then stands in the middle of the tile, with room for two
    // lines, whatever its alignment says.
    TextComponent* title = makeText("Title", object->transform(), "", Style::bodySize, ink(), true,
                                    engine::TextAnchor::MiddleLeft);
    // The two bands must meet without overlapping: the title takes 8 to 58 and the description 58
    // to 144. SetupLesson later exchanges these places, so both labels need bands made in the same
    // way.
    textBand(title, 8, 50);
    tile->titleText = title;
    TextComponent* description = makeText("Description", object->transform(), "", Style::bodySize - 4, ink(), false,
                                          engine::TextAnchor::UpperLeft);
    textBand(description, 58, 86);
    tile->descriptionText = description;

    engine::Text* downloaded = Style::makeIcon("Downloaded", object->transform(), kDownloadedGlyph, 40,
                                               colour(&ColourDataDefs::appGreen));
    // Centred 44 from the right edge and 56 wide, the mark reaches 72 units into the tile, exactly
    // the strip that textBand leaves free. Enlarge one and the other has to follow.
    Style::place(downloaded->rectTransform(), {1, 1}, {-44, -44}, {56, 56});
    // Stays hidden until SetupCategory is told that the content is downloaded. SetupLesson does
    // not touch the mark.
    downloaded->gameObject()->setActive(false);
    tile->downloadedIcon = downloaded->gameObject();

    // The inset of 176 equals the left offset in textBand, so the bars start in line with the
    // texts.
    buildProgressBars(tile, object->transform(), 18, 176);
    object->setActive(true);
    return object;
}

// A narrow card with the picture above the text, driven by the same LessonButton component as the
// wide tile. Its bands are stacked by hand within 300 units: photo 0 to 170, title 176 to 218,
// description 218 to 274, and the progress bar 276 to 286. Only 2 units lie between description
// and bar, so taller text needs a taller card.
engine::GameObject* buildProfessionalLessonButton() {
    engine::GameObject* object = root("Professional Lesson Button");
    object->rectTransform()->sizeDelta = {330, 300};
    prefer(object, 300);
    auto* card = object->addComponent<engine::Image>();
    card->sprite = Style::roundedSprite();
    card->type = engine::ImageType::Sliced;
    card->color = white();
    auto* tile = object->addComponent<LessonButton>();
    tile->button = object->addComponent<engine::Button>();

    engine::GameObject* photoArea = child("PhotoArea", object->transform());
    topBand(photoArea->rectTransform(), 20, 130);
    makePlaceholder(photoArea->transform(), kLessonGlyph, 64);
    engine::GameObject* photoHolder = child("Photo", object->transform());
    // The photo gets the full top band of 170, over the placeholder's band of 20 to 150. This is
    // its size before the fitter adjusts it; see LessonButton::FitProfessionalIcon.
    topBand(photoHolder->rectTransform(), 0, 170);
    auto* photo = photoHolder->addComponent<engine::RawImage>();
    photo->raycastTarget = false;
    photoHolder->addComponent<ShowOnlyWithSprite>();
    tile->iconTexture = photo;
    tile->iconTextureFitter = photoHolder->addComponent<engine::AspectRatioFitter>();
    engine::GameObject* iconHolder = child("Icon", object->transform());
    topBand(iconHolder->rectTransform(), 20, 130);
    auto* icon = iconHolder->addComponent<engine::Image>();
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    tile->iconImage = icon;
    // This card starts in its photo look, the reverse of the wide tile, which starts with the
    // icon.
    iconHolder->setActive(false);

    TextComponent* title = makeText("Title", object->transform(), "", Style::bodySize, ink(), true);
    topBand(title->rectTransform(), 176, 42, 20);
    tile->titleText = title;
    // Two lines of description; a longer one is set smaller rather than cut.
    TextComponent* description = makeText("Description", object->transform(), "", Style::captionSize, quiet(), false,
                                          engine::TextAnchor::UpperLeft);
    topBand(description->rectTransform(), 218, 56, 20);
    description->resizeTextForBestFit = true;
    description->resizeTextMinSize = Style::captionSize - 6;
    description->resizeTextMaxSize = Style::captionSize;
    tile->descriptionText = description;
    // White because the mark lies in the photo's band; on the wide tile it is green against the
    // white card.
    engine::Text* downloaded = Style::makeIcon("Downloaded", object->transform(), kDownloadedGlyph, 36, white());
    Style::place(downloaded->rectTransform(), {1, 1}, {-36, -36}, {52, 52});
    downloaded->gameObject()->setActive(false);
    tile->downloadedIcon = downloaded->gameObject();
    buildProgressBars(tile, object->transform(), 14, 20);
    object->setActive(true);
    return object;
}

// Makes one button of the card's media row and returns its text through label, so that the caller
// can store both. A translucent strip lies over the button and can sweep across it.
engine::Button* mediaButton(const std::string& name, engine::Transform* parent, engine::Text*& label) {
    engine::Button* button = Style::makeButton(name, parent, "", colour(&ColourDataDefs::appBlue));
    prefer(button->gameObject(), Style::touchTarget, 180);
    button->rectTransform()->sizeDelta = {180, Style::touchTarget};
    // The flag widens the search to inactive objects, which matters because the card's root is
    // still switched off at this point.
    label = button->gameObject()->getComponentInChildren<engine::Text>(true);
    engine::GameObject* fillObject = child("RadialFill", button->transform());
    Style::stretch(fillObject->rectTransform());
    auto* fillImage = fillObject->addComponent<engine::Image>();
    fillImage->type = engine::ImageType::Filled;
    // Despite the names around it, the fill runs horizontally, as a bar and not as a circle.
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    fillImage->fillAmount = 0;
    fillImage->raycastTarget = false;
    fillImage->color = engine::Color{1, 1, 1, 0.25f};
    auto* fill = fillObject->addComponent<TimedRadialFillComponent>();
    fill->fillImage = fillImage;
    fill->secondsToFill = 1.5f;
    // The strip empties itself after its 1.5 seconds, ready for the next run.
    fill->resetOnComplete = true;
    return button;
}

// Assembles the word card from layers. The note with its two faces takes the top 500 of 620 units,
// an invisible flip area lies over it, and the media buttons sit at the bottom. A video preview,
// hidden at first, covers the same area as the note. WordCarouselItemComponent receives the
// clicks, while NoteGeneratorComponent holds the faces, texts and picture.
engine::GameObject* buildFlashCardItem() {
    engine::GameObject* object = root("FlashCardItem");
    // The flip area and the video's play button get the same tag further down, so a changed name
    // has to be changed in all three places.
    object->tag = "Card";
    auto* rect = object->rectTransform();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->sizeDelta = {460, 620};
    auto* card = object->addComponent<WordCarouselItemComponent>();
    object->addComponent<CardSwipeSurface>();

    engine::GameObject* noteObject = child("Note", object->transform());
    topBand(noteObject->rectTransform(), 0, 500);
    auto* note = noteObject->addComponent<NoteGeneratorComponent>();
    note->parentFlashCardObject = noteObject->rectTransform();
    card->noteGenerator = note;

    // Each face is also added to the note's backgroundImages, so the order of the calls below is
    // the order of that list: reverse side first, front side second.
    auto face = [&](const std::string& name, engine::Color fill) {
        engine::Image* panel = Style::makePanel(name, noteObject->transform(), fill);
        note->backgroundImages.emplace_back(panel);
        return panel->gameObject();
    };
    // Made before the front so that the front, as the later sibling, is drawn over it while the
    // card is unflipped.
    engine::GameObject* reverse = face("ReverseSide", colour(&ColourDataDefs::appBlue));
    // Turned half a turn, so that it reads left to right once the note has turned to it.
    reverse->transform()->setLocalEulerAngles({0, 180, 0});
    engine::GameObject* front = face("FrontSide", white());
    // The face behind lies a unit inside the one in front, as a flip leaves it, so that its colour
    // does not show at the rounded corners.
    reverse->rectTransform()->setOffsetMin({1, 1});
    reverse->rectTransform()->setOffsetMax({-1, -1});
    note->frontSide = front;
    note->reverseSide = reverse;

    // Placed by its top edge, which the note moves; as wide as it is tall until a photo gives its
    // own proportions.
    engine::GameObject* pictureHolder = child("Picture", front->transform());
    Style::place(pictureHolder->rectTransform(), {0.5f, 1}, {0, -60}, {260, 260});
    // The pivot is moved after placing, so the -60 counts to the picture's top edge instead of its
    // centre. At 260 high, the picture covers 60 to 320.
    pictureHolder->rectTransform()->pivot = {0.5f, 1};
    auto* picture = pictureHolder->addComponent<engine::RawImage>();
    picture->raycastTarget = false;
    pictureHolder->addComponent<engine::AspectRatioFitter>()->aspectMode =
        engine::AspectRatioFitter::AspectMode::HeightControlsWidth;
    note->iconImage = picture;
    TextComponent* target = makeText("TargetText", front->transform(), "", Style::titleSize + 8, ink(), true,
                                     engine::TextAnchor::MiddleCenter);
    target->isSource = false;
    target->rectTransform()->anchorMin = {0.05f, 0.08f};
    // On a face 500 high, anchors of 0.08 and 0.3 put the word between 350 and 460 from the top,
    // which leaves about 30 units below the picture.
    target->rectTransform()->anchorMax = {0.95f, 0.3f};
    note->targetText = target;
    TextComponent* source = makeText("SourceText", reverse->transform(), "", Style::titleSize + 4, white(), true,
                                     engine::TextAnchor::MiddleCenter);
    source->rectTransform()->anchorMin = {0.05f, 0.3f};
    source->rectTransform()->anchorMax = {0.95f, 0.7f};
    note->sourceText = source;
    engine::GameObject* border = child("PhotoBorder", front->transform());
    // Centred at 190, the middle of the picture's 60 to 320. At 272 high the border stands out 6
    // units above and below it, so it has to move and grow along with the picture.
    Style::place(border->rectTransform(), {0.5f, 1}, {0, -190}, {312, 272});
    border->setActive(false);
    note->photoBorder = border;

    // The whole face flips the card; swipes that start on it move the carousel. It lies over the note,
    // not in it, so that the face a flip brings on top never covers it and it never turns.
    engine::GameObject* flipObject = child("FlipArea", object->transform());
    flipObject->tag = "Card";
    topBand(flipObject->rectTransform(), 0, 500);
    auto* hit = flipObject->addComponent<engine::Image>();
    hit->color = engine::Color{1, 1, 1, 0};
    auto* flip = flipObject->addComponent<engine::Button>();
    // The note gets the button as well, although the click itself goes to the card component
    // through the binding below.
    note->flipButtons.emplace_back(flip);
    engine::Text* flipGlyph = Style::makeIcon("FlipIcon", flipObject->transform(), kFlipGlyph, 40, quiet());
    Style::place(flipGlyph->rectTransform(), {1, 1}, {-40, -40}, {56, 56});
    // The click handlers hold this reference instead of the raw pointer and test it first, so a
    // click that outlives the card does nothing.
    engine::Ref<WordCarouselItemComponent> cardRef(card);
    flip->onClick.bind([cardRef] {
        if (cardRef) cardRef->onFlip();
    });

    engine::GameObject* mediaHolder = child("MediaArea", object->transform());
    // The holder fixes the row's place at the bottom of the card. The card component is given the
    // inner panel, not this holder.
    bottomBand(mediaHolder->rectTransform(), 0, Style::touchTarget + 16);
    engine::GameObject* media = child("MediaPanel", mediaHolder->transform());
    Style::stretch(media->rectTransform());
    auto* row = media->addComponent<engine::HorizontalLayoutGroup>();
    row->spacing = Style::gap;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    // The group only positions the buttons. With control and expansion off, they keep the 180
    // width that mediaButton sets.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    card->mediaPanel = media;
    engine::Text* audioLabel = nullptr;
    engine::Text* videoLabel = nullptr;
    engine::Button* audio = mediaButton("PlayAudioButton", media->transform(), audioLabel);
    engine::Button* video = mediaButton("PlayVideoButton", media->transform(), videoLabel);
    card->playAudioButton = audio;
    card->playVideoButton = video;
    // The labels are null until the mediaButton calls above have filled them, so these assignments
    // must come after both.
    card->playAudioButtonText = audioLabel;
    card->playVideoButtonText = videoLabel;
    audio->onClick.bind([cardRef] {
        if (cardRef) cardRef->onPlayAudio();
    });
    video->onClick.bind([cardRef] {
        if (cardRef) cardRef->onPlayVideo();
    });

    engine::GameObject* preview = child("VideoFlashCard", object->transform());
    // Covers the same 500 units as the note. As a later child than the flip area it lies on top
    // when shown, and so takes the taps there.
    topBand(preview->rectTransform(), 0, 500);
    // The content comes from a builder shared with the lesson templates. The tag below depends on
    // a child named PlayButton; without one the tag is simply not set.
    buildVideoPreview(preview->transform());
    // A swipe that starts on the video's play button moves the carousel as one that starts on the
    // face does; the swipe surface keeps it from also playing the video.
    if (auto* play = preview->transform()->find("PlayButton")) play->gameObject()->tag = "Card";
    preview->setActive(false);
    card->videoFlashCard = preview;
    object->setActive(true);
    return object;
}

// A row that is one large button, with a speaker icon and two texts. The target text sits at the
// bottom of the upper half and the source text at the top of the lower half, so the pair stays
// together around the middle line.
engine::GameObject* buildSentenceOption() {
    engine::GameObject* object = root("UsefulSentencesOption");
    object->rectTransform()->sizeDelta = {screenWidth - 2 * Style::margin, 112};
    prefer(object, 112);
    auto* hit = object->addComponent<engine::Image>();
    hit->color = engine::Color{1, 1, 1, 0};
    object->addComponent<engine::Button>();
    engine::Text* play = Style::makeIcon("Play", object->transform(), Style::Icon::volume, 44, colour(&ColourDataDefs::appBlue));
    Style::place(play->rectTransform(), {0, 0.5f}, {44, 0}, {64, 64});
    TextComponent* target = makeText("TargetText", object->transform(), "", Style::bodySize, ink(), true,
                                     engine::TextAnchor::LowerLeft);
    target->isSource = false;
    target->rectTransform()->anchorMin = {0, 0.5f};
    target->rectTransform()->setOffsetMin({92, 0});
    // The left offset of 92 clears the icon, which is centred at 44 and 64 wide and so ends at 76.
    // The texts of both halves use it, which keeps them aligned.
    target->rectTransform()->setOffsetMax({-16, -8});
    TextComponent* source = makeText("SourceText", object->transform(), "", Style::captionSize, quiet(), false,
                                     engine::TextAnchor::UpperLeft);
    source->rectTransform()->anchorMax = {1, 0.5f};
    // Each half is 56 high and gives up 8 at its outer edge, which leaves 48 for the text.
    source->rectTransform()->setOffsetMin({92, 8});
    source->rectTransform()->setOffsetMax({-16, 0});
    object->setActive(true);
    return object;
}

// The divider is a list item of its own, 2 units high, so the sentence rows need not know whether
// a line follows them.
engine::GameObject* buildSentenceLine() {
    engine::GameObject* object = root("UsefulSentenceLine");
    object->rectTransform()->sizeDelta = {screenWidth - 2 * Style::margin, 2};
    prefer(object, 2);
    auto* line = object->addComponent<engine::Image>();
    line->color = colour(&ColourDataDefs::anotherBloodyGrey);
    object->setActive(true);
    return object;
}

// A small task card whose BannerTaskType component holds the header, the body and one colour each
// for lessons and assessments. The header is built in the lesson colour.
engine::GameObject* buildBannerTasks() {
    engine::GameObject* object = root("BannerTasks");
    object->rectTransform()->sizeDelta = {520, 150};
    // The width is stated as well, since this card, unlike the rows above, does not span the
    // screen.
    prefer(object, 150, 520);
    auto* card = object->addComponent<engine::Image>();
    card->sprite = Style::roundedSprite();
    card->type = engine::ImageType::Sliced;
    card->color = white();
    object->addComponent<engine::Button>();
    auto* banner = object->addComponent<BannerTaskType>();
    // Must be set before the header is made, because the header takes its colour from this field.
    banner->_lessonColour = colour(&ColourDataDefs::appBlue);
    banner->_asessmentColour = colour(&ColourDataDefs::appOrange);
    TextComponent* header = makeText("Header", object->transform(), "", Style::captionSize, banner->_lessonColour, true);
    topBand(header->rectTransform(), 16, 36, 24);
    banner->_taskHeader = header;
    TextComponent* body = makeText("Body", object->transform(), "", Style::bodySize - 4, ink(), false,
                                   engine::TextAnchor::UpperLeft);
    // Room for two lines: an assessment's name and the line that asks to take it.
    body->rectTransform()->setOffsetMin({24, 10});
    // The body begins 52 below the top, where the header's band of 16 to 52 ends. With 10 left at
    // the bottom, it has 88 of the 150 units.
    body->rectTransform()->setOffsetMax({-24, -52});
    banner->_taskBody = body;
    object->setActive(true);
    return object;
}

// The holder of a grammar lesson's video preview in the tip list: a fixed height in the list, the
// preview (the lesson's grammar video player) fills it.
engine::GameObject* buildGrammarVideoContainer() {
    // The object has no graphic of its own; it only reserves its height in the list.
    engine::GameObject* object = root("GrammarVideoContainer");
    object->rectTransform()->sizeDelta = {screenWidth - 2 * Style::margin, 300};
    prefer(object, 300);
    object->setActive(true);
    return object;
}

}  // namespace

// Passes the builder functions themselves, not finished objects. It has to run before a screen
// asks for one of these paths.
void registerJourneyTemplates() {
    engine::Templates::registerTemplate("Templates/LearningJourney/Layout/Category Header", buildCategoryHeader);
    engine::Templates::registerTemplate("Templates/LearningJourney/Layout/Lesson Button", buildLessonButton);
    engine::Templates::registerTemplate("Templates/LearningJourney/Layout/Professional Lesson Button",
                                        buildProfessionalLessonButton);
    engine::Templates::registerTemplate("Templates/LearningJourney/LearnWords/FlashCardItem", buildFlashCardItem);
    engine::Templates::registerTemplate("Templates/LearningJourney/LearnWords/UsefulSentencesOption", buildSentenceOption);
    engine::Templates::registerTemplate("Templates/LearningJourney/LearnWords/UsefulSentenceLine", buildSentenceLine);
    engine::Templates::registerTemplate("Templates/UI/BannerTasks", buildBannerTasks);
    // This path is a constant in the header, so users of the holder can name it without repeating
    // the text.
    engine::Templates::registerTemplate(grammarVideoContainerTemplate, buildGrammarVideoContainer);
}
