/*
 * Registers a builder for the homework scene, which creates the whole screen in code: header,
 * pending badge, task list and sign-out footer on one canvas. HomeworkSceneComponent answers the
 * header's buttons, while UserAssignmentComponent is given the list, the badge, the state colours
 * and the arrow sprites. Both components sit on the canvas, so they live as long as it does.
 */
#include "app/flows/social/HomeworkScene.h"

#include "app/data/DataDefsManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/social/HomeworkSceneComponent.h"
#include "app/flows/social/HomeworkTemplates.h"
#include "app/flows/social/SignOutButton.h"
#include "app/flows/social/SocialLayout.h"
#include "app/flows/social/SocialText.h"
#include "app/flows/social/SocialWidgets.h"
#include "app/flows/social/UserAssignmentComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

void buildHomeworkScene() {
    engine::GameObject* canvas = social::makeSceneCanvas();
    Style::makeBackdrop("Background", canvas->transform(), Style::colour(&ColourDataDefs::appBGWhite));
    engine::GameObject::create("UserDownload")->addComponent<UserDownloadComponent>();

    auto* scene = canvas->addComponent<HomeworkSceneComponent>();
    engine::Ref<HomeworkSceneComponent> sceneRef(scene);

    social::Header header = social::makeHeader(canvas->transform(), social::text("FooterHomeworkButton"));
    header.back->onClick.bind([sceneRef] {
        if (sceneRef) sceneRef->onBack();
    });
    header.translate->onClick.bind([sceneRef] {
        if (sceneRef) sceneRef->onSourceTranslate();
    });
    // The pending-task badge beside the title.
    engine::GameObject* badge = social::makeRect("Counter", header.root->transform());
    // The 24 is half the badge's width of 48: its centre is moved in by that much more, so its
    // right edge stops one touch target and one margin short of the header's edge.
    Style::place(badge->rectTransform(), {1, 0.5f}, {-Style::touchTarget - Style::margin - 24, 0}, {48, 48});
    auto* disc = badge->addComponent<engine::Image>();
    disc->sprite = Style::circleSprite();
    disc->color = Style::colour(&ColourDataDefs::appOrange);
    Style::makeLabel("Count", badge->transform(), "0", Style::captionSize, Style::colour(&ColourDataDefs::fullWhite), true);
    // Hidden at first, so the placeholder 0 is not seen.
    badge->setActive(false);

    engine::GameObject* listArea = social::makeRect("List", canvas->transform());
    // The bottom inset is the footer's height plus one margin below it and one above, so the list
    // ends above the sign-out button. At the top, 140 units stay free for the header.
    social::anchor(listArea, {0, 0}, {1, 1}, {0, Style::touchTarget + 2 * Style::margin}, {0, -140});
    engine::GameObject* content = social::makeScrollList("ScrollView", listArea->transform());

    auto* list = canvas->addComponent<UserAssignmentComponent>();
    list->scroll = content;
    list->counter = badge;
    const ColourDataDefs& colours = DataDefsManager::instance().colourDefs;
    list->complete = colours.appGreenV2;
    list->pending = colours.appOrange;
    list->incomplete = colours.appRed;
    list->dropdownOpen = social::glyphSprite(homeworkIcons::arrowOpen);
    list->dropdownCollapsed = social::glyphSprite(homeworkIcons::arrowCollapsed);

    engine::GameObject* footer = social::makeRect("Footer", canvas->transform());
    social::anchor(footer, {0, 0}, {1, 0}, {Style::margin, Style::margin}, {-Style::margin, Style::margin + Style::touchTarget});
    SignOutButton* signOut = social::makeSignOutButton(footer->transform(), canvas->transform());
    Style::stretch(signOut->rectTransform());
    // onSourceTranslate passes a language change on to this button, and skips it while the field
    // is empty.
    scene->signOutButton = signOut;
}

}  // namespace

// Nothing is built here; the builder is only stored under the name that loadScene uses.
void registerHomeworkScene() { engine::SceneManager::registerScene("Scene_Homework", &buildHomeworkScene); }
