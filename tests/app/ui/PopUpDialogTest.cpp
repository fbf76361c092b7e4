/*
 * Drives the pop-up dialogs through a live canvas and checks what they announce, show and hide.
 * The fixture registers the templates before a test opens a dialog, and its helpers attach each
 * dialog to the canvas or build a scroll view at a chosen pull. A recorder listens on one dialog's
 * dispatcher and keeps the button ids in the order they arrive. Engine changes such as destruction
 * are checked after the harness has stepped a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "app/ui/ScrollViewBackToTop.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/app/ui/WidgetTestFixture.h"

using TovikLibs::Generic::EventsDispatcher;

namespace {

// Records the presses of one dialog. The callback captures this, so the recorder has to stay at
// the same address while its dialog can still dispatch; don't return it by value or keep it in a
// growing container.
template <class Dialog>
class Presses {
public:
    using Event = typename Dialog::PressEvent;
    explicit Presses(Dialog* dialog)
        : _callback([this](const Event& e) { ids.push_back(e.buttonID); }) {
        dialog->eventsDispatcher()->listenerAdd(_callback);
    }
    // Ids in order of arrival, so a test can check sequence and repeats as well as which button it
    // was.
    std::vector<typename Dialog::EnumButons> ids;

private:
    EventsDispatcher::Callback<Event> _callback;
};

class PopUpDialogs : public WidgetTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the helpers below hang their dialogs on its canvas.
        WidgetTest::SetUp();
        registerPopUpDialogTemplates();
    }

    // Instantiates the template under the canvas, the same route for both template paths. It
    // returns null when the path loads nothing, so a test that passes an unusual path should
    // assert on the result before using it.
    PopUpDialogControllerStandard* openStandard(const std::string& path = "Templates/PopUps/NewStandardPopUpDialog") {
        auto original = engine::Resources::load<engine::GameObject>(path);
        if (!original) return nullptr;
        engine::GameObject* copy = engine::instantiate(original.get(), canvas->transform());
        return copy->getComponent<PopUpDialogControllerStandard>();
    }

    // The option dialog is built directly in code, so it needs no template path; it starts outside
    // the canvas and is moved under it with its local placement kept.
    PopUpDialogControllerOption* openOption() {
        engine::GameObject* dialog = buildOptionPopUpDialog("QuitDialog");
        dialog->transform()->setParent(canvas->transform(), false);
        return dialog->getComponent<PopUpDialogControllerOption>();
    }

    // A scroll view whose scroll bar reads `value`, without content to move.
    engine::ScrollRect* scrollViewAt(engine::Transform* parent, float value) {
        auto* view = engine::GameObject::createRect("ScrollView", parent);
        auto* bar = engine::GameObject::createRect("Scrollbar", view->transform())->addComponent<engine::Scrollbar>();
        auto* scroll = view->addComponent<engine::ScrollRect>();
        scroll->verticalScrollbar = bar;
        // The bar is already linked to the scroll view here, so the value is set without notifying
        // to keep listeners from reacting before the test makes its own call.
        bar->setValueWithoutNotify(value);
        return scroll;
    }
};

// Opens two dialogs from each template and presses one. If they shared a dispatcher, the second
// recorder would receive the OK as well.
TEST_F(PopUpDialogs, BothTemplatesMakeStandardDialogsThatAnnounceOKOnTheirOwnDispatcher) {
    for (const char* path : {"Templates/PopUps/NewStandardPopUpDialog", "Templates/PopUpDialog"}) {
        SCOPED_TRACE(path);
        auto* first = openStandard(path);
        auto* second = openStandard(path);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(first->eventsDispatcher(), second->eventsDispatcher());
        // These recorders live until the end of the loop body, so they outlast the dialogs, which
        // go in the last step of the same pass.
        Presses<PopUpDialogControllerStandard> firstPresses(first), secondPresses(second);
        harness.step();
        first->uiOKButton->press();
        EXPECT_EQ(firstPresses.ids, std::vector{PopUpStandardButtons::OK});
        EXPECT_TRUE(secondPresses.ids.empty());
        EXPECT_EQ(popup::labelOf(first->uiOKButton)->text(), "OK");
        engine::destroy(first->gameObject());
        engine::destroy(second->gameObject());
        harness.step();
    }
}

TEST_F(PopUpDialogs, ATapOnTheOKButtonOfAnInstantiatedDialogDispatchesOnce) {
    auto* dialog = openStandard();
    Presses<PopUpDialogControllerStandard> presses(dialog);
    harness.step();
    // The path carries the "(Clone)" suffix that instantiation gives the copy's name. Going
    // through a click instead of press() also proves that the button can be hit where it lies on
    // the canvas.
    ASSERT_TRUE(harness.click("Canvas/NewStandardPopUpDialog(Clone)/PopUpDialog/OKButton"));
    // The count is what matters: a button wired twice would still announce the right id, but two
    // times.
    EXPECT_EQ(presses.ids.size(), 1u);
}

TEST_F(PopUpDialogs, ANullHeaderKeepsTheHeaderAndReplacesTheBody) {
    auto* dialog = openStandard();
    dialog->setText(std::string("Title"), "First");
    // An absent header means "leave it", which differs from an empty string; the body has no such
    // option and is replaced by each call.
    dialog->setText(std::nullopt, "Second");
    EXPECT_EQ(dialog->uiHeaderText->text(), "Title");
    EXPECT_EQ(dialog->uiBodyText->text(), "Second");
}

// Two methods differ only in the case of their first letter and take their labels in opposite
// order. With ("X", "Y"), overrideButtonText gives OK "X" and Cancel "Y", while OverrideButtonText
// gives Cancel "X" and OK "Y". Mixing them up compiles and swaps the labels.
TEST_F(PopUpDialogs, OptionLabelsAreWrittenStraightOrInReverse) {
    auto* dialog = openOption();
    EXPECT_EQ(popup::labelOf(dialog->uiCancelButton)->text(), "Cancel");
    dialog->overrideButtonText("X", "Y");
    EXPECT_EQ(popup::labelOf(dialog->uiOKButton)->text(), "X");
    EXPECT_EQ(popup::labelOf(dialog->uiCancelButton)->text(), "Y");
    dialog->OverrideButtonText("X", "Y");
    EXPECT_EQ(popup::labelOf(dialog->uiCancelButton)->text(), "X");
    EXPECT_EQ(popup::labelOf(dialog->uiOKButton)->text(), "Y");

    // The labels are swapped by now, yet the ids must still follow the buttons themselves and not
    // their texts.
    Presses<PopUpDialogControllerOption> presses(dialog);
    dialog->uiCancelButton->press();
    dialog->uiOKButton->press();
    EXPECT_EQ(presses.ids, (std::vector{PopUpOptionButtons::Cancel, PopUpOptionButtons::OK}));
}

TEST_F(PopUpDialogs, AdultEducationRecoloursTheButtons) {
    // The flag is set before the dialogs are opened, and a fresh dialog is opened after it is
    // cleared, so what is checked is the colouring at opening and not that of a dialog already on
    // show.
    setAdultEducation(true);
    auto* standard = openStandard();
    auto* option = openOption();
    EXPECT_EQ(popup::buttonGraphic(standard->uiOKButton)->color, colour(&ColourDataDefs::appAdultBlue));
    EXPECT_EQ(popup::buttonGraphic(option->uiOKButton)->color, colour(&ColourDataDefs::appAdultBlue));
    EXPECT_EQ(popup::buttonGraphic(option->uiCancelButton)->color, colour(&ColourDataDefs::appAdultLighter));
    setAdultEducation(false);
    EXPECT_EQ(popup::buttonGraphic(openStandard()->uiOKButton)->color, colour(&ColourDataDefs::appBlue));
}

TEST_F(PopUpDialogs, RotationTurnsThePanelOnceForLandscape) {
    auto* dialog = openStandard();
    auto* panel = dynamic_cast<engine::RectTransform*>(dialog->transform()->find("PopUpDialog"));
    ASSERT_NE(panel, nullptr);
    panel->setLocalEulerAngles({0, 0, 10});  // a turn of its own, which a second landscape call must keep
    dialog->setRotation(true);
    // The panel began at 10 degrees, and a relative quarter turn would end at 280. Reading 270
    // shows that the landscape angle is set outright.
    EXPECT_NEAR(panel->localEulerAngles().z, 270, 1e-3);
    EXPECT_FLOAT_EQ(panel->anchorMin.y, 0.25f);
    EXPECT_FLOAT_EQ(panel->anchorMax.y, 0.75f);
    EXPECT_EQ(panel->offsetMin(), (engine::Vector2{0, 0}));
    // Moves the panel to an angle that landscape would never give, so the next call reveals
    // whether it turns the panel again. It must stay at 100 because the dialog already counts as
    // rotated.
    panel->setLocalEulerAngles({0, 0, 100});
    dialog->setRotation(true);
    EXPECT_NEAR(panel->localEulerAngles().z, 100, 1e-3);
    dialog->setRotation(false);
    EXPECT_EQ(panel->localRotation(), engine::Quaternion::identity());
    // Returning to portrait resets the rotation but leaves the lower anchor at its landscape value
    // of 0.25.
    EXPECT_FLOAT_EQ(panel->anchorMin.y, 0.25f);
    dialog->setRotation(true);
    // Turning back cleared the rotated state, so a new landscape call takes effect again.
    EXPECT_NEAR(panel->localEulerAngles().z, 270, 1e-3);
}

// With no child named PopUpDialog there is nothing to turn, and the rotated state must stay false
// instead of claiming a turn that never happened.
TEST_F(PopUpDialogs, ADialogWithoutThePanelChildIgnoresRotation) {
    auto* bare = engine::GameObject::createRect("Bare", canvas->transform())->addComponent<PopUpDialogControllerStandard>();
    bare->setRotation(true);
    EXPECT_FALSE(bare->rotated());
}

TEST_F(PopUpDialogs, PullingTheScrollViewFarEnoughClosesTheDialog) {
    auto* standard = openStandard();
    Presses<PopUpDialogControllerStandard> presses(standard);
    // Just under the limit of 0.2: nothing is hidden and nothing announced.
    standard->scrollViewSwitchOff(scrollViewAt(standard->transform(), 0.19f));
    EXPECT_TRUE(standard->gameObject()->activeSelf());
    EXPECT_TRUE(presses.ids.empty());
    // The limit itself counts as far enough. The standard dialog then hides its whole object,
    // announces one press and puts the bar back to 0.
    auto* pulled = scrollViewAt(standard->transform(), 0.2f);
    standard->scrollViewSwitchOff(pulled);
    EXPECT_FALSE(standard->gameObject()->activeSelf());
    EXPECT_EQ(presses.ids.size(), 1u);
    EXPECT_FLOAT_EQ(pulled->verticalScrollbar->value(), 0);
    // A null scroll view has to be accepted; the check is simply that the call returns.
    standard->scrollViewSwitchOff(nullptr);

    // The base rule (input and full dialogs) needs 0.3 and hides only the scroll view.
    auto* input = engine::GameObject::createRect("Input", canvas->transform())->addComponent<PopUpDialogControllerInput>();
    auto* short_ = scrollViewAt(input->transform(), 0.29f);
    input->scrollViewSwitchOff(short_);
    EXPECT_TRUE(short_->gameObject()->activeSelf());
    auto* far = scrollViewAt(input->transform(), 0.3f);
    input->scrollViewSwitchOff(far);
    EXPECT_FALSE(far->gameObject()->activeSelf());
    EXPECT_TRUE(input->gameObject()->activeSelf());
}

// Two levels up from the scroll view means its grandparent: the view sits in Holder, Holder in
// Sheet, so Sheet is hidden while the dialog stays active.
TEST_F(PopUpDialogs, TheOptionSheetHidesTwoLevelsUpAndRestoresTheFirstChildsOpacity) {
    auto* dialog = openOption();
    // Taken before Sheet is added, so this is a child the builder made and not the sheet that is
    // about to be hidden.
    auto* firstChild = dialog->transform()->getChild(0)->gameObject();
    auto* group = firstChild->addComponent<engine::CanvasGroup>();
    group->alpha = 0.4f;
    auto* sheet = engine::GameObject::createRect("Sheet", dialog->transform());
    auto* holder = engine::GameObject::createRect("Holder", sheet->transform());
    dialog->scrollViewSwitchOff(scrollViewAt(holder->transform(), 0.2f));
    EXPECT_FALSE(sheet->activeSelf());
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(PopUpDialogs, TheInputFieldShowsValidityAndClears) {
    auto* root = engine::GameObject::createRect("InputDialog", canvas->transform());
    auto* field = engine::GameObject::createRect("Field", root->transform());
    auto* background = field->addComponent<engine::Image>();
    auto* input = field->addComponent<engine::InputField>();
    // Validity is shown by tinting a graphic, so the field needs its background set as target for
    // the colour checks below to see anything.
    input->targetGraphic = background;
    auto* ok = Style::makeButton("OK", root->transform(), "", colour(&ColourDataDefs::appBlue));
    auto* cancel = Style::makeButton("Cancel", root->transform(), "Keep me", colour(&ColourDataDefs::appGrey));
    // Fields first, then the component wakes with them, as a builder would do.
    root->setActive(false);
    auto* dialog = root->addComponent<PopUpDialogControllerInput>();
    dialog->inputField = input;
    dialog->uiOKButton = ok;
    dialog->uiCancelButton = cancel;
    root->setActive(true);
    // Waking the dialog must not overwrite a label that the cancel button already had.
    EXPECT_EQ(popup::labelOf(cancel)->text(), "Keep me");

    Presses<PopUpDialogControllerInput> presses(dialog);
    cancel->press();
    ok->press();
    EXPECT_EQ(presses.ids, (std::vector{PopUpOptionButtons::Cancel, PopUpOptionButtons::OK}));

    input->setText("abc");
    dialog->validateField(false);
    EXPECT_EQ(background->color, (engine::Color{0.83137256f, 0.13725491f, 0.13725491f, 1}));
    // Clearing undoes both effects: the warning tint goes back to white and the typed text is
    // emptied.
    dialog->clearInput();
    EXPECT_EQ(background->color, engine::Color::white());
    EXPECT_EQ(input->text(), "");
}

TEST_F(PopUpDialogs, TheFullDialogsFooterAnnouncesInfo) {
    auto* root = engine::GameObject::createRect("FullDialog", canvas->transform());
    auto* footer = Style::makeLabel("Footer", root->transform(), "More");
    // The footer is a plain label, so it gets a button before the dialog wakes, which lets the
    // dialog listen to it.
    footer->gameObject()->addComponent<engine::Button>();
    auto* ok = Style::makeButton("OK", root->transform(), "", colour(&ColourDataDefs::appBlue));
    auto* picture = engine::GameObject::createRect("Picture", root->transform())->addComponent<engine::Image>();
    root->setActive(false);
    auto* dialog = root->addComponent<PopUpDialogControllerFull>();
    dialog->uiOKButton = ok;
    dialog->uiFooterText = footer;
    dialog->imageComponent = picture;
    dialog->imageSprite = Style::circleSprite();
    root->setActive(true);
    // Nothing here assigns the picture's sprite directly; the dialog copies it from imageSprite
    // when it wakes.
    EXPECT_EQ(picture->sprite, Style::circleSprite());
    Presses<PopUpDialogControllerFull> presses(dialog);
    footer->getComponent<engine::Button>()->press();
    EXPECT_EQ(presses.ids, std::vector{PopUpFullButtons::Info});
    // No header or body label was assigned to this dialog, so the call has to pass over them and
    // still write the footer.
    dialog->setText(std::nullopt, "Body", "Foot", "Go");
    EXPECT_EQ(footer->text(), "Foot");
}

TEST_F(PopUpDialogs, TheDispatcherGoesWithTheDialog) {
    auto* dialog = openStandard();
    // The count covers dispatchers beyond this dialog's, so the test compares it with its earlier
    // value. It is read while the dialog is open and includes that dialog's own, hence the drop of
    // one.
    const int32_t before = EventsDispatcher::eventsDispatchersCount();
    engine::destroy(dialog->gameObject());
    harness.step();
    EXPECT_EQ(EventsDispatcher::eventsDispatchersCount(), before - 1);
}

// The return range includes 0.05 and ends just before 0.2. Below it the sheet is left where it is,
// and from 0.2 on the pull is no longer taken back.
TEST_F(PopUpDialogs, TheOptionSheetSnapsBackOnlyInsideItsReturnRange) {
    auto* dialog = openOption();
    auto* sheetObject = engine::GameObject::createRect("Sheet", dialog->transform());
    auto* sheet = sheetObject->addComponent<ScrollViewBackToTop>();
    auto* scroll = scrollViewAt(sheetObject->transform(), 0.3f);
    sheet->_scrollView = scroll;
    harness.step();
    // The sheet fades as it is pulled: 1 - 0.3 gives 0.7. The test adds no CanvasGroup to the
    // sheet itself.
    EXPECT_NEAR(sheetObject->getComponent<engine::CanvasGroup>()->alpha, 0.7f, 1e-5);

    struct Case {
        float value;
        bool snapsBack;
    } cases[] = {{0.05f, true}, {0.19f, true}, {0.2f, false}, {0.04f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Set afresh for each case, because a snap back in the case before leaves the bar at 0.
        scroll->verticalScrollbar->setValueWithoutNotify(c.value);
        // Press and release fall in separate frames so that the component sees the pointer held
        // and then let go.
        engine::Input::injectPointerButton(0, true, {10, 10});
        harness.step();
        engine::Input::injectPointerButton(0, false, {10, 10});
        harness.step();
        EXPECT_EQ(scroll->verticalScrollbar->value() == 0, c.snapsBack);
    }
}

}  // namespace
