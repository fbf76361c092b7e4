#pragma once
// Small layout widgets: the prompt bubble that shows its text a second after it opens, the pull-down
// area with a random line and two different character faces, the task banner with its coloured bar,
// the image that is masked only in desktop mode, and the button part that turns itself over.

#include <string>
#include <vector>

#include "app/framework/BaseBehaviour.h"
#include "app/ui/TextComponent.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PromptBubbleComponent : public engine::Component {
public:
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Image> image;

    // Starts over: the text shows one second after the last call.
    void showPrompt();
    void hidePrompt();

private:
    engine::Step revealAfterASecond();
};

class PullDownAreaComponent : public engine::Component {
public:
    engine::Ref<TextComponent> pullDownText;
    engine::Ref<engine::Image> firstFace;
    engine::Ref<engine::Image> secondFace;
    std::vector<std::string> faces{"IconFace1", "IconFace2", "IconFace3", "IconFace4",
                                   "IconFace5", "IconFace6", "IconFace7", "IconFace8"};
    std::vector<std::string> current_faces;

    void Start() override;
    void randomiseFaces();
    // A face not handed out yet; "" once every face has been.
    std::string _getRandomFace();
};

class BannerTaskType : public engine::Component {
public:
    engine::Ref<engine::Text> _taskHeader;
    engine::Ref<engine::Text> _taskBody;
    engine::Color _lessonColour;
    engine::Color _asessmentColour;
    engine::Ref<engine::GameObject> _bannerBar;
    std::string _taskLessonType = "Lesson Challenege";
    std::string _taskAssessmentType = "Assessment Challenege";

    void Start() override;
    void SetTaskLessonType(const std::string& lessonType) { _taskLessonType = lessonType; }
    void SetTaskAssessmentType(const std::string& assessmentType) { _taskAssessmentType = assessmentType; }
    engine::Text* GetTaskHeaderObjct() const { return _taskHeader.get(); }
    engine::Text* GetTaskBodyObjct() const { return _taskBody.get(); }
    void SetBannerAttributes(const std::string& title, const std::string& body);
    void _SetHeaderTitle(const std::string& title);
    void _SetBodyText(const std::string& body);
    void _SetHeaderColour();
};

class MaskableImageController : public engine::Component {
public:
    // The "Block" objects last switched off.
    std::vector<engine::Ref<engine::GameObject>> objcts;

    // Masking is a desktop-mode matter; a mobile build leaves the image unmasked.
    void Awake() override {}
    void TurnOffBlockImages();
    void ResetChanges();
};

class FlipComponent : public engine::Component {
public:
    float zRot = 180;
    void onRotate();
};
