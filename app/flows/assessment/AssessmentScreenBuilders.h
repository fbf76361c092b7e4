#pragma once
// The builders of the assessment's screens and of its discipline tile template.

#include <string>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class AssessmentLoadingComponent;
class AssessmentResultsComponent;
class DownloadZoneComponent;
class InChallengeComponent;
class PostDisciplineComponent;
class TestZoneComponent;

namespace assessment_screens {

inline const std::string disciplineOptionTemplate = "Templates/Assessment/AssessmentDisciplineOption";

void registerAssessmentTemplates();
InChallengeComponent* buildQuestionScreen(engine::RectTransform* screen);
AssessmentLoadingComponent* buildLoadingScreen(engine::RectTransform* screen);
AssessmentResultsComponent* buildResultsScreen(engine::RectTransform* screen);
TestZoneComponent* buildPracticeScreen(engine::RectTransform* screen);
PostDisciplineComponent* buildDisciplineEndScreen(engine::RectTransform* screen);
// The home screen; its middle, container and bottom panels are the named children "MiddlePanel",
// "MiddlePanel/ContainerPanel" and "MiddlePanel/ContainerPanel/BottomPanel".
DownloadZoneComponent* buildHomeScreen(engine::RectTransform* screen);

}  // namespace assessment_screens
