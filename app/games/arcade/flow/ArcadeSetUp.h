#pragma once
// The set-up steps that every arcade game's Initialise takes, in the order the games call them:
// tuning, words, the help panel, the word's picture and the picture of the game's 3D scene; and
// the matching undo at Exit.

#include <cstdint>
#include <string>

#include "app/games/engine/GameData.h"
#include "app/games/engine/GameEngine.h"

namespace ArcadeSetUp {

// The tuning asset (a missing key keeps its default), shown help text included.
GameData loadTuning(const std::string& path);
// `count` words that pass the length tests in both languages, shuffled.
WordList requestWords(int32_t count, int32_t length, int32_t width);
// "DescriptionPanel"/"Text" shows the help text of `textID` and follows the source switch;
// "Text (1)" shows `word` unless it is empty.
void bindHelpPanel(const std::string& textID, const std::string& word = "");
void releaseHelpPanel();
// The word's picture on the screen's panel, or "Icon" hidden (see GameSceneTools).
void showIcon(const std::string& screenName, const std::string& iconURL);
// The camera tagged "3DGameCamera" draws into a texture as large as the engine's content area,
// shown by the raw image of `screenName`.
void render(const std::string& screenName);

// The longest space-separated part of a word (of equally long parts the last).
std::string longestPart(const std::string& word);

// The game music back to full volume at a round's end.
void restoreMusicVolume();

// Sets the 3D gravity that a game needs at its start: games share one physics world setting.
void setGravity3D(float y);

}  // namespace ArcadeSetUp
