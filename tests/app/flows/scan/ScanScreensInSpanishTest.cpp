// The object scan's screens with the Spanish app text of the sample pack: every label holds its
// text within its box, from the capture screen through the analysis to the results.

#include <gtest/gtest.h>

#include "tests/app/TextFitCheck.h"
#include "tests/app/flows/scan/ScanFlowFixture.h"

namespace scantest {
namespace {

class ScanScreensInSpanish : public ScanFlowTest {
protected:
    void expectCanvasHoldsItsTexts(const char* name) {
        SCOPED_TRACE(name);
        testsupport::expectEveryLabelFits(harness->find("Canvas"));
    }
};

TEST_F(ScanScreensInSpanish, CaptureAnalysisAndResultsHoldTheirTexts) {
    ASSERT_TRUE(testsupport::useSamplePackText("SPA"));
    openToCapture();
    harness->step(3);
    expectCanvasHoldsItsTexts("capture");
    EXPECT_EQ(flow()->instructionsDesc->text(), "Escanea cualquier objeto para ver su traducción al instante.");

    pressShutter();
    ASSERT_TRUE(reach(States::Analyzing));
    harness->step(3);
    expectCanvasHoldsItsTexts("analysis");

    ASSERT_TRUE(reach(States::Results));
    harness->step(3);
    expectCanvasHoldsItsTexts("results");
    EXPECT_EQ(flow()->resultsDesc->text(), "Abajo tienes la traducción del objeto que has escaneado.");
}

}  // namespace
}  // namespace scantest
