#pragma once
// One label of the spelled word; `letter` is set only on the label that shows "_" and holds the
// letter it stands for.

#include <string>

#include "engine/core/Component.h"

class DescLetter : public engine::Component {
public:
    std::string letter;
};
