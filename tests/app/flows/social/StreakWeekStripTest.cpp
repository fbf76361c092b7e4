/*
 * Checks the strip that shows the current week's streak days, Monday to Sunday. Most tests fix
 * today's date, open a copy of the template and hand a JSON reply straight to _bind(), then read
 * the colours of discs, rings and bars. The last one goes through init() and the local server, and
 * follows the loading cover instead. A good reply also lands in the user store, so the tests check
 * the record there as well as the drawing.
 */
#include <gtest/gtest.h>

#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/social/SocialLayout.h"
#include "app/flows/social/StreakOverviewComponent.h"
#include "app/flows/social/StreaksComponent.h"
#include "app/ui/TextComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/app/flows/social/SocialTestFixture.h"

namespace socialtest {
namespace {

// Discs and bars of streak days share the amber. The ring colours differ by whether today is
// itself a streak day.
const engine::Color kStreakAmber{1, 0.73333335f, 0, 1};
const engine::Color kStreakRing{1, 0.90588236f, 0.6156863f, 1};
const engine::Color kTodayRing{0.81960785f, 0.92941177f, 1, 1};
const engine::Color kTodayDisc{0.5411765f, 0.8117647f, 0.9882353f, 1};

class StreakWeekStrip : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        canvas = social::makeSceneCanvas();
    }
    void TearDown() override {
        StreaksComponent::setTodayOverride(std::nullopt);
        SocialTest::TearDown();
    }

    // The date is set before the copy is made, so the strip belongs to that week from its first
    // frame. Several strips can stand on the canvas at once; the helpers below take the one to
    // read.
    StreakOverviewComponent* strip(StreaksComponent::Date today) {
        StreaksComponent::setTodayOverride(today);
        auto original = engine::Resources::load<engine::GameObject>("Templates/Streaks/StreakOverview");
        EXPECT_TRUE(original);
        engine::GameObject* copy = engine::instantiate(original.get(), canvas->transform(), false);
        harness->step();
        return copy->getComponent<StreakOverviewComponent>();
    }
    // `k` counts from 0 for Monday to 6 for Sunday. A number without a cell would dereference null
    // here.
    static engine::GameObject* cell(StreakOverviewComponent* s, int k) {
        return s->streakPanel->transform()->find("Day-" + std::to_string(k))->gameObject();
    }
    // The ring is the image on the cell itself and the disc that of its first child, so the order
    // of a cell's children in the template matters.
    static engine::Image* ring(StreakOverviewComponent* s, int k) { return cell(s, k)->getComponent<engine::Image>(); }
    static engine::Image* disc(StreakOverviewComponent* s, int k) {
        return cell(s, k)->transform()->getChild(0)->gameObject()->getComponent<engine::Image>();
    }
    // Line k joins day k - 1 to day k. Unlike cell(), this gives null when there is no such line.
    static engine::Image* bar(StreakOverviewComponent* s, int k) {
        engine::Transform* found = s->streakPanel->transform()->find("Line-" + std::to_string(k));
        return found ? found->gameObject()->getComponent<engine::Image>() : nullptr;
    }
    // 1 while the strip is loading, 0 once a reply has been shown.
    static float coverAlpha(StreakOverviewComponent* s) {
        return s->loadingPanel->getComponent<engine::CanvasGroup>()->alpha;
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(StreakWeekStrip, MarksTheWeeksStreakDaysTheirBarsAndToday) {
    // Wednesday 10 January 2024.
    StreakOverviewComponent* s = strip({10, 1, 2024});
    // Read before the reply, to show below that days without a streak keep the colour the template
    // gave them.
    const engine::Color templateDisc = disc(s, 4)->color;
    // The week is 8 to 14 January, so the three days are cells 0 to 2, and today is cell 2. Bars 1
    // and 2 lie between them; bar 3 leads to Thursday, which has no streak.
    s->_bind(R"({"noStreaks":3,"userStreaks":[{"month":1,"year":2024,"streaks":[8,9,10]}]})");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(disc(s, k)->color, kStreakAmber) << k;
    EXPECT_EQ(bar(s, 1)->color, kStreakAmber);
    EXPECT_EQ(bar(s, 2)->color, kStreakAmber);
    EXPECT_NE(bar(s, 3)->color, kStreakAmber);
    EXPECT_TRUE(ring(s, 2)->enabled());
    EXPECT_EQ(ring(s, 2)->color, kStreakRing);
    for (int k = 3; k < 7; ++k) {
        EXPECT_FALSE(ring(s, k)->enabled()) << k;
        EXPECT_EQ(disc(s, k)->color, templateDisc) << k;
    }
    EXPECT_EQ(s->txtText->text(), "You have a 3 day streak!");
    EXPECT_EQ(coverAlpha(s), 0);
    // The reply becomes the user store's record.
    EXPECT_EQ(UserDataManager::instance().userData()->userStreaks->noStreaks, 3);
}

TEST_F(StreakWeekStrip, DaysOfTheNeighbouringMonthsAreTestedInTheirOwnMonth) {
    // Thursday 2 May 2024: Monday to Wednesday are 29 and 30 April and 1 May.
    StreakOverviewComponent* s = strip({2, 5, 2024});
    s->_bind(R"({"noStreaks":4,"userStreaks":[{"month":4,"year":2024,"streaks":[29,30]},)"
             R"({"month":5,"year":2024,"streaks":[1,2,29,30]}]})");
    // Cells 0 to 3 are 29 April, 30 April, 1 May and 2 May. Cell 4 is 3 May, which is in neither
    // list.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(disc(s, k)->color, kStreakAmber) << k;
    // May's 29th and 30th are not this week's Monday and Tuesday.
    EXPECT_NE(disc(s, 4)->color, kStreakAmber);
    // Tuesday joins the Monday before it; Wednesday 1 May joins Tuesday 30 April.
    EXPECT_EQ(bar(s, 1)->color, kStreakAmber);
    EXPECT_EQ(bar(s, 2)->color, kStreakAmber);
    EXPECT_EQ(bar(s, 3)->color, kStreakAmber);

    // Tuesday 31 December 2024: Wednesday to Sunday are 1 to 5 January 2025.
    StreakOverviewComponent* year = strip({31, 12, 2024});
    // The week starts on Monday 30 December 2024, which is unmarked. Cell 4 is 3 January 2025; the
    // entry for December 2025 holds a 3 as well, so pairing the new year with the old month would
    // wrongly colour it.
    year->_bind(R"({"noStreaks":3,"userStreaks":[{"month":12,"year":2024,"streaks":[31]},)"
                R"({"month":1,"year":2025,"streaks":[1,2]},{"month":12,"year":2025,"streaks":[1,2,3]}]})");
    EXPECT_NE(disc(year, 0)->color, kStreakAmber);
    EXPECT_EQ(disc(year, 1)->color, kStreakAmber);
    EXPECT_EQ(disc(year, 2)->color, kStreakAmber);
    EXPECT_EQ(disc(year, 3)->color, kStreakAmber);
    EXPECT_NE(disc(year, 4)->color, kStreakAmber);
    // This bar joins 31 December to 1 January, across both a month and a year.
    EXPECT_EQ(bar(year, 2)->color, kStreakAmber);
}

TEST_F(StreakWeekStrip, WithoutStreaksTodayGetsTheBlueRingAndAReplyThatDoesNotParseKeepsTheRecord) {
    // 7 January 2024 is a Sunday, so today is the last cell, 6.
    StreakOverviewComponent* s = strip({7, 1, 2024});
    s->_bind(R"({"noStreaks":0,"userStreaks":[]})");
    EXPECT_EQ(ring(s, 6)->color, kTodayRing);
    EXPECT_EQ(disc(s, 6)->color, kTodayDisc);
    EXPECT_EQ(s->txtText->text(), "You have a 0 day streak!");

    // 9 differs from the 0 of the reply before, so it shows that the failed reply neither replaced
    // nor reset the record.
    UserDataManager::instance().userData()->userStreaks->noStreaks = 9;
    s->_bind("{not json");
    EXPECT_EQ(UserDataManager::instance().userData()->userStreaks->noStreaks, 9);
}

TEST_F(StreakWeekStrip, FetchesTheRecordFromTheServerAndStaysLoadingWhenItFails) {
    engine::GameObject::create("Clients")->addComponent<UserDownloadComponent>();
    StreakOverviewComponent* s = strip({10, 1, 2024});
    s->init();
    EXPECT_EQ(s->txtLoadingText->text(), "Loading your day streaks");
    const std::string streaks = path(Service::App, "streaks");
    // The reply arrives in real time, so the cover is awaited over frames and not checked after a
    // fixed number of them.
    ASSERT_TRUE(driveUntil([&] { return coverAlpha(s) == 0; }));
    EXPECT_EQ(value(lastTo(streaks), "userID"), ana.id);
    EXPECT_EQ(value(lastTo(streaks), "platform"), "android");

    // Set after the first strip has its reply, so that the error meets the second strip's request.
    server->faults().setNext(streaks, Fault::error(500, "down"));
    StreakOverviewComponent* failing = strip({10, 1, 2024});
    failing->init();
    // The recorder still holds the first strip's request, hence 2. Receipt by the server comes
    // before the app handles the reply, so ten more frames are run before checking that the cover
    // is still there.
    ASSERT_TRUE(driveUntilReceived(streaks, 2));
    harness->step(10);
    EXPECT_EQ(coverAlpha(failing), 1);
    EXPECT_TRUE(failing->loadingPanel->activeSelf());
}

}  // namespace
}  // namespace socialtest
