#pragma once
// The per-discipline ability estimate: a one-parameter logistic (Rasch) item model with a shrinking
// staircase of targets. A discipline's estimate is done once its standard error reaches the target.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/framework/EventDataBase.h"

// The start values of one discipline's estimate.
struct IRTModel {
    IRTModel() = default;
    IRTModel(std::string id, double trait, double standardError, double difficultyChangeFactor, double totalInfo,
             int32_t reducerCount, int32_t numIncorrect)
        : id(std::move(id)),
          trait(trait),
          standardError(standardError),
          difficultyChangeFactor(difficultyChangeFactor),
          totalInfo(totalInfo),
          reducerCount(reducerCount),
          numIncorrect(numIncorrect) {}

    std::string id;
    double trait = 0;
    // The target standard error.
    double standardError = 0;
    double difficultyChangeFactor = 1;
    double totalInfo = 0;
    int32_t reducerCount = 0;
    int32_t numIncorrect = 0;
};

class IRTTrait {
public:
    explicit IRTTrait(IRTModel model);

    IRTModel model;
    std::string id;
    double currentTraitLevel = 0;
    double difficulty = 0;
    double selectedDifficulty = 0;
    // Not derived from the start information until the first target request.
    double standardError = 5;
    bool isComplete = false;
    double difficultyChangeFactor = 1;
    int32_t numIncorrect = 0;
    int32_t reducerCount = 0;
    bool lastAnswerCorrect = false;
    double info = 0;
    double distance = 0;
    double p = 0;
    double q = 0;
    double totalInfo = 0;
    double probability = 0;

    void setTraitLevel(double traitLevel, double newDifficulty);
    std::string ToString() const;
};

// One answer of an ability-estimated discipline, dispatched on "AssessmentEvents".
class IRTEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("IRTEvent")
    IRTEvent() : EventDataBase(false) {}
    explicit IRTEvent(bool isCorrect) : EventDataBase(false), isCorrect(isCorrect) {}

    std::string id;
    bool isCorrect = false;
    // Replays a saved answer: the estimate moves, the counts stay.
    bool isRestoringState = false;
};

class IRTModule {
public:
    double levelDecrease = 0.5;
    double levelIncrease = 0.5;
    double baseDifficultyChangeFactor = 0.94;
    double minDiff = -3;
    double maxDiff = 3;
    std::vector<std::shared_ptr<IRTTrait>> irt;

    void init(const std::vector<IRTModel>& models, double baseFactor);
    std::shared_ptr<IRTTrait> get(const std::string& id) const;
    // The next target difficulty; the trait must exist.
    double getResponseItem(const std::string& id);
    void onItemResponse(const IRTEvent& event);
    static double getInformationForItem(const std::string& id, double selectedDifficulty, double difficulty);
    bool isStandardErrorReached(const std::string& id) const;
    bool isComplete(const std::string& id) const;
    bool isTraitComplete(const std::string& id) const;
    void setTraitComplete(const std::string& id);
    std::string display() const;
    std::string displayResult() const;

private:
    double clamp(double value) const;
};
