#pragma once

// Registers "Scene_LearningJourney" and the journey's templates.
void registerJourneyScenes();
