#pragma once

// "Templates/Streaks/StreakPanel" (the month calendar) and "Templates/Streaks/StreakOverview" (the week strip).
void registerStreakTemplates();
