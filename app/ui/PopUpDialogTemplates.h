#pragma once
// The pop-up dialog templates: "Templates/PopUps/NewStandardPopUpDialog" and "Templates/PopUpDialog"
// (one-button dialogs), and the layout of a two-button dialog for screens that build their own.

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
}

void registerPopUpDialogTemplates();

// A dimmed full-screen dialog: a "PopUpDialog" panel with "Header", "Body" and "OKButton".
engine::GameObject* buildStandardPopUpDialog(const std::string& name);
// The same with "CancelButton" beside "OKButton".
engine::GameObject* buildOptionPopUpDialog(const std::string& name);

// A copy of "Templates/PopUps/NewStandardPopUpDialog" over `canvas` with the two texts; its button
// destroys it, then calls `onClose`. None when the template or the canvas is missing.
engine::GameObject* showStandardPopUp(engine::Transform* canvas, const std::string& header, const std::string& body,
                                      std::function<void()> onClose = {});
