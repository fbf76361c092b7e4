/*
 * Declares a tile that init sets up and that afterwards reports a tap through its callback, unless
 * it is completed or locked. The labels, marks and image are public references, and init skips
 * those left unset.
 */
#pragma once
// One discipline tile of the assessment's home screen: its name, its number and one of four marks
// (done, locked, started, not yet begun).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class FSMAssessmentController;

class AssessmentDisciplineOptionComponent : public engine::Component {
public:
    struct DisciplineIcon {
        std::string disciplineID;
        std::shared_ptr<engine::Sprite> icon;
        // Used instead of the icon for adult education institutions and for the secondary
        // interface.
        std::shared_ptr<engine::Sprite> photo;
    };
    using SelectCallback = std::function<void(const std::string& disciplineID)>;

    engine::Ref<engine::Text> displayText;
    engine::Ref<engine::Text> secondaryText;
    engine::Ref<engine::GameObject> beginIcon;
    engine::Ref<engine::GameObject> doneIcon;
    engine::Ref<engine::GameObject> lockedIcon;
    engine::Ref<engine::GameObject> resumeIcon;
    engine::Ref<engine::Image> icon;
    std::vector<DisciplineIcon> disciplineIcons;
    std::string disciplineID;
    std::string displayName;
    bool isStarted = false;
    bool isCompleted = false;
    bool isLocked = false;
    SelectCallback callback;

    void init(const std::string& id, const std::string& name, const std::string& secondary, bool started,
              bool completed, bool locked, SelectCallback onSelect, FSMAssessmentController* controller);
    std::string GetDispline() const { return disciplineID; }
    void onDisciplineSelect();

private:
    // Not owned. It is read at the tap, long after init, so it has to stay alive as long as the
    // tile can be tapped; null only skips the analytics report.
    FSMAssessmentController* _controller = nullptr;
};
