#pragma once
// Builders of the lesson's screens and templates: the tip card, the flash-card screen, the results
// screen, the graduation report and the motivation pop-up, laid out with the app's look.

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class LessonVideoPreviewComponent;

inline constexpr const char* lessonTipTemplate = "Templates/LearningJourney/Lessons/LessonTip";
// The tips screen's grammar video: a panel with a continue button, and the still with its player.
inline constexpr const char* lessonTipVideoContainerTemplate = "Templates/LearningJourney/Lessons/GrammarPanelContainer";
inline constexpr const char* lessonTipVideoPlayerTemplate = "Templates/LearningJourney/Lessons/GrammarVideoPlayer";

// A video's still over `holder`: a black frame, the still, its hidden player and a play button that
// calls the preview's play callback.
LessonVideoPreviewComponent* buildVideoPreview(engine::Transform* holder);
// A tip card (front and reverse face, continue on the reverse) stretched over `parent`.
engine::GameObject* buildLessonTipCard(const std::string& name, engine::Transform* parent);
// The flash-card screen with its grammar tip card.
engine::GameObject* buildFlashCardScreen(engine::Transform* screen);
// The report card of a finished lesson.
engine::GameObject* buildResultsScreen(engine::Transform* screen);

// The graduation report card over `parent`, hidden until the lesson shows it.
engine::GameObject* buildGraduationReport(engine::Transform* parent);

void registerLessonTemplates();
