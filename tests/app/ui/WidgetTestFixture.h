/*
 * Extends the store fixture so that widget tests get a canvas and can pose as different learners
 * by writing straight into the shared user data. The learner helpers edit one model, made on first
 * use, so changes from several helpers add up within a test.
 */
#pragma once
// A headless runtime with fresh stores in a temporary data folder, a screen canvas, and switches for
// the learner's interface kind.

#include <string>

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "engine/testing/Harness.h"
#include "tests/app/data/StoreTestFixture.h"
#include "tests/app/ui/KitTestScene.h"

class WidgetTest : public StoreTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, so that the canvas is made after the stores are in
        // place.
        StoreTest::SetUp();
        canvas = kittest::makeCanvas();
    }

    static UserDataModel& learner() {
        UserDataManager& store = UserDataManager::instance();
        if (!store.userData()) store.setUserData(std::make_shared<UserDataModel>());
        return *store.userData();
    }
    static void setAdultEducation(bool adult) {
        learner().userInstitution->institutionType =
            adult ? DataDefsManager::instance().institutionDefs.typeAdultEducation : "EDUCATION";
    }
    static void setSecondaryStudent() {
        auto& profile = *learner().userProfile;
        profile.isStudent = true;
        profile.appUI = "SECONDARY";
    }
    // Takes a pointer to member, so a test names a colour field and compares against the loaded
    // definitions instead of a copied value.
    static engine::Color colour(Colour32 ColourDataDefs::*name) {
        return (DataDefsManager::instance().colourDefs.*name).toColor();
    }

    engine::testing::Harness harness;
    engine::GameObject* canvas = nullptr;
};
