#pragma once
// The spelled word of the letter games' description panel: one label per character in the row
// "DescLetterGroup", the missing letter shown as "_" until the learner finds it.

#include <string>

namespace engine {
class GameObject;
}

namespace DescLetters {

// Adds the row "DescLetterGroup" over the word line of a screen's description panel.
engine::GameObject* addGroup(engine::GameObject* descriptionPanel);
// The row "DescLetterGroup" of the game's screen, or none.
engine::GameObject* group();
// Builds the template of one letter label (a text with a `DescLetter`).
engine::GameObject* buildLetter(const std::string& name);
// One copy of the template at `letterTemplate` per character of `word`, in order, in the screen's
// "DescLetterGroup"; the copy that shows "_" keeps `missing`.
void show(const std::string& letterTemplate, const std::string& word, const std::string& missing);
// Every "_" of the row shows its missing letter; false when none was left to fill.
bool fill();

}  // namespace DescLetters
