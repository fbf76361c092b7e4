/*
 * Places template copies that play one sound and then clear themselves away: play checks the
 * learner's effects setting before it makes a copy, and the copy's Start plays the clip and
 * schedules the removal.
 */
#include "app/games/arcade/letters/DestroyAudio.h"

#include "app/data/UserDataManager.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

void DestroyAudio::Start() {
    auto* source = gameObject()->getComponent<engine::AudioSource>();
    // Without a source or clip the length counts as 0, so the object still goes after 1 s.
    const double length = source && source->clip() ? source->clip()->length() : 0;
    if (source && source->clip()) source->play();
    // The delayed call holds a Ref, so an object that is already gone by then is skipped.
    engine::Ref<engine::GameObject> self(gameObject());
    invoke("Remove", length + 1, [self] {
        if (engine::GameObject* object = self.get()) engine::destroy(object);
    });
}

void DestroyAudio::play(const std::string& path) {
    if (!UserDataManager::instance().canPlaySFX()) return;
    // The sound belongs to the game's 3D screen, which the engine removes with the game.
    engine::GameObject* scene = engine::GameObject::findWithTag("3DGame");
    GameSceneTools::instantiate(path, scene ? scene->transform() : nullptr);
}

void DestroyAudio::play(const std::string& path, engine::Transform* parent) {
    if (UserDataManager::instance().canPlaySFX()) GameSceneTools::instantiate(path, parent);
}
