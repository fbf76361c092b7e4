/*
 * Checks how a category id and a learner context together choose a difficulty label. The label()
 * helper installs a context callback on the shared DataDefsManager and then asks for the label, so
 * the context installed last stays in force until TearDown clears it.
 */
#include <gtest/gtest.h>

#include "app/data/DataDefsManager.h"

namespace {

class CategoryDifficulty : public testing::Test {
protected:
    void SetUp() override { DataDefsManager::instance().startSession(); }
    void TearDown() override { DataDefsManager::instance().learnerContext = nullptr; }

    std::string label(int32_t id, LearnerLabelContext learner) {
        // Captured by value because the callback stays installed after this call returns, when a
        // reference to the parameter would dangle.
        DataDefsManager::instance().learnerContext = [learner] { return learner; };
        return DataDefsManager::instance().getCategoryDifficultyByID(id);
    }
};

TEST_F(CategoryDifficulty, LabelSetFollowsStudentJourneyLanguageAndESOL) {
    const LearnerLabelContext plain{};
    const LearnerLabelContext eal{.userIsStudent = true, .userIsESOL = false, .journeyLanguageIsEAL = true};
    const LearnerLabelContext esol{.userIsStudent = true, .userIsESOL = true, .journeyLanguageIsEAL = true};
    // The last two contexts each drop one condition: ESOL without an EAL journey, and an EAL
    // journey without a student. Both fall back to the plain wording, so no single flag is enough
    // to select a special set.
    const LearnerLabelContext esolNotEAL{.userIsStudent = true, .userIsESOL = true, .journeyLanguageIsEAL = false};
    const LearnerLabelContext ealNotStudent{.userIsStudent = false, .userIsESOL = true, .journeyLanguageIsEAL = true};

    // Labels of a fixed wording are written out; the others are read through the id the group takes.
    EXPECT_EQ(label(0, plain), "Beginner");
    EXPECT_EQ(label(1, plain), "Intermediate");
    EXPECT_EQ(label(2, plain), "Advanced");
    EXPECT_EQ(label(0, eal), "Beginner (KS1 & KS2)");
    EXPECT_EQ(label(1, eal), DataDefsManager::instance().stringDefs->LJCategoryKS34);
    EXPECT_EQ(label(2, eal), DataDefsManager::instance().stringDefs->LJCategoryKS5);
    EXPECT_EQ(label(0, esol), "Pre-Entry & Entry 1");
    EXPECT_EQ(label(1, esol), DataDefsManager::instance().stringDefs->LJCategoryEntry23);
    EXPECT_EQ(label(2, esol), DataDefsManager::instance().stringDefs->LJCategoryLevel12);
    EXPECT_EQ(label(0, esolNotEAL), "Beginner");
    EXPECT_EQ(label(2, ealNotStudent), "Advanced");
}

TEST_F(CategoryDifficulty, OtherIdsHaveNoLabel) {
    for (int32_t id : {3, -1, 100}) {
        EXPECT_EQ(label(id, {}), "") << id;
        EXPECT_EQ(label(id, {.userIsStudent = true, .userIsESOL = true, .journeyLanguageIsEAL = true}), "") << id;
    }
}

TEST_F(CategoryDifficulty, WithoutALearnerTheDefaultLabelsShow) {
    // Asked directly rather than through label(), so this test installs no callback first.
    EXPECT_EQ(DataDefsManager::instance().getCategoryDifficultyByID(1), "Intermediate");
}

}  // namespace
