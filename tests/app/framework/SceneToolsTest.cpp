#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/framework/BaseMVC.h"
#include "app/framework/BaseMVCUI.h"
#include "app/framework/BaseMVCUIEventButtonPressed.h"
#include "app/framework/EditingAids.h"
#include "app/framework/Lerp.h"
#include "app/framework/UtilSceneCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/Harness.h"

using TovikLibs::Generic::EventDataBase;
using TovikLibs::Generic::EventsDispatcher;
using namespace TovikLibs::TovikScene;
using testing::HasSubstr;

namespace {

// ---- Lerp ----

class LerpDriver : public engine::Component {
public:
    Lerp lerp;
    std::vector<LerpStateEvent> reports;
    LerpDriver() {
        lerp.eventListenerAdd(EventsDispatcher::Callback<LerpStateEvent>(this, &LerpDriver::onLerp));
    }
    LerpDriver(const LerpDriver&) = delete;
    void onLerp(const LerpStateEvent& event) { reports.push_back(event); }
    void Update() override { lerp.update(); }
};

TEST(LerpTest, ReportsStartedThenUpdatesUpToOneThenFinished) {
    engine::testing::Harness harness;
    auto* driver = engine::GameObject::create("Lerp")->addComponent<LerpDriver>();
    driver->lerp.start(2.0f);
    harness.step(140, 1.0 / 60.0);

    const auto& r = driver->reports;
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r.front().lerpState, Lerp::EnumLerpState::Started);
    EXPECT_EQ(r.front().lerpIncrement, 0.0f);
    EXPECT_EQ(r.back().lerpState, Lerp::EnumLerpState::Finished);
    EXPECT_GT(r.back().lerpIncrement, 1.0f);
    EXPECT_LT(r.back().lerpIncrement, 1.02f);
    const size_t updates = r.size() - 2;
    EXPECT_GE(updates, 120u);
    EXPECT_LE(updates, 122u);
    EXPECT_EQ(r[1].lerpState, Lerp::EnumLerpState::Update);
    EXPECT_EQ(r[1].lerpIncrement, 0.0f);
    for (size_t i = 1; i + 1 < r.size(); ++i) {
        EXPECT_EQ(r[i].lerpState, Lerp::EnumLerpState::Update);
        EXPECT_LE(r[i].lerpIncrement, 1.0f + 1e-5f);
    }
    EXPECT_FALSE(driver->lerp.isLerping());
    EXPECT_EQ(EventDataBase::EventType<LerpStateEvent>(), "LerpStateEvent");
}

TEST(LerpTest, StopReportsStoppedAndTheInterpolationGoesOn) {
    engine::testing::Harness harness;
    auto* driver = engine::GameObject::create("Lerp")->addComponent<LerpDriver>();
    driver->lerp.start(1.0f);
    harness.step(2);
    driver->lerp.stop();
    harness.step(1);
    const auto& r = driver->reports;
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[3].lerpState, Lerp::EnumLerpState::Stopped);
    EXPECT_EQ(r[4].lerpState, Lerp::EnumLerpState::Update);
    EXPECT_TRUE(driver->lerp.isLerping());
}

// ---- model-view-controller ----

class PanelModel : public BaseMVCUIModel {};
class PanelView : public BaseMVCUIView {
public:
    int animationFrames = 0;

protected:
    void _showAnimationUpdate() override {
        if (++animationFrames == 3) _showHideAnimationEnd();
    }
};
class PanelController : public BaseMVCUIController<PanelModel, PanelView> {};

TEST(BaseMVCTest, ControllerFindsItsModelAndViewAndForwardsShowingAndHiding) {
    engine::testing::Harness harness;
    auto* go = engine::GameObject::createRect("Panel");
    go->addComponent<PanelModel>();
    auto* view = go->addComponent<PanelView>();
    auto* controller = go->addComponent<PanelController>();
    EXPECT_EQ(controller->view(), view);
    ASSERT_NE(controller->model(), nullptr);
    EXPECT_EQ(controller->eventDispatcherCToObservers()->name(), "[Panel]EventsDispatcher");
    EXPECT_EQ(view->eventDispatcherVToC()->name(), "[Panel]EventsDispatcher");

    controller->setShowHidePositions({0, 10}, {0, -500});
    EXPECT_EQ(view->hidePosition(), engine::Vector2(0, -500));
    EXPECT_EQ(view->showPosition(), engine::Vector2(0, 10));

    controller->hideUIAtSetPosition();
    EXPECT_EQ(go->rectTransform()->anchoredPosition, engine::Vector2(0, -500));
    EXPECT_FALSE(view->isVisible());

    controller->showUIAnimated();
    EXPECT_TRUE(view->isAnimatingShowHide());
    harness.step(3);
    EXPECT_FALSE(view->isAnimatingShowHide());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->animationFrames, 3);
}

TEST(BaseMVCTest, AControllerWithTwoModelsFailsWhenCreated) {
    engine::testing::Harness harness;
    auto* go = engine::GameObject::createRect("Panel");
    go->addComponent<PanelModel>();
    go->addComponent<PanelModel>();
    go->addComponent<PanelController>();
    EXPECT_TRUE(harness.logContains("There can only be model component per controller. Multiple [PanelModel] models "
                                    "have been detected, for controller [PanelController]"));
}

TEST(BaseMVCTest, ButtonRecordsHaveTheirKeys) {
    EXPECT_EQ(EventDataBase::EventType<BaseMVCUIEventButtonPressed<EnumButtonIDsNavigation>>(),
              "BaseMVCUIEventButtonPressed");
    EXPECT_EQ(EventDataBase::EventType<BaseMVCUIEventButtonNavigationPressed>(), "MVCUIEventButtonNavPressed");
    EXPECT_EQ(BaseMVCUIEventButtonNavigationPressed(EnumButtonIDsNavigation::Back).buttonID,
              EnumButtonIDsNavigation::Back);
    EXPECT_FALSE(BaseMVCUIEventButtonNavigationPressed().isPermanent());
}

// ---- camera geometry and editing aids ----

TEST(UtilSceneCameraTest, FrustumSizesAndCorners) {
    engine::testing::Harness harness;
    // The aspect ratio is that of the camera's picture.
    auto& perspective = *engine::GameObject::create("Perspective")->addComponent<engine::Camera>();
    perspective.fieldOfView = 90;
    perspective.targetTexture = std::make_shared<engine::RenderTexture>(200, 100);
    const auto size = UtilSceneCamera::perspectiveFrustumDimensions(perspective, 3);
    EXPECT_NEAR(size.y, 6.0f, 1e-4f);
    EXPECT_NEAR(size.x, 12.0f, 1e-4f);

    const TovikRectV3 corners = UtilSceneCamera::frustumPoints(perspective, 3);
    EXPECT_NEAR(corners.p1.x, -6, 1e-4f);
    EXPECT_NEAR(corners.p1.y, 3, 1e-4f);
    EXPECT_NEAR(corners.p2.x, 6, 1e-4f);
    EXPECT_NEAR(corners.p3.y, -3, 1e-4f);
    EXPECT_NEAR(corners.p4.x, -6, 1e-4f);
    EXPECT_EQ(corners.p4.z, 3);

    auto& orthographic = *engine::GameObject::create("Orthographic")->addComponent<engine::Camera>();
    orthographic.orthographic = true;
    orthographic.orthographicSize = 5;
    orthographic.targetTexture = std::make_shared<engine::RenderTexture>(50, 100);
    EXPECT_EQ(UtilSceneCamera::orthograpicFrustumDimensions(orthographic), engine::Vector2(5, 10));

    const TovikRectV2 copy(TovikRectV2({1, 2}, {3, 4}, {5, 6}, {7, 8}));
    EXPECT_EQ(copy.p3, engine::Vector2(5, 6));
}

TEST(EditingAidsTest, GridDefaultsAndAPositionLockThatLeavesARunningAppAlone) {
    engine::testing::Harness harness;
    auto* go = engine::GameObject::create("Aids");
    auto* grid = go->addComponent<GizmoGridLines>();
    grid->reset();
    EXPECT_EQ(grid->_yOffSet, 1);
    EXPECT_EQ(grid->_breadth, 100);
    EXPECT_EQ(grid->_collumCount, 10);
    EXPECT_EQ(grid->_rowSpacing, 10);
    EXPECT_EQ(grid->_colour, engine::Color(0, 1, 0, 1));

    auto* camera = go->addComponent<GizmoShowCamera>();
    EXPECT_TRUE(camera->showBounds);
    EXPECT_EQ(camera->cameraColour, engine::Color(0, 1, 1, 1));

    go->addComponent<ToolDisableTransform>();
    go->transform()->setPosition({4, 5, 6});
    harness.step(2);
    EXPECT_EQ(go->transform()->position(), engine::Vector3(4, 5, 6));
}

}  // namespace
