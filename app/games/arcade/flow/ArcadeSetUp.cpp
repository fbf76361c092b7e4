/*
 * Gathers the steps that connect a game to the engine around it: tuning, words, help panel, camera
 * picture, music and gravity. The functions keep no state of their own; they look up the engine
 * and scene objects by name or tag on each call. Where such a lookup is checked and finds nothing,
 * the step is left out and the game goes on.
 */
#include "app/games/arcade/flow/ArcadeSetUp.h"

#include <algorithm>

#include "app/framework/Shuffle.h"
#include "app/games/engine/GameSceneTools.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene3d/Camera.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ArcadeSetUp {

GameData loadTuning(const std::string& path) {
    GameData data = GameData::load(path);
    if (GameEngine* engine = GameEngine::Instance()) {
        engine->updateHelpText(data.gameText, static_cast<float>(data.text_pos_min), static_cast<float>(data.text_pos_max));
    }
    return data;
}

WordList requestWords(int32_t count, int32_t length, int32_t width) {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return {};
    WordList words = engine->getWordsForGame(false, count, length, width, {}, 0);
    // Callers may use the entries without a null check, but must check the size, since fewer than
    // count can remain.
    std::erase(words, nullptr);
    return Shuffle::random(words);
}

void bindHelpPanel(const std::string& textID, const std::string& word) {
    GameSceneTools::bindSourceText(GameSceneTools::descriptionText(), textID, GameSceneTools::gameTextEvents());
    // An empty word leaves the second label's text as it was.
    if (word.empty()) return;
    if (engine::Text* label = GameSceneTools::descriptionText("Text (1)")) label->setText(word);
}

void releaseHelpPanel() { GameSceneTools::releaseSourceText(GameSceneTools::descriptionText()); }

void showIcon(const std::string& screenName, const std::string& iconURL) {
    GameSceneTools::showDescriptionIcon(screenName, iconURL);
}

void render(const std::string& screenName) {
    GameEngine* engine = GameEngine::Instance();
    engine::GameObject* content = engine ? engine->ui_content.get() : nullptr;
    engine::GameObject* cameraObject = engine::GameObject::findWithTag("3DGameCamera");
    auto* camera = cameraObject ? cameraObject->getComponent<engine::Camera>() : nullptr;
    engine::GameObject* screen = engine::GameObject::find(screenName);
    auto* view = screen ? screen->getComponentInChildren<engine::RawImage>(true) : nullptr;
    // Everything is looked up before anything is changed, so a missing piece leaves camera and
    // image as they were.
    if (!content || !camera || !view) return;
    const engine::Rect area = content->rectTransform()->rect();
    // A texture needs at least one pixel a side, even before the first layout.
    auto texture = std::make_shared<engine::RenderTexture>(std::max(1, static_cast<int32_t>(area.width)),
                                                           std::max(1, static_cast<int32_t>(area.height)), 16);
    // Camera and image must share this one texture: the first draws into it and the second shows
    // it.
    camera->targetTexture = texture;
    view->texture = texture;
}

std::string longestPart(const std::string& word) {
    std::string longest;
    size_t from = 0;
    // The limit includes size() so that an empty word or a trailing space still yields its empty
    // last part. For "AB CD" from goes 0, 3, 6 and stops.
    while (from <= word.size()) {
        const size_t end = std::min(word.find(' ', from), word.size());
        const std::string part = word.substr(from, end - from);
        // Lengths are in UTF-16 units, not bytes, so a Cyrillic letter counts as one. On a tie the
        // later part wins: "AB CD" gives "CD".
        if (engine::text::Utf16::length(part) >= engine::text::Utf16::length(longest)) longest = part;
        from = end + 1;
    }
    return longest;
}

void restoreMusicVolume() {
    engine::GameObject* engineObject = engine::GameObject::find("Engine");
    if (!engineObject) return;
    for (auto* source : engineObject->getComponentsInChildren<engine::AudioSource>(true)) {
        // A source may have no clip, so that is tested before its name.
        if (source->clip() && source->clip()->name() == "GameBG1") source->setVolume(1);
    }
}

// Replaces the whole vector, so any sideways gravity is cleared as well.
void setGravity3D(float y) { engine::Physics::setGravity({0, y, 0}); }

}  // namespace ArcadeSetUp
