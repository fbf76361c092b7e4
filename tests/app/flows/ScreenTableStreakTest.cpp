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

using testsupport::ScreenRule;
using testsupport::ScreenWaiver;

constexpr const char* kGreyOnLightBlue = "appGrey (#747474) on footerBarLightBlue (#C1E5FC): 3.53:1, the colour table's own pair";

// The week strip's and the calendar's controls in the colour table's short pairs; and the journey's
// controls under the calendar, which lies over the journey's body as a screen of its own.
const std::vector<ScreenWaiver> streakWaivers = [] {
    // The list is built in a function run once, so that the loops below can add the rows whose
    // names differ only by a number.
    std::vector<ScreenWaiver> all = {
        {"StreakOverview(Clone)/More/Text", ScreenRule::Contrast, "white on appBlue (#10A0F3): 2.86:1, the colour table's own pair"},
        {"StreakPanel(Clone)/Month/NextButton/Icon", ScreenRule::Contrast,
         "appBlue on appBGWhite (#F3F5F4): 2.61:1, the colour table's own pair"},
        {"StreakPanel(Clone)/ShortSpeech/Text", ScreenRule::Contrast, kGreyOnLightBlue},
        {"StreakPanel(Clone)/LongSpeech/Text", ScreenRule::Contrast, kGreyOnLightBlue},
        {"StreakPanel(Clone)/Grid/Day/Txt", ScreenRule::Contrast, "appGrey on a streak day's green: 2.03:1, the colour table's own pair"},
        {"Banner Welcome Scroll View/PresetButton", ScreenRule::TakesTaps, "under the streak calendar, a screen over the journey's body"},
        {"StreakOverview(Clone)/More", ScreenRule::TakesTaps, "under the streak calendar, a screen over the journey's body"},
    };
    // Seven days, Day-0 to Day-6, with three rows each: 21 rows in all. The day numbers must match
    // the objects' names, or the check would meet controls that no row lets off.
    for (int day = 0; day < 7; ++day) {
        const std::string name = "Day-" + std::to_string(day);
        all.push_back({"StreakOverview(Clone)/Days/" + name, ScreenRule::Contrast, kGreyOnLightBlue});
        all.push_back({"StreakPanel(Clone)/Days/" + name, ScreenRule::Contrast,
                       "appGrey (#747474) on appBGWhite (#F3F5F4): 4.27:1, the colour table's own pair"});
        // This StreakPanel, without the clone mark, lies inside the week strip; the calendar's own
        // rows begin with StreakPanel(Clone).
        all.push_back({"StreakOverview(Clone)/StreakPanel/" + name + "/Disc/Mark", ScreenRule::Contrast,
                       "the light greys of the colour table on white, 1.30:1 to 1.69:1, the table's own colours"});
    }
    // The figures count from 1, unlike the days: Figure1 to Figure4.
    for (int figure = 1; figure <= 4; ++figure) {
        all.push_back({"ReportCard/Figure" + std::to_string(figure) + "/Header", ScreenRule::Contrast,
                       "appGrey (#747474) on the report card's light ground: 4.32:1, the colour table's own grey"});
    }
    return all;
}();

// The account and its journey are written straight into the server first, so they are already
// there when the sign-in through the real screens asks for them. The rest follows the learner from
// the sign-in form to the journey, its week strip and the calendar.
TEST_P(ScreenTable, StreakCalendar) {
    // Her account, with the first food lesson done in her French journey.
    const std::string email = "streak." + learnerEmail();
    // The address and password here must be the ones typed into the sign-in form below. The prefix
    // keeps this account apart from the one the other roads sign up with learnerEmail().
    const auto learner = server->learners().create(email, "quorvia-pass", {{"firstName", "Ana"}});
    ASSERT_TRUE(learner.has_value());
    // With ENG as the interface language this gives ENG_FRE. The same id goes into the journey and
    // serves as its key in the map.
    const std::string languageID = language() + "_FRE";
    UserJourneysDataModel journeys;
    auto journey = std::make_shared<UserJourneyDataModel>();
    journey->languageID = languageID;
    auto food = std::make_shared<UserCategoryDataModel>();
    food->categoryID = "FOOD";
    food->completedLessons.emplace_back("FOOD_1", true, 90);
    journey->categories.insertOrAssign("FOOD", food);
    journeys.journeys.insertOrAssign(languageID, journey);
    // The app's own model writes the JSON, so the server is given the lessons in the shape the app
    // uses. It is parsed again because the server side is handed a JSON value, not text.
    ASSERT_TRUE(quorvia::server::Journeys(server->database())
                    .replaceAll(learner->id, nlohmann::json::parse(engine::json::toJson(journeys)), 1700000000));

    // A fatal assertion inside a helper ends only that helper; this wrapper ends the test too, so
    // no tap follows on the wrong screen.
    ASSERT_NO_FATAL_FAILURE(chooseInterfaceLanguage());
    // Each screen of the sign-in slides in before it takes taps.
    harness->stepSeconds(1.0);
    tap(login()->typePersonalText.get());
    harness->stepSeconds(1.0);
    tap(login()->methodExistingAccountText.get());
    harness->stepSeconds(1.0);
    typeInto(login()->loginEmailAddress.get(), email);
    typeInto(login()->loginPassword.get(), "quorvia-pass");
    tap(login()->loginButton.get());
    ASSERT_NO_FATAL_FAILURE(driveOnTo("Scene_LearningJourney"));
    ASSERT_TRUE(driveUntilState(States::CategorySelect));

    StreakOverviewComponent* strip = nullptr;
    // Each try looks the strip up afresh and keeps it in the outer variable, so the tap below uses
    // the very strip whose button was found active.
    ASSERT_TRUE(driveUntil([&] {
        strip = engine::GameObject::findObjectOfType<StreakOverviewComponent>();
        return strip && strip->btnContinue && strip->btnContinue->gameObject()->activeInHierarchy();
    }, 30));
    check("journey, the week's streak", streakWaivers);
    tap(strip->btnContinue.get());
    ASSERT_TRUE(driveUntil([] { return engine::GameObject::findObjectOfType<StreaksComponent>() != nullptr; }, 30));
    check("streak calendar", streakWaivers);
}

}  // namespace
}  // namespace screentable
