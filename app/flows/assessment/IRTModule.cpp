/*
 * Estimates ability per discipline from right and wrong answers and picks how hard the next item
 * should be. The calls alternate: getResponseItem gives out a target and adds its information to
 * the trait, then onItemResponse moves the level and the target according to the answer. The
 * standard error falls as information adds up, and the completion checks compare it with the goal
 * in the start values. The state sits in the shared IRTTrait objects.
 */
#include "app/flows/assessment/IRTModule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

std::string twoPlaces(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

double logistic(double x) { return std::exp(x) / (std::exp(x) + 1); }

}  // namespace

// model is declared first, so it is initialised before the members that copy from it; start has
// been moved from by then.
IRTTrait::IRTTrait(IRTModel start)
    : model(std::move(start)),
      id(model.id),
      currentTraitLevel(model.trait),
      difficulty(model.trait),
      selectedDifficulty(model.trait),
      difficultyChangeFactor(model.difficultyChangeFactor),
      numIncorrect(model.numIncorrect),
      reducerCount(model.reducerCount),
      totalInfo(model.totalInfo) {}

// Neither value is clamped here, and selectedDifficulty keeps its old value until the next
// getResponseItem.
void IRTTrait::setTraitLevel(double traitLevel, double newDifficulty) {
    currentTraitLevel = traitLevel;
    difficulty = newDifficulty;
}

std::string IRTTrait::ToString() const {
    return "IRT " + id + "\n\nθ: " + twoPlaces(currentTraitLevel) + "\nb: " + twoPlaces(difficulty) +
           "\nP: " + twoPlaces(probability) + "\ni: " + twoPlaces(info) + "\nSE: " + twoPlaces(standardError) +
           "\nq:" + twoPlaces(selectedDifficulty);
}

void IRTModule::init(const std::vector<IRTModel>& models, double baseFactor) {
    baseDifficultyChangeFactor = baseFactor;
    for (const auto& model : models) irt.push_back(std::make_shared<IRTTrait>(model));
}

std::shared_ptr<IRTTrait> IRTModule::get(const std::string& id) const {
    for (const auto& trait : irt) {
        if (trait->id == id) return trait;
    }
    return nullptr;
}

// Not a plain read: each call adds information, so call it once per item. At level 0 and
// difficulty 0, p is 0.5 and info 0.25; from a total of 0 the standard error becomes sqrt(1 /
// 0.25) = 2, and four such calls bring it to 1.
double IRTModule::getResponseItem(const std::string& id) {
    auto trait = get(id);
    if (!trait) throw std::invalid_argument("No ability estimate for discipline " + id);
    trait->distance = trait->currentTraitLevel - trait->difficulty;
    const double p = logistic(trait->distance);
    trait->probability = trait->p = p;
    trait->q = 1 - p;
    trait->info = p * trait->q;
    trait->totalInfo += trait->info;
    trait->standardError = std::sqrt(1 / trait->totalInfo);
    trait->selectedDifficulty = trait->difficulty;
    return trait->selectedDifficulty;
}

void IRTModule::onItemResponse(const IRTEvent& event) {
    auto trait = get(event.id);
    if (!trait) return;
    const bool restoring = event.isRestoringState;
    const double b = trait->selectedDifficulty;
    double factor = trait->difficultyChangeFactor;
    // Recomputes the step from the count instead of shrinking the old factor: with base 0.94, a
    // count of 1 gives 0.94 and 2 gives 0.8836. A replay uses the count as it stands.
    auto reduce = [&] {
        if (!restoring) ++trait->reducerCount;
        factor = std::pow(baseDifficultyChangeFactor, trait->reducerCount);
    };
    double level = 0;
    double next = 0;
    if (event.isCorrect) {
        if (trait->numIncorrect > 1 && trait->lastAnswerCorrect) reduce();
        // A right answer puts the level at the item's difficulty and the target above it: b = 0
        // and factor 1 give level 0 and target 0.5. A wrong one would put both at -0.5.
        level = b;
        next = b + factor * levelIncrease;
        trait->lastAnswerCorrect = true;
    } else {
        if (trait->numIncorrect > 1 && !trait->lastAnswerCorrect) reduce();
        next = b - factor * levelDecrease;
        level = next;
        if (!restoring) ++trait->numIncorrect;
        trait->lastAnswerCorrect = false;
    }
    // Left unclamped; getResponseItem later replaces it with the clamped difficulty.
    trait->selectedDifficulty = next;
    trait->difficultyChangeFactor = factor;
    trait->currentTraitLevel = clamp(level);
    trait->difficulty = clamp(next);
}

// Peaks at 0.25 when both difficulties are equal and falls off evenly on either side.
double IRTModule::getInformationForItem(const std::string& /*id*/, double selectedDifficulty, double difficulty) {
    const double p = logistic(selectedDifficulty - difficulty);
    return p * (1 - p);
}

bool IRTModule::isStandardErrorReached(const std::string& id) const {
    auto trait = get(id);
    return trait && trait->standardError <= trait->model.standardError;
}

// An unknown id counts as complete here, whereas isStandardErrorReached returns false for it.
bool IRTModule::isComplete(const std::string& id) const {
    for (const auto& trait : irt) {
        if (trait->id == id && trait->standardError > trait->model.standardError) return false;
    }
    return true;
}

// Reads the flag that setTraitComplete sets, whatever the standard error is.
bool IRTModule::isTraitComplete(const std::string& id) const {
    auto trait = get(id);
    return trait && trait->isComplete;
}

void IRTModule::setTraitComplete(const std::string& id) {
    for (auto& trait : irt) {
        if (trait->id == id) trait->isComplete = true;
    }
}

std::string IRTModule::display() const {
    std::string text;
    for (const auto& trait : irt) text += trait->id + " => " + twoPlaces(trait->standardError) + "\n";
    return text;
}

std::string IRTModule::displayResult() const {
    std::string text;
    for (const auto& trait : irt) text += trait->id + " => " + twoPlaces(trait->currentTraitLevel) + "\n";
    return text;
}

double IRTModule::clamp(double value) const { return std::clamp(value, minDiff, maxDiff); }
