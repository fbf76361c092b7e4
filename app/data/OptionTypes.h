#pragma once
// What a challenge's answer options show. The challenge base (`BaseLessonChallengeComponent`) takes
// this enumeration as its `OptionTypes`; it lives here so that the tables need no challenge code.

#include "app/framework/EnumNames.h"

enum class OptionTypes { SOURCE = 0, TARGET = 1, ICON = 2 };
TOVIK_ENUM_NAMES(OptionTypes, SOURCE, TARGET, ICON)
