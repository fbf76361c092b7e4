#pragma once
// A tap on a tile of the tile challenges (letters of the spelling family, words of sentences).

#include <string>
#include <utility>

#include "app/framework/EventDataBase.h"
#include "engine/core/GameObject.h"

class SentenceChallengeSelectAnswerEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("SentenceChallengeSelectAnswerEvent")
    SentenceChallengeSelectAnswerEvent() : EventDataBase(false) {}
    SentenceChallengeSelectAnswerEvent(std::string answerWordID, engine::GameObject* answerObject, bool forcePosition,
                                       bool setStartPosition)
        : EventDataBase(false),
          answerWordID(std::move(answerWordID)),
          answerObject(answerObject),
          forcePosition(forcePosition),
          setStartPosition(setStartPosition) {}

    // The tapped tile's text.
    std::string answerWordID;
    engine::Ref<engine::GameObject> answerObject;
    // Place the tile in the slot of its own letter, locked, instead of the next free slot.
    bool forcePosition = false;
    // Set by a pre-placement only; no receiver acts on it.
    bool setStartPosition = false;
};
