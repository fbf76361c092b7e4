#pragma once
// Per challenge id: what its answer options show, its skill type, its screen template (relative to
// "Templates/LearningJourney/Lessons/Challenges/"), the assessment's help video and its prompt.

#include <string_view>

#include "app/data/OptionTypes.h"

struct LessonChallengeAttributes {
    std::string_view id;
    OptionTypes option = OptionTypes::TARGET;
    std::string_view skillType;
    std::string_view templateLocation;
    std::string_view helpVideo;
    // Text ids: the prompt, its untranslated form ("" when the prompt has none) and the title that
    // the source-text switch flips.
    std::string_view promptText;
    std::string_view promptTextUnlocalised;
    std::string_view promptTitle;
};

// The entry of a challenge id (exact match), or the defaults of an id without one: options TARGET,
// everything else "".
const LessonChallengeAttributes& lessonChallengeAttributes(std::string_view challengeID);
