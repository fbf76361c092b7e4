/*
 * Builds the homework list's row templates in code and registers each under a path. Every builder
 * starts from root(), which returns a detached, inactive object, then adds graphics and components
 * and activates the result as its last step. The option rows carry a HomeworkOptionItemComponent,
 * which gets its sprites and image references here and handles the row's tap. Texts are left empty
 * for the code that uses the rows.
 */
#include "app/flows/social/HomeworkTemplates.h"

#include "app/flows/social/HomeworkOptionItemComponent.h"
#include "app/flows/social/SocialLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kRowHeight = 160;

// Starts a template: an object without a parent, 686 units wide and switched off, so that
// components added next do not wake half-wired. The caller must switch it on before returning it.
// Minimum and preferred height are equal, so a layout that honours them does not squeeze the row.
engine::GameObject* root(const std::string& name, float height) {
    engine::GameObject* object = social::makeRect(name, nullptr);
    object->setActive(false);
    object->rectTransform()->sizeDelta = {686, height};
    auto* element = object->addComponent<engine::LayoutElement>();
    element->preferredHeightValue = height;
    element->minHeightValue = height;
    return object;
}

engine::GameObject* buildHeader() {
    engine::GameObject* header = root("TaskHeader", Style::touchTarget);
    engine::Text* title = Style::makeLabel("Title", header->transform(), "", Style::titleSize, social::headingColour(),
                                           true, engine::TextAnchor::MiddleLeft);
    // The title stops one touch target short of the right edge; the arrow fills that strip.
    social::anchor(title->gameObject(), {0, 0}, {1, 1}, {Style::margin, 0}, {-Style::touchTarget, 0});
    engine::GameObject* arrow = social::makeRect("Arrow", header->transform());
    social::anchor(arrow, {1, 0}, {1, 1}, {-Style::touchTarget, 0}, {0, 0});
    auto* image = arrow->addComponent<engine::Image>();
    image->sprite = social::glyphSprite(homeworkIcons::arrowOpen);
    image->color = Style::colour(&ColourDataDefs::appBlue);
    image->preserveAspect = true;
    // No handler is bound here, so the code that uses the header has to bind the arrow itself.
    arrow->addComponent<engine::Button>()->targetGraphic = image;
    header->setActive(true);
    return header;
}

engine::GameObject* buildSubHeader() {
    engine::GameObject* sub = root("TaskSubHeader", 72);
    engine::Text* text = Style::makeLabel("Text", sub->transform(), "", Style::bodySize, social::bodyColour(), false,
                                          engine::TextAnchor::MiddleLeft);
    social::anchor(text->gameObject(), {0, 0}, {1, 1}, {Style::margin, 0}, {-Style::margin, 0});
    sub->setActive(true);
    return sub;
}

// Builds a task row; the two registered kinds differ only in name and disc colour. The item's
// type, index and ids keep their defaults, so whoever uses the row fills them in first and calls
// setIcon afterwards, since that method reads the type.
engine::GameObject* buildOption(const std::string& name, engine::Color accent) {
    engine::GameObject* row = root(name, kRowHeight);
    auto* panel = row->addComponent<engine::Image>();
    panel->sprite = Style::roundedSprite();
    panel->type = engine::ImageType::Sliced;
    panel->color = Style::colour(&ColourDataDefs::fullWhite);
    auto* button = row->addComponent<engine::Button>();
    button->targetGraphic = panel;
    auto* item = row->addComponent<HomeworkOptionItemComponent>();
    // Each row carries the full set of sprites because setIcon and setStatusIcon choose among
    // these fields.
    item->assessmentIcon = social::glyphSprite(homeworkIcons::assessment);
    item->taskLessonIcon = social::glyphSprite(homeworkIcons::lesson);
    item->taskGameIcon = social::glyphSprite(homeworkIcons::game);
    item->taskCustomLessonIcon = social::glyphSprite(homeworkIcons::customLesson);
    item->taskIncompleteIcon = social::glyphSprite(homeworkIcons::incomplete);
    item->taskOverdueIcon = social::glyphSprite(homeworkIcons::overdue);

    engine::GameObject* iconArea = social::makeRect("TaskIconBG", row->transform());
    Style::place(iconArea->rectTransform(), {0, 0.5f}, {Style::margin + 48, 0}, {96, 96});
    auto* disc = iconArea->addComponent<engine::Image>();
    disc->sprite = Style::circleSprite();
    disc->color = accent;
    engine::Image* icon = social::makeImage("TaskIcon", iconArea->transform(), item->assessmentIcon,
                                            Style::colour(&ColourDataDefs::fullWhite));
    Style::stretch(icon->rectTransform(), 20);
    // The image shows the assessment sprite until setIcon finds a match for the type.
    item->taskIcon = icon;

    // Text starts to the right of the disc: the margin, the disc's 96 units, then a gap and 8
    // more.
    const float left = Style::margin + 96 + Style::gap + 8;
    engine::Text* title = Style::makeLabel("Title", row->transform(), "", Style::bodySize, social::headingColour(), true,
                                           engine::TextAnchor::LowerLeft);
    // The row's 160 units split at 0.52: the title has the upper 76.8 less a gap, the description
    // the lower 83.2.
    social::anchor(title->gameObject(), {0, 0.52f}, {0.62f, 1}, {left, 0}, {0, -Style::gap});
    engine::Text* description = Style::makeLabel("Description", row->transform(), "", Style::captionSize,
                                                 social::bodyColour(), false, engine::TextAnchor::UpperLeft);
    social::anchor(description->gameObject(), {0, 0}, {0.64f, 0.52f}, {left, 6}, {0, 0});

    engine::Text* status = Style::makeLabel("Status", row->transform(), "", Style::captionSize,
                                            Style::colour(&ColourDataDefs::appOrange), true, engine::TextAnchor::MiddleRight);
    social::anchor(status->gameObject(), {0.62f, 0.5f}, {1, 0.9f}, {0, 0}, {-Style::margin - 44, 0});
    engine::Text* due = Style::makeLabel("Due", status->transform(), "", Style::captionSize, social::bodyColour(), false,
                                         engine::TextAnchor::UpperRight);
    // The due date is a child of the status text, and negative anchors hang it below. Status spans
    // 0.5 to 0.9 of 160, so it is 64 tall with its bottom at 80; the due date then runs from 80 -
    // 1.2 * 64 = 3.2 up to 80 - 0.1 * 64 = 73.6, inside the row.
    social::anchor(due->gameObject(), {0, -1.2f}, {1, -0.1f}, {0, 0}, {0, 0});
    engine::Image* statusIcon = social::makeImage("StatusIcon", row->transform(), item->taskIncompleteIcon,
                                                  Style::colour(&ColourDataDefs::appOrange));
    // The height 0.7 is halfway between the status text's 0.5 and 0.9, which lines the two up. The
    // icon reaches 18 + 20 = 38 units in from the margin and the text stops at 44, which leaves 6
    // between them.
    Style::place(statusIcon->rectTransform(), {1, 0.7f}, {-Style::margin - 18, 0}, {40, 40});
    item->statusIcon = statusIcon;

    engine::Ref<HomeworkOptionItemComponent> ref(item);
    button->onClick.bind([ref] {
        if (ref) ref->onClick();
    });
    row->setActive(true);
    return row;
}

engine::GameObject* buildUpdateWarning() {
    engine::GameObject* warning = root("AssessmentUpdateWarning", 140);
    auto* panel = warning->addComponent<engine::Image>();
    panel->sprite = Style::roundedSprite();
    panel->type = engine::ImageType::Sliced;
    panel->color = Style::colour(&ColourDataDefs::appAccentOrange);
    engine::Text* text = Style::makeLabel("Text", warning->transform(), "", Style::captionSize,
                                          Style::colour(&ColourDataDefs::fullWhite), true);
    Style::stretch(text->rectTransform(), Style::gap);
    warning->setActive(true);
    return warning;
}

}  // namespace

void registerHomeworkTemplates() {
    engine::Templates::registerTemplate("Templates/Homework/TaskHeader", &buildHeader);
    engine::Templates::registerTemplate("Templates/Homework/TaskSubHeader", &buildSubHeader);
    // The lambda supplies the name and colour, as the registered builders take no arguments. The
    // colour is looked up when a row is built, not at registration.
    engine::Templates::registerTemplate("Templates/Homework/HomeworkOption", [] {
        return buildOption("HomeworkOption", Style::colour(&ColourDataDefs::appBlue));
    });
    engine::Templates::registerTemplate("Templates/Homework/CustomLessonOption", [] {
        return buildOption("CustomLessonOption", Style::colour(&ColourDataDefs::grammarLessonPurple));
    });
    engine::Templates::registerTemplate("Templates/Homework/AssessmentUpdateWarning", &buildUpdateWarning);
}
