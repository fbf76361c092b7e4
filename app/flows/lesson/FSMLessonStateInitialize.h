#pragma once
// Reads the selected lesson from the content store, filters its challenge list and dresses the
// side panel and the results screen's lesson picture.

#include <memory>

#include "app/flows/lesson/FSMLessonState.h"

namespace engine {
class Texture;
}

class FSMLessonStateInitialize : public FSMLessonState {
public:
    using FSMLessonState::FSMLessonState;
    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override {}

private:
    void _validateChallenges();
    void _removeNonWindowsChallenges();
    void _removeOnlineOnlyChallenges();
    void _setSidePanelText();
    void _setIcon();
    void _setSidePhoto();
    void _setSideTexture(std::shared_ptr<engine::Texture> texture);
    void _setPhoto();
    void _setTexture(std::shared_ptr<engine::Texture> texture);
};
