#pragma once
// The learner's selected journey language as the start-up flows read it; empty records when the
// profile holds none.

#include <memory>

#include "app/data/UserDataManager.h"

inline std::shared_ptr<UserLearningJourneyLanguageDataModel> selectedJourneyLanguage() {
    const auto& data = UserDataManager::instance().userData();
    if (data && data->userProfile && data->userProfile->selectedLanguage &&
        data->userProfile->selectedLanguage->learningJourneyLanguage) {
        return data->userProfile->selectedLanguage->learningJourneyLanguage;
    }
    return std::make_shared<UserLearningJourneyLanguageDataModel>();
}

inline std::optional<std::string> storedProfileUserID() {
    const auto& data = UserDataManager::instance().userData();
    if (!data || !data->userProfile) return std::nullopt;
    return data->userProfile->userID;
}
