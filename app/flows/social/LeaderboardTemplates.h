#pragma once

// The leaderboard rows under "Templates/Leaderboard/": the panel's three row kinds and the ranked lists' entries.
void registerLeaderboardTemplates();
