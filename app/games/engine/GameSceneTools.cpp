/*
 * Finds, copies and binds scene objects for the games. The functions keep no state and look up the
 * flow, the engine or the background anew at each call, so they follow a change of scene. Most
 * answer a missing object with null, which lets them be chained: text passes its root straight to
 * child, and releaseSourceText takes whatever a label reference yields. A label bound with
 * bindSourceText should be released before its screen goes away.
 */
#include "app/games/engine/GameSceneTools.h"

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/games/engine/FSMGameEngineComponent.h"
#include "app/games/engine/GameEngine.h"
#include "app/games/engine/GameIntroComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GameSceneTools {

engine::GameObject* instantiate(const std::string& path, engine::Transform* parent) {
    auto original = engine::Resources::load<engine::GameObject>(path);
    if (!original) {
        engine::Debug::logError("Missing template: " + path);
        return nullptr;
    }
    return engine::instantiate(original.get(), parent);
}

void stretch(engine::GameObject* object) {
    if (!object) return;
    // With the anchors in the parent's corners, a zero size delta makes the object as large as its
    // parent. An object without a rect transform only gets its scale reset.
    if (auto* rect = object->rectTransform()) {
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->anchoredPosition = {0, 0};
        rect->sizeDelta = {0, 0};
    }
    object->transform()->setLocalScale({1, 1, 1});
}

engine::GameObject* child(const engine::GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    engine::Transform* found = root->transform()->find(path);
    return found ? found->gameObject() : nullptr;
}

engine::Text* text(const engine::GameObject* root, const std::string& path) {
    engine::GameObject* found = child(root, path);
    return found ? found->getComponent<engine::Text>() : nullptr;
}

engine::Text* textIn(const engine::GameObject* object) {
    return object ? object->getComponentInChildren<engine::Text>(true) : nullptr;
}

std::shared_ptr<TovikLibs::Generic::EventsDispatcher> gameTextEvents() {
    // Without a flow there is no dispatcher; callers get null and their labels stay unbound.
    FSMGameEngineComponent* flow = FSMGameEngineComponent::find();
    if (!flow) return nullptr;
    return flow->controller().model().eventsDispatcher;
}

SourceTextConverter* bindSourceText(engine::Text* label, const std::string& id,
                                    const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& dispatcher,
                                    std::optional<std::vector<SourceReplaceModel>> replace) {
    if (!label) return nullptr;
    engine::GameObject* object = label->gameObject();
    auto* converter = object->getComponent<SourceTextConverter>();
    // A label bound before keeps its converter and takes the new id, so two converters never
    // compete for one label through this function.
    if (!converter) converter = object->addComponent<SourceTextConverter>();
    converter->id = id;
    converter->text = label;
    converter->sourceType = SourceTextConverter::Type::App;
    converter->replace = std::move(replace);
    std::string shown = DataDefsManager::instance().text(id);
    // The replacements were moved into the converter above, so both the test and the call go
    // through the converter; the parameter must not be read any more.
    if (converter->replace) shown = converter->onReplace(shown);
    label->setText(shown);
    // Without a dispatcher the label shows its text once and does not follow later switches. The
    // converter is returned all the same.
    if (dispatcher) converter->init(dispatcher);
    return converter;
}

void releaseSourceText(engine::Text* label) {
    if (!label) return;
    // A label that was never bound has no converter and is left as it is.
    if (auto* converter = label->gameObject()->getComponent<SourceTextConverter>()) converter->destroy();
}

engine::Image* backdropImage() {
    engine::GameObject* background = engine::GameObject::find("Background");
    // The child count is tested first because front() on an empty list is undefined.
    if (!background || background->transform()->childCount() == 0) return nullptr;
    return background->transform()->children().front()->gameObject()->getComponent<engine::Image>();
}

engine::Text* descriptionText(const std::string& childName) {
    GameEngine* engine = GameEngine::Instance();
    engine::GameObject* content = engine ? engine->ui_content.get() : nullptr;
    // Covers three cases at once: no engine, no content object, and content that holds no screen
    // yet.
    if (!content || content->transform()->childCount() == 0) return nullptr;
    engine::GameObject* screen = content->transform()->children().front()->gameObject();
    engine::Transform* panel = screen->transform()->find("DescriptionPanel");
    if (!panel) {
        // The panel may lie deeper than directly below the screen, so the whole subtree is
        // searched by name and the first match wins.
        for (engine::GameObject* object : screen->subtree()) {
            if (object->name == "DescriptionPanel") {
                panel = object->transform();
                break;
            }
        }
    }
    // childName is looked up from the panel and not from the screen, so a label of the same name
    // elsewhere on the screen is not taken.
    engine::Transform* label = panel ? panel->find(childName) : nullptr;
    return label ? label->gameObject()->getComponent<engine::Text>() : nullptr;
}

void showDescriptionIcon(const std::string& screenName, const std::string& iconURL) {
    engine::GameObject* screen = engine::GameObject::find(screenName);
    auto* panel = screen ? screen->getComponentInChildren<DescriptionPanelIconComponent>(true) : nullptr;
    const bool ownLanguage =
        LanguageDataManager::instance().sourceIsTarget(UserDataManager::instance().journeyLanguageID());
    if (ownLanguage) {
        // A screen without the panel component shows no picture; nothing else is changed.
        if (panel) panel->setIcon(iconURL);
        return;
    }
    // Only this screen's own picture: other objects of the scene are named "Icon" too.
    engine::GameObject* icon = panel ? panel->icon.get() : child(screen, "Icon");
    // A panel whose icon is not assigned gives null, and nothing is hidden then: the lookup by
    // name serves only screens without the panel component. The icon URL plays no part in this
    // branch.
    if (icon) icon->setActive(false);
}

}  // namespace GameSceneTools
