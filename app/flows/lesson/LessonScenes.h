#pragma once

// Registers "Scene_Lesson" and the lesson's templates.
void registerLessonScenes();
