// The screen table's road to the streak calendar: a learner with a lesson behind her signs in, and
// the journey's week strip opens the month's calendar.

#include <nlohmann/json.hpp>

#include "app/data/models/UserDataModels.h"
#include "app/flows/social/StreakOverviewComponent.h"
#include "app/flows/social/StreaksComponent.h"
#include "engine/json/Json.h"
#include "server/Journeys.h"
#include "tests/app/flows/ScreenTable.h"

namespace screentable {
namespace {

TEST_P(ScreenTable, StreakCalendar) {
    // Her account, with the first food lesson done in her French journey.
    const std::string email = "streak." + learnerEmail();
    const auto learner = server->learners().create(email, "quorvia-pass", {{"firstName", "Ana"}});
    ASSERT_TRUE(learner.has_value());
    const std::string languageID = language() + "_FRE";
    UserJourneysDataModel journeys;
    auto journey = std::make_shared<UserJourneyDataModel>();
    journey->languageID = languageID;
    auto food = std::make_shared<UserCategoryDataModel>();
    food->categoryID = "FOOD";
    food->completedLessons.push_back(std::make_shared<UserLessonDataModel>("FOOD_1", true, 90));
    journey->categories.insertOrAssign("FOOD", food);
    journeys.journeys.insertOrAssign(languageID, journey);
    ASSERT_TRUE(quorvia::server::Journeys(server->database())
                    .replaceAll(learner->id, nlohmann::json::parse(engine::json::toJson(journeys)), 1700000000));

    ASSERT_NO_FATAL_FAILURE(chooseInterfaceLanguage());
    tap(login()->typePersonalText.get());
    tap(login()->methodExistingAccountText.get());
    typeInto(login()->loginEmailAddress.get(), email);
    typeInto(login()->loginPassword.get(), "quorvia-pass");
    tap(login()->loginButton.get());
    ASSERT_NO_FATAL_FAILURE(driveOnTo("Scene_LearningJourney"));
    ASSERT_TRUE(driveUntilState(States::CategorySelect));

    StreakOverviewComponent* strip = nullptr;
    ASSERT_TRUE(driveUntil([&] {
        strip = engine::GameObject::findObjectOfType<StreakOverviewComponent>();
        return strip && strip->btnContinue && strip->btnContinue->gameObject()->activeInHierarchy();
    }, 30));
    check("journey, the week's streak");
    tap(strip->btnContinue.get());
    ASSERT_TRUE(driveUntil([] { return engine::GameObject::findObjectOfType<StreaksComponent>() != nullptr; }, 30));
    check("streak calendar");
}

}  // namespace
}  // namespace screentable
