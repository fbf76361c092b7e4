#pragma once
// Picks a picture file from the device: the desktop's file chooser through the XDG desktop portal.
// The answer comes on the main thread in a later frame. Files dropped on the window arrive through
// Input::droppedFiles().

#include <functional>
#include <optional>
#include <string>

namespace engine::platform {

struct PhotoPick {
    enum class Status { Chosen, Cancelled, Unavailable, Failed };
    Status status = Status::Failed;
    std::string path;   // set when chosen
    std::string error;  // why, otherwise
};

class PhotoPicker {
public:
    using Callback = std::function<void(const PhotoPick& pick)>;

    static void pickPicture(const std::string& title, Callback callback);

    // Tests stand in for the portal; an empty function restores it.
    using Chooser = std::function<void(const std::string& title, Callback callback)>;
    static void setChooserForTests(Chooser chooser);
};

}  // namespace engine::platform
