// Tips in a running lesson: the tips screen over a challenge, a tip that becomes due after the
// challenges of its words, and the issue report of the challenge screen.

#include <set>

#include "app/data/UserDownloadComponent.h"
#include "app/flows/lesson/ContinueTipControler.h"
#include "app/flows/lesson/LessonTipAreaComponent.h"
#include "app/flows/lesson/ReportIssueComponent.h"
#include "app/ui/ScreenControllerComponent.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/ScreenCheck.h"
#include "tests/app/ScreenshotCheck.h"
#include "tests/app/flows/lesson/LessonFlowFixture.h"

using namespace lessontest;
using quorvia::server::Service;

namespace {

// Plays the sample lesson with tips of the tests' own making and follows them from the model to
// the card on screen, then does the same for an issue report up to the request the local server
// records. The tips are put on the lesson data before loadLesson. A tip without a showAfter list
// is due after the first challenge, and one with a list waits until each word in it has had a
// challenge. Screens and replies take frames to arrive, so the tests step or drive the app until a
// condition holds before they check it.
std::shared_ptr<LessonTipDataModel> tip(const std::string& header, std::optional<std::vector<std::string>> showAfter,
                                        std::optional<std::string> audio = std::nullopt) {
    auto made = std::make_shared<LessonTipDataModel>();
    made->type = "C";
    made->header = header;
    made->body = "About " + header;
    made->showAfter = std::move(showAfter);
    made->tipAudio = std::move(audio);
    return made;
}

std::shared_ptr<LessonDataModel> sampleLesson() {
    return LanguageDataManager::instance().getLessonByID(category, lessonID, false);
}

// Looks the lesson component up in the scene on each call, so it can be used only after
// loadLesson.
engine::RectTransform* tipsScreen() {
    auto& model = engine::GameObject::findObjectOfType<FSMLessonComponent>()->controller().model();
    return model.screenController->Screens[FSMLessonModel::tipsListScreen].get();
}

// Searches from the last child down, because the cards are stacked with the first tip as the last
// child. A card that was closed can still be among the children until later frames remove it,
// hence the check for destroyed ones. Null means that no live card is left.
LessonTipAreaComponent* topCard() {
    auto* screen = tipsScreen();
    for (int32_t i = screen->childCount() - 1; i >= 0; --i) {
        auto* card = screen->getChild(i)->gameObject()->getComponent<LessonTipAreaComponent>();
        if (card && !card->gameObject()->isDestroyed()) return card;
    }
    return nullptr;
}

}  // namespace

TEST_F(LessonFlowTest, ATipsGrammarTableIsDrawnOnItsReverseBetweenTheBodyAndTheButtons) {
    auto lesson = sampleLesson();
    ASSERT_NE(lesson, nullptr);
    auto rule = tip("Le et la", std::nullopt);
    rule->type = "G";
    rule->footer = "Le chien, la fleur.";
    auto table = std::make_shared<LessonTipTableData>();
    table->tableRows = {{"masculin", "féminin"}, {"le chien", "la fleur"}, {"le café", "la crêpe"}};
    rule->tableData = {table};
    lesson->tips = {rule};
    loadLesson();
    // The first function stops the play at the end of the first challenge, and the second makes
    // its answer wrong.
    playLesson([] { return state() == FSMLessonStates::PostChallenge; }, [](int32_t) { return false; });
    // The state changes before the card has its tip, so the data is waited for separately.
    ASSERT_TRUE(stepUntil([] { return model().tipAreaComponent->tipData() != nullptr; }));
    auto* card = model().tipAreaComponent.get();
    // The card turns by itself; the sizing of the table's rows settles a few seconds on.
    harness->stepSeconds(5);
    // The table is on the reverse, so the measurements below mean something only once that side is
    // showing.
    ASSERT_EQ(card->currentSide(), LessonTipAreaComponent::TipFlipSides::Reverse);

    std::vector<std::string> cells;
    for (auto* view : card->gameObject()->getComponentsInChildren<TableCellViewComponent>()) cells.push_back(view->cellText->text());
    // The cells come row by row, left to right, in the order of tableRows.
    EXPECT_EQ(cells, (std::vector<std::string>{"masculin", "féminin", "le chien", "la fleur", "le café", "la crêpe"}));

    using testsupport::overlap;
    using testsupport::regionOf;
    const std::string file = dataFolder + "/tip-table.png";
    // The picture is saved and read back so that the texts can be looked for in its pixels; a
    // label can hold the right text and still not be visible.
    ASSERT_TRUE(harness->screenshot(file));
    const auto picture = engine::Texture::loadFile(file);
    ASSERT_NE(picture, nullptr);
    const engine::Rect reverse = regionOf(card->reverseSide->rectTransform());
    const engine::Rect body = regionOf(card->bodyText->rectTransform());
    const engine::Rect footer = regionOf(card->footerText->rectTransform());
    const engine::Rect go = regionOf(card->goButtonText->transform()->parent()->gameObject()->rectTransform());
    for (auto* view : card->gameObject()->getComponentsInChildren<TableCellViewComponent>()) {
        const engine::Rect cell = regionOf(view->rectTransform());
        SCOPED_TRACE(view->cellText->text());
        // Two equal cells would each take nearly half the width. A third leaves room for margins:
        // on a card 300 wide, each cell has to be wider than 100.
        EXPECT_GT(cell.width, reverse.width / 3) << "the two cells of a row share the card's width";
        EXPECT_TRUE(testsupport::within(cell, reverse)) << "the cell runs off the card";
        EXPECT_FALSE(overlap(cell, body)) << "the cell lies over the tip's text";
        EXPECT_FALSE(overlap(cell, footer)) << "the cell lies over the footer";
        EXPECT_FALSE(overlap(cell, go)) << "the cell lies over the button";
        // y is up: the table follows the text, and the footer the table.
        EXPECT_LT(cell.y, body.y);
        EXPECT_GT(cell.y, footer.y);
        EXPECT_TRUE(testsupport::showsInk(*picture, view->cellText->rectTransform()));
    }
    // Every cell's text fits its cell, reads the right way and stands out from it.
    for (const auto& fault : testsupport::screenFaults()) {
        // The faults are gathered from the whole screen, and those outside the table are passed
        // over here.
        EXPECT_EQ(fault.control.find("TableView"), std::string::npos)
            << fault.control << " (" << testsupport::ruleName(fault.rule) << "): " << fault.what;
    }
}

TEST_F(LessonFlowTest, TheTipsScreenStacksTheLessonsTipsAndClosesAfterTheLast) {
    auto lesson = sampleLesson();
    ASSERT_NE(lesson, nullptr);
    // Each tip still waits for a word, and no challenge has been played when the screen opens. All
    // three are listed nevertheless, so the tips screen does not depend on a tip being due.
    lesson->tips = {tip("One", std::vector<std::string>{"NOBODY"}), tip("Two", std::vector<std::string>{"NOBODY"}, "ENG_FRE_tea"),
                    tip("Three", std::vector<std::string>{"NOBODY"})};
    loadLesson();
    ASSERT_TRUE(stepUntil([] { return state() == FSMLessonStates::PreChallenge; }));

    controller().onGoToTips();
    ASSERT_TRUE(controller().showingTips());
    ASSERT_EQ(tipsScreen()->childCount(), 3);
    std::vector<std::string> counters;
    std::vector<bool> audio;
    for (auto* child : tipsScreen()->children()) {
        auto* card = child->gameObject()->getComponent<LessonTipAreaComponent>();
        counters.push_back(card->tipCountText->text());
        audio.push_back(card->audioButton->gameObject()->activeSelf());
    }
    // The children run from the bottom of the stack to the top: Three with 3/3 lies lowest, and
    // One with 1/3 is the card to be read first.
    EXPECT_EQ(counters, (std::vector<std::string>{"3/3", "2/3", "1/3"}));
    // Only the tip that was given an audio key shows its audio button.
    EXPECT_EQ(audio, (std::vector<bool>{false, true, false}));

    topCard()->onContinue();
    // The closed card leaves the screen's children only after frames have run, so the count is
    // read after stepping.
    harness->step(2);
    EXPECT_EQ(tipsScreen()->childCount(), 2);
    EXPECT_TRUE(controller().showingTips());
    // The tips button closes the screen while it is open.
    controller().onGoToTips();
    EXPECT_FALSE(controller().showingTips());
    harness->step(2);
    // Closing the screen early also clears the two cards that were not read.
    EXPECT_EQ(tipsScreen()->childCount(), 0);

    controller().onGoToTips();
    // The card closed before does not stay away: reopening stacks all three again, so three
    // continues are needed, and the last of them closes the screen.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(topCard(), nullptr);
        topCard()->onContinue();
        harness->step(2);
    }
    EXPECT_FALSE(controller().showingTips());
    EXPECT_EQ(tipsScreen()->childCount(), 0);
}

TEST_F(LessonFlowTest, ATipIsDueOnceEveryWordItNamesHasHadAChallenge) {
    auto lesson = sampleLesson();
    ASSERT_NE(lesson, nullptr);
    // Later stands first in the list but has words to wait for, so Soon overtakes it.
    lesson->tips = {tip("Later", std::vector<std::string>{"ENG_FRE_coffee", "ENG_FRE_tea"}), tip("Soon", std::nullopt)};
    loadLesson();

    // The tip with no words is due after the first challenge, whatever the answer.
    playLesson([] { return state() == FSMLessonStates::PostChallenge; }, [](int32_t) { return false; });
    ASSERT_TRUE(stepUntil([] { return model().tipAreaComponent->tipData() != nullptr; }));
    auto* card = model().tipAreaComponent.get();
    EXPECT_EQ(card->tipData()->header.value_or(""), "Soon");
    // A tip on show is still in tipsToShow. It goes when the card is continued, which brings the
    // count from 2 to 1 below.
    ASSERT_EQ(model().tipsToShow.size(), 2u);
    // Its continue waits until the card has been turned (it turns by itself after 3 seconds).
    auto* go = card->goButtonText->gameObject()->getComponentInParent<engine::Button>();
    ASSERT_NE(go, nullptr);
    harness->step(3);
    EXPECT_FALSE(go->interactable);
    harness->stepSeconds(3.5);
    EXPECT_EQ(card->currentSide(), LessonTipAreaComponent::TipFlipSides::Reverse);
    EXPECT_TRUE(go->interactable);
    card->onContinue();
    ASSERT_TRUE(stepUntil([] { return state() == FSMLessonStates::PreChallenge; }));
    ASSERT_EQ(model().tipsToShow.size(), 1u);

    // The other waits for a challenge of each of its two words.
    std::set<std::string> played;
    // Bound to the waiting tip's own list before the play goes on, because words are taken off
    // that list as their challenges are done.
    const auto& remaining = model().tipsToShow.front()->showAfter;
    // Stops only after a challenge has ended and both words have been seen. The set ignores a word
    // that is played more than once.
    playLesson([&] {
        if (state() == FSMLessonStates::InChallenge) played.insert(model().currentWordData->wordID);
        return state() == FSMLessonStates::PostChallenge && played.contains("ENG_FRE_coffee") && played.contains("ENG_FRE_tea");
    });
    ASSERT_TRUE(stepUntil([] { return state() == FSMLessonStates::PostChallenge; }));
    harness->step(3);
    EXPECT_TRUE(remaining->empty());
    EXPECT_EQ(model().tipAreaComponent->tipData()->header.value_or(""), "Later");
}

TEST_F(LessonFlowTest, TheTipsContinueIsGatedOnlyWhileACardShowsBetweenChallenges) {
    auto lesson = sampleLesson();
    ASSERT_NE(lesson, nullptr);
    lesson->tips = {tip("Soon", std::nullopt)};
    loadLesson();
    auto* card = model().tipAreaComponent.get();
    // The label sits inside the button, so the button is found by going up from it; the gate is a
    // component on the same object.
    auto* go = card->goButtonText->gameObject()->getComponentInParent<engine::Button>();
    ASSERT_NE(go, nullptr);
    auto* gate = go->gameObject()->getComponent<ContinueTipControler>();
    ASSERT_NE(gate, nullptr);

    // In a challenge the gate stays off.
    ASSERT_TRUE(enterChallenge(true));
    harness->step(3);
    EXPECT_FALSE(gate->runningGate());

    // Between challenges, with the card shown, the button waits for the card's reverse.
    playLesson([] { return state() == FSMLessonStates::PostChallenge; }, [](int32_t) { return false; });
    ASSERT_TRUE(stepUntil([card] { return card->tipData() != nullptr; }));
    harness->step(3);
    EXPECT_TRUE(gate->runningGate());
    EXPECT_FALSE(go->interactable);
    // Turned by hand here. The 1.5 seconds that follow let the turn finish and stay short of the 3
    // after which the card turns by itself, so it is this call that opens the button.
    card->flipTip();
    harness->stepSeconds(1.5);
    ASSERT_EQ(card->currentSide(), LessonTipAreaComponent::TipFlipSides::Reverse);
    EXPECT_TRUE(go->interactable);

    // Leaving the tip for the next challenge ends the gating.
    card->onContinue();
    ASSERT_TRUE(enterChallenge(false));
    harness->step(2);
    EXPECT_FALSE(gate->runningGate());
}

TEST_F(LessonFlowTest, AnIssueReportCarriesTheChallengeAndTheCategorysContentSets) {
    // Set before the lesson loads. The report sends the list as one value joined with commas,
    // MFL,KS3.
    LanguageDataManager::instance().getCategoryByID(category, false)->contentSets = {"MFL", "KS3"};
    loadLesson();
    ASSERT_TRUE(stepUntil([] { return state() == FSMLessonStates::PreChallenge; }));
    ASSERT_TRUE(enterChallenge(false));

    // A bare panel made for this test, with the input field as the one part connected to the
    // report component.
    auto* panel = engine::GameObject::createRect("ReportPanel");
    auto* report = panel->addComponent<ReportIssueComponent>();
    auto* field = engine::GameObject::createRect("Input", panel->transform())->addComponent<engine::InputField>();
    report->input = field;
    report->onShow();
    report->onSend();  // nothing typed: nothing sent
    field->setText("The picture is wrong");
    report->onSend();

    ASSERT_TRUE(driveUntil([] { return !server->recorder().requestsTo(path(Service::App, "reportissue")).empty(); }));
    const auto sent = lastTo(path(Service::App, "reportissue"));
    // Exactly one request shows that the earlier send with an empty field did not reach the
    // server.
    EXPECT_EQ(server->recorder().requestsTo(path(Service::App, "reportissue")).size(), 1u);
    EXPECT_EQ(value(sent, "issueID"), "The picture is wrong");
    EXPECT_EQ(value(sent, "contentSets"), "MFL,KS3");
    EXPECT_EQ(value(sent, "lessonID"), lessonID);
    EXPECT_EQ(value(sent, "challengeID"), model().selectedChallengeID);
    EXPECT_EQ(value(sent, "categoryID"), category);
    // The panel hides itself some time after the request was recorded, so this is waited for as
    // well.
    ASSERT_TRUE(driveUntil([&] { return !panel->activeSelf(); }));
    EXPECT_EQ(field->text(), "");
}

TEST_F(LessonFlowTest, AFailedIssueReportKeepsThePanelAndTheNoteAndSaysSo) {
    loadLesson();
    ASSERT_TRUE(stepUntil([] { return state() == FSMLessonStates::PreChallenge; }));
    ASSERT_TRUE(enterChallenge(false));
    // Opens the scene's own panel through its header button, unlike the test above, because the
    // title label is needed here.
    ASSERT_TRUE(harness->click("Canvas/Header/ReportButton"));
    auto* report = harness->find("Canvas/ReportIssuePanel")->getComponent<ReportIssueComponent>();
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(report->gameObject()->activeSelf());
    // Kept for two uses: a change from it marks the failure, and the panel must show it again when
    // it is next opened.
    const std::string title = report->title->text();

    // The fault applies to the next request on this path alone, so the second send gets a normal
    // reply.
    server->faults().setNext(path(Service::App, "reportissue"), quorvia::server::Fault::error(500));
    report->input->setText("The audio is cut off");
    report->onSend();
    ASSERT_TRUE(driveUntil([&] { return report->title->text() != title; }));
    EXPECT_TRUE(report->gameObject()->activeSelf());
    EXPECT_EQ(report->input->text(), "The audio is cut off");
    EXPECT_EQ(report->title->text(), "Something went wrong...\n Please check your internet connection and try again.");

    // Sent again, it goes through and the panel closes.
    report->onSend();
    ASSERT_TRUE(driveUntil([&] { return !report->gameObject()->activeSelf(); }));
    // The recorder counts the failed request too: one refused and one accepted.
    EXPECT_EQ(server->recorder().requestsTo(path(Service::App, "reportissue")).size(), 2u);
    // Opening the panel again is what puts the first title back in place of the error message.
    report->onShow();
    EXPECT_EQ(report->title->text(), title);
    EXPECT_EQ(report->input->text(), "");
}
