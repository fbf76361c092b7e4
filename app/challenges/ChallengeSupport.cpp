#include "app/challenges/ChallengeSupport.h"

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/ui/Style.h"

namespace ChallengeSupport {

std::string text(const std::string& textID) {
    const auto& table = DataDefsManager::instance().stringDefs;
    return table ? table->get(textID) : std::string{};
}

engine::Color themeBlue() {
    const auto& user = UserDataManager::instance();
    const bool adult = user.institutionIsAdultEducation() || user.isSecondaryUI();
    return Style::colour(adult ? &ColourDataDefs::appAdultBlue : &ColourDataDefs::appBlue);
}

bool adultTheme() { return UserDataManager::instance().institutionIsAdultEducation(); }

}  // namespace ChallengeSupport
