/*
 * Looks up app texts by id and turns discipline ids into names for display.
 */
#include "app/flows/assessment/AssessmentText.h"

#include <cctype>

#include "app/data/DataDefsManager.h"

std::string AssessmentText::get(const std::string& id) {
    const auto& table = DataDefsManager::instance().stringDefs;
    return table ? table->get(id) : "";
}

std::string AssessmentText::displayName(const std::string& disciplineID) {
    if (disciplineID.empty()) return disciplineID;
    std::string shown = disciplineID.substr(0, 1);
    for (size_t i = 1; i < disciplineID.size(); ++i) {
        // tolower accepts only values that fit an unsigned char, so a negative char is converted
        // first.
        shown += static_cast<char>(std::tolower(static_cast<unsigned char>(disciplineID[i])));
    }
    return shown;
}
