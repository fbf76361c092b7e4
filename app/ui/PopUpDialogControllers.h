/*
 * Each dialog passes its button enum to the shared base, which makes the enum part of the press
 * event's type. A screen listens on the dialog's dispatcher for that `PressEvent` and compares
 * `buttonID`.
 */
#pragma once
// The four pop-up dialogs: one button, two buttons, a text field, and a picture with a footer link.

#include <memory>
#include <optional>
#include <string>

#include "app/ui/PopUpDialogControllerBase.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

// Values have meaning only within their own enum: 1 is `Cancel` in one and `Info` in another.
enum class PopUpStandardButtons { OK = 0 };
enum class PopUpOptionButtons { OK = 0, Cancel = 1 };
enum class PopUpFullButtons { OK = 0, Info = 1 };

class PopUpDialogControllerStandard : public PopUpDialogControllerBase<PopUpStandardButtons> {
public:
    void onOK() { _dispatchOnButtonPressed(EnumButons::OK); }
    void scrollViewSwitchOff(engine::ScrollRect* popUpScrollView) override;

protected:
    void _msubAwake() override;
};

// Shares its enum, and so its event type, with the input dialog; only the dispatcher tells their
// presses apart.
class PopUpDialogControllerOption : public PopUpDialogControllerBase<PopUpOptionButtons> {
public:
    engine::Ref<engine::Button> uiCancelButton;

    void onOK() { _dispatchOnButtonPressed(EnumButons::OK); }
    void onCancel() { _dispatchOnButtonPressed(EnumButons::Cancel); }
    void overrideButtonText(const std::string& ok, const std::string& cancel);
    // Labels in reverse: `okText` on Cancel, `cancelText` on OK (the quit dialogs confirm with Cancel).
    void OverrideButtonText(const std::string& okText, const std::string& cancelText);
    // Closes without dispatching a press, unlike the standard dialog's version.
    void scrollViewSwitchOff(engine::ScrollRect* popUpScrollView) override;

protected:
    void _msubAwake() override;
    void _setButtonText() override;
};

class PopUpDialogControllerInput : public PopUpDialogControllerBase<PopUpOptionButtons> {
public:
    engine::Ref<engine::Button> uiCancelButton;
    engine::Ref<engine::InputField> inputField;

    // Changes just the field's background colour; the text stays and OK can still be pressed.
    void validateField(bool valid) { _setColour(valid); }
    void clearInput();

protected:
    void _msubAwake() override;
    void _setColour(bool valid);
};

class PopUpDialogControllerFull : public PopUpDialogControllerBase<PopUpFullButtons> {
public:
    engine::Ref<engine::Text> goButtonText;
    // A text that is also a button.
    engine::Ref<engine::Text> uiFooterText;
    engine::Ref<engine::Image> imageComponent;
    // Read when the dialog wakes; a later change isn't picked up by itself.
    std::shared_ptr<engine::Sprite> imageSprite;

    using PopUpDialogControllerBase::setText;
    // Declaring this overload would hide the base's two-argument `setText`, which is why the
    // using-declaration above is needed.
    void setText(const std::optional<std::string>& headerText, const std::string& bodyText,
                 const std::string& footerText, const std::string& goText);

protected:
    void _msubAwake() override;
    void _setImage();
};
