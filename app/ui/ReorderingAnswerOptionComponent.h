#pragma once
// The answer option of the reordering challenge. The kit knows it only so that the drag controller
// can strip it from the floating copy of a dragged option; the challenge gives it its behaviour.

#include "engine/core/Component.h"

class ReorderingAnswerOptionComponent : public engine::Component {};
