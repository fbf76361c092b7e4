/*
 * Builds the object trees that the arcade templates start from and returns each as a raw pointer
 * for the caller to finish. A screen is put together by GameScreenKit around one root, and a
 * picture is a child object with its own renderer. A one-shot sound is an ordinary sound with
 * DestroyAudio added on top.
 */
#include "app/games/arcade/flow/ArcadeTemplateKit.h"

#include "app/games/arcade/letters/DestroyAudio.h"
#include "app/games/engine/GameScreenKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/scene3d/SpriteRenderer.h"

namespace ArcadeTemplateKit {

engine::GameObject* screen(const std::string& name) {
    engine::GameObject* root = GameScreenKit::makeScreen(name);
    GameScreenKit::addSceneView(root, "SceneView");
    GameScreenKit::addTopBar(root);
    GameScreenKit::addDescriptionPanel(root);
    return root;
}

engine::GameObject* sprite(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> picture,
                           engine::Vector3 position, engine::Color colour, int32_t order) {
    engine::GameObject* object = engine::GameObject::create(name, parent);
    // The position is local to `parent`, so the picture keeps its place in the scene when the
    // parent moves.
    object->transform()->setLocalPosition(position);
    auto* renderer = object->addComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(picture);
    renderer->color = colour;
    renderer->sortingOrder = order;
    return object;
}

engine::GameObject* sound(const std::string& name, const std::string& clip) {
    engine::GameObject* object = engine::GameObject::create(name);
    auto* source = object->addComponent<engine::AudioSource>();
    source->setClip(engine::Resources::load<engine::AudioClip>(clip));
    source->playOnAwake = true;
    return object;
}

engine::GameObject* oneShotSound(const std::string& name, const std::string& clip) {
    engine::GameObject* object = sound(name, clip);
    // DestroyAudio looks for the AudioSource on its own object and takes its delay from that
    // source's clip, so both components belong on the same object.
    object->addComponent<DestroyAudio>();
    return object;
}

}  // namespace ArcadeTemplateKit
