/*
 * Checks that a permission request is not answered inside the call but later, when deliverPending
 * runs. The tests share one process-wide Permissions object, so teardown resets it, or grants and
 * the policy would leak into the next test.
 */
#include "engine/platform/Permissions.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine::platform {
namespace {

constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";
constexpr const char* kCamera = "android.permission.CAMERA";

class PermissionsTest : public ::testing::Test {
protected:
    void TearDown() override { permissions.resetForTests(); }
    Permissions& permissions = Permissions::current();
};

TEST_F(PermissionsTest, TheAnswerComesOnlyAfterFocusReturns) {
    // Left empty to tell "not answered yet" from an answer of false.
    std::optional<bool> answer;
    permissions.request(kMicrophone, [&](bool granted) { answer = granted; });

    EXPECT_FALSE(answer.has_value());
    EXPECT_FALSE(permissions.hasPermission(kMicrophone));
    EXPECT_TRUE(permissions.hasPending());

    permissions.deliverPending();
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(permissions.hasPermission(kMicrophone));
    EXPECT_FALSE(permissions.hasPending());

    answer.reset();
    permissions.deliverPending();
    EXPECT_FALSE(answer.has_value());  // answered once only
}

TEST_F(PermissionsTest, ARefusalIsAnsweredFalseAndNotRemembered) {
    // Grants everything except the camera, so one delivery has to give two different answers.
    permissions.setGrantPolicyForTests([](const std::string& permission) { return permission != kCamera; });
    std::optional<bool> camera;
    std::optional<bool> microphone;
    permissions.request(kCamera, [&](bool granted) { camera = granted; });
    permissions.request(kMicrophone, [&](bool granted) { microphone = granted; });
    permissions.deliverPending();

    EXPECT_EQ(camera, false);
    EXPECT_EQ(microphone, true);
    EXPECT_FALSE(permissions.hasPermission(kCamera));
    EXPECT_TRUE(permissions.hasPermission(kMicrophone));
}

TEST_F(PermissionsTest, AskingAgainFromAnAnswerWaitsForTheNextFocus) {
    int answers = 0;
    permissions.request(kCamera, [&](bool) {
        ++answers;
        permissions.request(kCamera, [&](bool) { ++answers; });
    });
    permissions.deliverPending();
    // The request made inside the callback stays pending. Were it answered in the same delivery, a
    // callback that always asks again would never let the call end.
    EXPECT_EQ(answers, 1);
    permissions.deliverPending();
    // The second delivery runs only the inner callback, which adds one and asks for nothing more.
    EXPECT_EQ(answers, 2);
}

}  // namespace
}  // namespace engine::platform
