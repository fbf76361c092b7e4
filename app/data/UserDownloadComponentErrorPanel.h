#pragma once
// The app-server client's error panel for scenes that bring none of their own: an overlay canvas
// with a hidden panel, the generic error texts and one OK button, wired into the component's
// `errorPanel` and `errorOK`.

namespace engine {
class GameObject;
}
class UserDownloadComponent;

engine::GameObject* buildUserDownloadErrorPanel(UserDownloadComponent& component);
