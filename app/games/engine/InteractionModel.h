#pragma once
// A word's identity on a scene object, written when a game draws the object and read back when
// the player chooses it.

#include <string>

#include "engine/core/Component.h"

class InteractionModel : public engine::Component {
public:
    void setModel(std::string wordID, std::string sourceWord, std::string targetWord) {
        id = std::move(wordID);
        source = std::move(sourceWord);
        target = std::move(targetWord);
    }

    std::string id = "";
    std::string target = "";
    std::string source = "";
};

// The same, carried by WordMatch's cards.
class WordInteractionModel : public engine::Component {
public:
    void setModel(std::string wordID, std::string sourceWord, std::string targetWord) {
        id = std::move(wordID);
        source = std::move(sourceWord);
        target = std::move(targetWord);
    }

    std::string id = "";
    std::string target = "";
    std::string source = "";
};
