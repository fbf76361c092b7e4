/*
 * Checks that a permission request gives exactly one answer and that the component making it then
 * leaves its object. Each request adds a new granter to one screen object, and its answers collect
 * in the fixture. The Permissions object is shared by the whole process, so it is reset before and
 * after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/AndroidPermissionGranter.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Permissions.h"
#include "engine/testing/Harness.h"

using engine::platform::Permissions;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string kMicrophone = "android.permission.RECORD_AUDIO";

class AndroidPermissionGranterTest : public testing::Test {
protected:
    void SetUp() override {
        Permissions::current().resetForTests();
        engine::platform::hookPermissionAnswers();
        screen = engine::GameObject::create("Screen");
    }
    void TearDown() override { Permissions::current().resetForTests(); }

    // The callback writes to the fixture's answers, so the fixture must outlive the granter.
    AndroidPermissionGranter* request(const std::string& permission) {
        auto* granter = screen->addComponent<AndroidPermissionGranter>();
        granter->Request(permission, [this](bool granted) { answers.push_back(granted); });
        return granter;
    }

    engine::testing::Harness harness;
    engine::GameObject* screen = nullptr;
    std::vector<bool> answers;
};

TEST_F(AndroidPermissionGranterTest, AnswersOnceWhenTheFocusReturns) {
    struct Case {
        const char* name;
        bool userGrants;
    };
    for (const Case c : {Case{"granted in the dialog", true}, Case{"denied in the dialog", false}}) {
        SCOPED_TRACE(c.name);
        answers.clear();
        // Both cases share one test; a grant kept from the first would answer the second without a
        // dialog.
        Permissions::current().resetForTests();
        Permissions::current().setGrantPolicyForTests([&](const std::string&) { return c.userGrants; });
        request(kMicrophone);
        // Nothing may be answered inside the request itself; the answer needs frames.
        EXPECT_THAT(answers, IsEmpty());
        harness.step(3);
        EXPECT_THAT(answers, ElementsAre(c.userGrants));
        EXPECT_EQ(screen->getComponent<AndroidPermissionGranter>(), nullptr);
    }
}

TEST_F(AndroidPermissionGranterTest, APermissionGrantedEarlierAnswersAtOnceAndAsksNothing) {
    // Grants the permission up front, without a granter, so the later request finds it in place.
    Permissions::current().request(kMicrophone, nullptr);
    Permissions::current().deliverPending();
    ASSERT_TRUE(Permissions::current().hasPermission(kMicrophone));

    request(kMicrophone);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(Permissions::current().hasPending());
    harness.step(2);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(screen->getComponent<AndroidPermissionGranter>(), nullptr);
}

}  // namespace
