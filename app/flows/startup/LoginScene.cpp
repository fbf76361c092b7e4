/*
 * Builds the login scene in code: first the flow object with its components, then the canvas with
 * one screen for each step of signing in, then the covers and the error dialog that lie over them.
 * The builders store the roots, labels, fields and buttons in members of FSMLoginComponent and
 * bind the controls to its methods, so the flow can fill texts and switch screens without
 * searching the hierarchy. Clicks and edits travel the other way, through references that are
 * tested before each call. Most labels start empty.
 */
#include "app/flows/startup/LoginScene.h"

#include <functional>
#include <string>

#include "app/data/DataDefsManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/flows/startup/FSMLoginComponent.h"
#include "app/flows/startup/LoginInputFieldComponent.h"
#include "app/flows/startup/StartupLayout.h"
#include "app/ui/PopUpDialogControllers.h"
#include "app/ui/PopUpDialogTemplates.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace {

using Handler = void (FSMLoginComponent::*)();

// Vertical places on the 1334-unit screen, from the top.
constexpr float subtitleHeight = 104;  // two lines of body text
// 240 is where makeScreen puts the subtitle, so this comes to 240 + 104 + 10 = 354, just clear of
// a two-line subtitle.
constexpr float contentTop = 240 + subtitleHeight + 10;  // cards and forms start here
constexpr float cardHeight = 200;  // a title and two lines of caption
// 354 + 200 + 32 = 586, which leaves 32 units between the cards; the second one ends at 786.
constexpr float secondCardTop = contentTop + cardHeight + 32;

std::string text(const std::string& id) { return DataDefsManager::instance().text(id); }
// Takes a pointer to a member of the colour definitions, so a misspelt colour name fails to
// compile instead of going unnoticed until the screen is drawn.
engine::Color colour(Colour32 ColourDataDefs::*name) { return Style::colour(name); }

// Connects a button to one of the flow's methods, given as a pointer to member. The lambda holds a
// reference and asks it for the component at each click, so a click that finds it empty does
// nothing.
void bindTo(engine::Button* button, FSMLoginComponent* flow, Handler handler) {
    engine::Ref<FSMLoginComponent> ref(flow);
    button->onClick.bind([ref, handler] {
        if (FSMLoginComponent* component = ref.get()) (component->*handler)();
    });
}

// Ties both edit events of a field: each change goes to the flow, and the end of editing goes to
// the field's own marks. The typed text is not passed on, so the handler has to read the fields
// itself.
void bindField(engine::InputField* field, FSMLoginComponent* flow, Handler handler) {
    engine::Ref<FSMLoginComponent> ref(flow);
    field->onValueChanged.bind([ref, handler](const std::string&) {
        if (FSMLoginComponent* component = ref.get()) (component->*handler)();
    });
    engine::Ref<LoginInputFieldComponent> marks(field->gameObject()->getComponent<LoginInputFieldComponent>());
    field->onEndEdit.bind([marks](const std::string&) {
        if (marks) marks->onEndEdit();
    });
}

// A screen stretched over the screens' root, with a back button and a title block.
struct Screen {
    engine::GameObject* root;
    engine::Text* title;
    engine::Text* subtitle;
};

// Makes the parts that the login screens have in common and returns them for the caller to store.
// A null `back` gives a screen without a back button.
Screen makeScreen(const std::string& name, engine::Transform* parent, FSMLoginComponent* flow, Handler back) {
    Screen screen{};
    screen.root = StartupLayout::makeScreen(name, parent, colour(&ColourDataDefs::appBGWhite));
    if (back) {
        engine::GameObject* button = engine::GameObject::createRect("BackButton", screen.root->transform());
        // The offsets are half the button's size plus the margin: 90 is half of the 180-unit
        // width.
        Style::place(button->rectTransform(), {0, 1}, {Style::margin + 90, -(Style::margin + 44)}, {180, Style::touchTarget});
        auto* hit = button->addComponent<engine::Image>();
        // With an alpha of 0 the image draws nothing, but as the button's target graphic it makes
        // the whole 180-unit area respond, not just the icon and the word.
        hit->color = engine::Color{1, 1, 1, 0};
        auto* control = button->addComponent<engine::Button>();
        control->targetGraphic = hit;
        engine::Text* icon = Style::makeIcon("Icon", button->transform(), Style::Icon::back, Style::iconSize,
                                             colour(&ColourDataDefs::appBlue));
        Style::place(icon->rectTransform(), {0, 0.5f}, {28, 0}, {Style::iconSize, Style::iconSize});
        engine::Text* label = Style::makeLabel("BackText", button->transform(), "", Style::bodySize,
                                               colour(&ColourDataDefs::appBlue), true, engine::TextAnchor::MiddleLeft);
        // Leaves the first 64 units of the button to the icon.
        label->rectTransform()->setOffsetMin({64, 0});
        // Each screen with a back button adds its label here. The labels start empty, and this
        // list is how the flow can reach them all.
        flow->backText.emplace_back(label);
        bindTo(control, flow, back);
    }
    screen.title = StartupLayout::makeTopLabel("Title", screen.root->transform(), "", 170, 64, Style::titleSize,
                                               colour(&ColourDataDefs::appHeaderGrey), true);
    // Room for two lines: translations of a one-line English subtitle often need a second.
    screen.subtitle = StartupLayout::makeTopLabel("SubTitle", screen.root->transform(), "", 240, subtitleHeight,
                                                  Style::bodySize, colour(&ColourDataDefs::appGrey), false);
    // Aligned to the top of its box, so a one-line subtitle keeps the same distance from the title
    // as a two-line one and the spare room falls below it.
    screen.subtitle->alignment = engine::TextAnchor::UpperCenter;
    return screen;
}

// A large choice card: a title and, under it, up to two lines, with an icon.
engine::Button* makeCard(const std::string& name, engine::Transform* parent, float top, char32_t icon,
                         engine::Ref<engine::Text>& title, engine::Ref<engine::Text>& subtitle) {
    constexpr float height = cardHeight;
    engine::Button* card = Style::makeButton(name, parent, "", colour(&ColourDataDefs::fullWhite));
    auto* rect = card->rectTransform();
    // Anchored to both upper corners with the pivot at the top centre, so the width follows the
    // parent less a margin on each side. `top` counts downwards, hence the minus sign: with 354
    // the card covers 354 to 554.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -top};
    rect->sizeDelta = {-2 * Style::margin, height};
    // Style::makeButton brings a label of its own. The card has two others instead, so that one is
    // switched off.
    if (engine::Text* unused = card->getComponentInChildren<engine::Text>(true)) unused->gameObject()->setActive(false);
    engine::GameObject* badge = engine::GameObject::createRect("Badge", card->transform());
    Style::place(badge->rectTransform(), {0, 0.5f}, {Style::margin + 48, 0}, {96, 96});
    auto* circle = badge->addComponent<engine::Image>();
    circle->sprite = Style::circleSprite();
    circle->color = colour(&ColourDataDefs::appBlue);
    // The circle is decoration and takes no touches itself; the card's button is the target.
    circle->raycastTarget = false;
    Style::makeIcon("Glyph", badge->transform(), icon, Style::iconSize, colour(&ColourDataDefs::fullWhite));
    engine::Text* heading = Style::makeLabel("Title", card->transform(), "", Style::bodySize,
                                             colour(&ColourDataDefs::appHeaderGrey), true, engine::TextAnchor::LowerLeft);
    // The card is divided at half its height: 200 / 2 + 4 = 104. The heading stays above the lower
    // 104 units and the caption stays below the upper 104, which leaves 8 units between them. Both
    // start at 176 from the left to make room for the badge.
    heading->rectTransform()->setOffsetMin({176, height / 2 + 4});
    heading->rectTransform()->setOffsetMax({-Style::margin, -Style::gap});
    engine::Text* line = Style::makeLabel("SubTitle", card->transform(), "", Style::captionSize,
                                          colour(&ColourDataDefs::appGrey), false, engine::TextAnchor::UpperLeft);
    line->rectTransform()->setOffsetMin({176, Style::gap});
    line->rectTransform()->setOffsetMax({-Style::margin, -(height / 2 + 4)});
    // Hands the two labels out to the caller's references. No handler is bound here, so the caller
    // has to bind the returned button.
    title = heading;
    subtitle = line;
    return card;
}

// Makes an input field with a hidden error cross and ties its events to the flow.
// `placeholderLabel` receives the label of the field's hint, and keeps its former value if the
// field has no "Placeholder" child.
engine::InputField* makeField(const std::string& name, engine::Transform* parent, float top,
                              engine::Ref<engine::Text>& placeholderLabel, FSMLoginComponent* flow, Handler onUpdate) {
    engine::InputField* field = StartupLayout::makeInputField(name, parent, "", top);
    // The type follows from the name: a field has to be called exactly "PasswordField" to be
    // treated as a password. The login, sign-up and school screens all use that name, so renaming
    // one of them would show what is typed.
    if (name == "PasswordField") field->contentType = engine::InputField::ContentType::Password;
    // Has to be added before bindField is called, because bindField looks the component up once
    // and keeps that reference for the end-of-edit event.
    auto* marks = field->gameObject()->addComponent<LoginInputFieldComponent>();
    engine::GameObject* cross = engine::GameObject::createRect("Incorrect", field->transform());
    Style::place(cross->rectTransform(), {1, 0.5f}, {-Style::touchTarget / 2, 0}, {Style::iconSize, Style::iconSize});
    Style::makeIcon("Icon", cross->transform(), Style::Icon::warning, 40, colour(&ColourDataDefs::loginErrorRed));
    // The cross starts hidden. showsError reads this very state, so an untouched field would
    // otherwise report an error.
    cross->setActive(false);
    marks->incorrectIcon = cross;
    // The name, in this spelling, must match a child that makeInputField creates. The result of
    // find is used directly, so the child has to exist.
    marks->seperator = field->transform()->find("Seperator")->gameObject();
    if (engine::Transform* hint = field->transform()->find("Placeholder")) {
        placeholderLabel = hint->gameObject()->getComponent<engine::Text>();
    }
    bindField(field, flow, onUpdate);
    return field;
}

// Makes a button as wide as the parent less the margins, `top` units below the parent's upper
// edge. Its text is empty at first; `label` receives the button's own label so that the flow can
// set it.
engine::Button* makeWideButton(const std::string& name, engine::Transform* parent, float top, engine::Color fill,
                               engine::Ref<engine::Text>& label, FSMLoginComponent* flow, Handler handler,
                               engine::Color textColour = engine::Color::white()) {
    engine::Button* button = Style::makeButton(name, parent, "", fill, textColour);
    auto* rect = button->rectTransform();
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -top};
    rect->sizeDelta = {-2 * Style::margin, Style::touchTarget};
    label = button->getComponentInChildren<engine::Text>(true);
    bindTo(button, flow, handler);
    return button;
}

// A link, or a lead text with its link: on one line, the lead running on into the link, or
// (`stacked`) a lead of up to three lines above the link.
engine::Button* makeLink(const std::string& name, engine::Transform* parent, float top, const std::string& caption,
                         FSMLoginComponent* flow, Handler handler, engine::Ref<engine::Text>* lead = nullptr,
                         engine::Ref<engine::Text>* linkText = nullptr, bool stacked = false) {
    engine::GameObject* link = engine::GameObject::createRect(name, parent);
    auto* rect = link->rectTransform();
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -top};
    // The stacked form is three rows of 64 high, 192 in all: the lower third, 64 units, is for the
    // link and the remaining 128 are for the lead.
    rect->sizeDelta = {-2 * Style::margin, stacked ? 192.0f : 64.0f};
    auto* hit = link->addComponent<engine::Image>();
    // An invisible image over the whole row, so that a tap on the lead text works as well as one
    // on the link.
    hit->color = engine::Color{1, 1, 1, 0};
    auto* button = link->addComponent<engine::Button>();
    button->targetGraphic = hit;
    // Both outputs are needed for the two-part form, and `caption` is not used then. If either is
    // null, a single label with `caption` is made and neither output is written.
    if (lead && linkText) {
        engine::Text* first = Style::makeLabel("Lead", link->transform(), "", Style::captionSize,
                                               colour(&ColourDataDefs::appGrey), false,
                                               stacked ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleRight);
        engine::Text* second = Style::makeLabel("Link", link->transform(), "", Style::captionSize,
                                                colour(&ColourDataDefs::appBlue), true,
                                                stacked ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleLeft);
        if (stacked) {
            first->rectTransform()->anchorMin = {0, 1.0f / 3};
            second->rectTransform()->anchorMax = {1, 1.0f / 3};
        } else {
            // The row is divided at 62 per cent of its width. The lead is aligned right up to that
            // point and the link starts 8 units after it, aligned left, so the two read as one
            // sentence. On a row 600 wide the division falls at 372.
            first->rectTransform()->anchorMax = {0.62f, 1};
            second->rectTransform()->anchorMin = {0.62f, 0};
            second->rectTransform()->setOffsetMin({8, 0});
        }
        *lead = first;
        *linkText = second;
    } else {
        Style::makeLabel("Text", link->transform(), caption, Style::captionSize, colour(&ColourDataDefs::appBlue), true);
    }
    bindTo(button, flow, handler);
    return button;
}

// Makes the round button in the upper right corner that asks the flow to switch the source
// language texts. More than one screen has it, so each is added to a list rather than kept in a
// single member.
engine::GameObject* makeFlipButton(engine::Transform* parent, FSMLoginComponent* flow) {
    engine::GameObject* flip = engine::GameObject::createRect("FlipButton", parent);
    Style::place(flip->rectTransform(), {1, 1}, {-(Style::margin + 44), -(Style::margin + 44)},
                 {Style::touchTarget, Style::touchTarget});
    auto* circle = flip->addComponent<engine::Image>();
    circle->sprite = Style::circleSprite();
    circle->color = colour(&ColourDataDefs::appBlue);
    auto* button = flip->addComponent<engine::Button>();
    button->targetGraphic = circle;
    Style::makeIcon("Icon", flip->transform(), Style::Icon::translate, Style::iconSize, colour(&ColourDataDefs::fullWhite));
    bindTo(button, flow, &FSMLoginComponent::onSourceTranslate);
    flow->flipButtons.emplace_back(flip);
    return flip;
}

// Builds the choice between school and personal login. This is the only screen under the screens'
// root that is left active, so it is the one the scene starts with.
void buildTypeScreen(engine::Transform* parent, FSMLoginComponent* flow) {
    Screen screen = makeScreen("LoginTypeScreen", parent, flow, &FSMLoginComponent::onLoginMethodScreenBack);
    flow->loginTypeScreen = screen.root;
    flow->typeInstructionsText = screen.title;
    flow->typeInstructionsSubText = screen.subtitle;
    // makeCard writes the two label references while it runs, and the button it returns goes
    // straight to bindTo.
    bindTo(makeCard("SchoolButton", screen.root->transform(), contentTop, Style::Icon::home, flow->typeSchoolText,
                    flow->typeSchoolSubText),
           flow, &FSMLoginComponent::selectSchoolLogin);
    bindTo(makeCard("PersonalButton", screen.root->transform(), secondCardTop, Style::Icon::person,
                    flow->typePersonalText, flow->typePersonalSubText),
           flow, &FSMLoginComponent::selectPersonalLogin);
    makeFlipButton(screen.root->transform(), flow);
}

void buildMethodScreen(engine::Transform* parent, FSMLoginComponent* flow) {
    Screen screen = makeScreen("LoginMethodScreen", parent, flow, &FSMLoginComponent::onHomeScreenBack);
    // Built inactive, because the screens share the same parent and each is stretched over all of
    // it: only one should be active at a time.
    screen.root->setActive(false);
    flow->loginMethodScreen = screen.root;
    flow->methodInstructionsText = screen.title;
    flow->methodInstructionsSubText = screen.subtitle;
    bindTo(makeCard("ExistingAccountButton", screen.root->transform(), contentTop, Style::Icon::person,
                    flow->methodExistingAccountText, flow->methodExistingAccountSubText),
           flow, &FSMLoginComponent::selectLogin);
    bindTo(makeCard("CreateAccountButton", screen.root->transform(), secondCardTop, Style::Icon::star,
                    flow->methodCreateAccountText, flow->methodCreateAccountSubText),
           flow, &FSMLoginComponent::selectSignUp);
    makeFlipButton(screen.root->transform(), flow);
}

// Builds the personal login form. Its rows are set by offsets from contentTop, which is 354: the
// fields at 354 and 464, the forgotten-password link at 564, the login button at 644, the social
// buttons at 764 and 872, and the help link at 984. A taller row means moving the ones after it by
// hand.
void buildLoginScreen(engine::Transform* parent, FSMLoginComponent* flow) {
    Screen screen = makeScreen("LoginScreen", parent, flow, &FSMLoginComponent::onLoginBack);
    screen.root->setActive(false);
    flow->loginScreen = screen.root;
    flow->loginInstructionsText = screen.title;
    flow->loginInstructionsSubText = screen.subtitle;
    engine::Transform* at = screen.root->transform();
    flow->loginEmailAddress = makeField("EmailField", at, contentTop, flow->loginUsernameEmailText, flow,
                                        &FSMLoginComponent::onLoginFieldUpdate);
    flow->loginPassword = makeField("PasswordField", at, contentTop + 110, flow->loginPasswordText, flow,
                                    &FSMLoginComponent::onLoginFieldUpdate);
    // The caption is set here because this form of link hands no label to the flow.
    makeLink("ForgotPasswordLink", at, contentTop + 210, text("loginForgotPassword"), flow,
             &FSMLoginComponent::selectForgotPassword);
    engine::Button* signIn = makeWideButton("LoginButton", at, contentTop + 290, colour(&ColourDataDefs::appBlue),
                                            flow->loginSignIn, flow, &FSMLoginComponent::onLogin);
    // Starts disabled, since both fields are empty. Each change in either field calls
    // onLoginFieldUpdate, which gives the flow the chance to enable the button through
    // loginButton.
    signIn->interactable = false;
    flow->loginButton = signIn;
    makeWideButton("FacebookButton", at, contentTop + 410, colour(&ColourDataDefs::appAdultBlue),
                   flow->loginSignInFacebook, flow, &FSMLoginComponent::onFacebookLoginPress);
    makeWideButton("AppleButton", at, contentTop + 518, colour(&ColourDataDefs::appHeaderGrey), flow->loginSignInApple,
                   flow, &FSMLoginComponent::onLogInWithApple);
    // The empty caption has no effect: both label outputs are given, so makeLink builds the lead
    // and the link and leaves their texts to the flow.
    makeLink("HelpLink", at, contentTop + 630, "", flow, &FSMLoginComponent::onHelp, &flow->loginHelp,
             &flow->loginHelpSubText);
}

// Builds the account form. Its three fields share one update handler, so a change in any of them
// leads to the same call. With contentTop at 354 the fields lie at 354, 464 and 574, the sign-up
// button at 704 and the social buttons at 824 and 932.
void buildSignUpScreen(engine::Transform* parent, FSMLoginComponent* flow) {
    Screen screen = makeScreen("SignUpScreen", parent, flow, &FSMLoginComponent::onSignUpBack);
    screen.root->setActive(false);
    flow->signUpScreen = screen.root;
    flow->createInstructionsText = screen.title;
    flow->createInstructionsSubText = screen.subtitle;
    engine::Transform* at = screen.root->transform();
    flow->signUpEmailAddress = makeField("EmailField", at, contentTop, flow->createEmailText, flow,
                                         &FSMLoginComponent::OnSignUpFieldUpdate);
    flow->signUpFirstName = makeField("FirstNameField", at, contentTop + 110, flow->createUsernameText, flow,
                                      &FSMLoginComponent::OnSignUpFieldUpdate);
    flow->signUpPassword = makeField("PasswordField", at, contentTop + 220, flow->createPasswordText, flow,
                                     &FSMLoginComponent::OnSignUpFieldUpdate);
    engine::Button* signUp = makeWideButton("SignUpButton", at, contentTop + 350, colour(&ColourDataDefs::appBlue),
                                            flow->createSignUp, flow, &FSMLoginComponent::onSignUp);
    signUp->interactable = false;
    flow->signUpButton = signUp;
    makeWideButton("FacebookButton", at, contentTop + 470, colour(&ColourDataDefs::appAdultBlue),
                   flow->createSignInFacebook, flow, &FSMLoginComponent::onSignUpWithFacebook);
    makeWideButton("AppleButton", at, contentTop + 578, colour(&ColourDataDefs::appHeaderGrey), flow->createSignInApple,
                   flow, &FSMLoginComponent::onSignUpWithApple);
}

// Builds the school form, which asks for a centre ID before the user name and password. It has no
// social buttons and no help link, and its forgotten-password link calls a handler of its own,
// apart from the one on the personal form.
void buildSchoolLoginScreen(engine::Transform* parent, FSMLoginComponent* flow) {
    Screen screen = makeScreen("SchoolLoginScreen", parent, flow, &FSMLoginComponent::onSchoolLoginBack);
    screen.root->setActive(false);
    flow->schoolLoginScreen = screen.root;
    flow->schoolLoginInstructionsText = screen.title;
    flow->schoolLoginInstructionsSubText = screen.subtitle;
    engine::Transform* at = screen.root->transform();
    flow->schoolLoginCentreID = makeField("CentreIDField", at, contentTop, flow->schoolLoginCenterIDPlaceholderText,
                                          flow, &FSMLoginComponent::onSchoolLoginFieldUpdate);
    flow->schoolLoginEmailAddress = makeField("UsernameField", at, contentTop + 110,
                                              flow->schoolLoginUsernameEmailPlaceholderText, flow,
                                              &FSMLoginComponent::onSchoolLoginFieldUpdate);
    flow->schoolLoginPassword = makeField("PasswordField", at, contentTop + 220,
                                          flow->schoolLoginPasswordPlaceholderText, flow,
                                          &FSMLoginComponent::onSchoolLoginFieldUpdate);
    makeLink("ForgotPasswordLink", at, contentTop + 320, text("loginForgotPassword"), flow,
             &FSMLoginComponent::selectSchoolForgotPassword);
    engine::Button* signIn = makeWideButton("LoginButton", at, contentTop + 400, colour(&ColourDataDefs::appBlue),
                                            flow->schoolLoginLoginButtonText, flow, &FSMLoginComponent::onSchoolLogin);
    signIn->interactable = false;
    flow->schoolLoginButton = signIn;
}

// Builds three screens: the reset form for personal accounts, the advice for school accounts and
// the confirmation. All three use the same back handler, which is given no argument to tell it
// which of them was showing.
void buildForgottenPasswordScreens(engine::Transform* parent, FSMLoginComponent* flow) {
    Screen personal = makeScreen("ForgotPasswordScreen", parent, flow, &FSMLoginComponent::onForgottenPasswordBack);
    personal.root->setActive(false);
    flow->forgotPasswordScreen = personal.root;
    // Two members refer to the same object, so activating or hiding it through one shows through
    // the other as well. The school screen below is stored twice in the same way.
    flow->b2cForgottenPassword = personal.root;
    flow->resetInstructionsHeader = personal.title;
    flow->resetInstructionsDesc = personal.subtitle;
    engine::Transform* at = personal.root->transform();
    // This screen uses its own figures instead of offsets from contentTop: the field at 380, the
    // button at 510 and the help link at 630. A change to subtitleHeight therefore moves the other
    // forms but not this one.
    flow->forgotPasswordEmail = makeField("EmailField", at, 380, flow->resetEmailPlaceholderText, flow,
                                          &FSMLoginComponent::onResetPasswordFieldUpdate);
    engine::Button* reset = makeWideButton("ResetButton", at, 510, colour(&ColourDataDefs::appBlue), flow->resetEmailText,
                                           flow, &FSMLoginComponent::onResetPassword);
    reset->interactable = false;
    flow->forgottenPasswordButton = reset;
    // The advice for school and workplace logins takes two lines or more in every language.
    makeLink("HelpLink", at, 630, "", flow, &FSMLoginComponent::onHelp, &flow->resetHelp, &flow->resetHelpSubText,
             true);

    Screen school = makeScreen("ForgotPasswordStudentScreen", parent, flow, &FSMLoginComponent::onForgottenPasswordBack);
    school.root->setActive(false);
    flow->forgotPasswordStudentScreen = school.root;
    flow->schoolForgottenPassword = school.root;
    flow->schoolLoginHelp = school.title;
    // The subtitle carries the whole advice on this screen, so it gets 160 units of height instead
    // of the usual 104.
    school.subtitle->rectTransform()->sizeDelta = {-2 * Style::margin, 160};
    flow->schoolLoginHelpInstructions = school.subtitle;

    Screen sent = makeScreen("ResetSentToUser", parent, flow, &FSMLoginComponent::onForgottenPasswordBack);
    sent.root->setActive(false);
    flow->ResetSentToUser = sent.root;
    // The title is not handed to the flow, so it stays blank. The message goes into the subtitle,
    // which is enlarged to 200 units for it.
    sent.title->setText("");
    sent.subtitle->rectTransform()->sizeDelta = {-2 * Style::margin, 200};
    flow->forgottenPasswordConfirmation = sent.subtitle;
}

// Builds the cover for a locked-out learner. Its texts stay empty until showLockoutBlocker fills
// them and activates the object. The flow is given the component rather than the object, because
// that method is its way in.
void buildLockout(engine::Transform* parent, FSMLoginComponent* flow) {
    engine::GameObject* blocker = StartupLayout::makeScreen("LockoutBlocker", parent, colour(&ColourDataDefs::appAdultBlue));
    auto* lockout = blocker->addComponent<LockoutBlockerComponent>();
    engine::GameObject* badge = engine::GameObject::createRect("Badge", blocker->transform());
    // The places on this cover are counted from the middle of the screen, upwards: the badge at
    // 300, the header at 130 and the body at -10.
    Style::place(badge->rectTransform(), {0.5f, 0.5f}, {0, 300}, {180, 180});
    auto* circle = badge->addComponent<engine::Image>();
    circle->sprite = Style::circleSprite();
    circle->color = colour(&ColourDataDefs::fullWhite);
    Style::makeIcon("Glyph", badge->transform(), Style::Icon::lock, 100, colour(&ColourDataDefs::appAdultBlue));
    engine::Text* header = Style::makeLabel("Header", blocker->transform(), "", Style::titleSize,
                                            colour(&ColourDataDefs::fullWhite), true);
    Style::place(header->rectTransform(), {0.5f, 0.5f}, {0, 130}, {StartupLayout::screenWidth - 2 * Style::margin, 80});
    engine::Text* body = Style::makeLabel("Body", blocker->transform(), "", Style::bodySize,
                                          colour(&ColourDataDefs::fullWhite));
    Style::place(body->rectTransform(), {0.5f, 0.5f}, {0, -10}, {StartupLayout::screenWidth - 4 * Style::margin, 180});
    engine::Button* logOut = StartupLayout::makeBottomButton("LogOutButton", blocker->transform(), "",
                                                             colour(&ColourDataDefs::appBlue), 3 * Style::margin);
    engine::Ref<LockoutBlockerComponent> ref(lockout);
    // Bound by hand because bindTo takes only methods of the flow, while this press goes to the
    // blocker's own component.
    logOut->onClick.bind([ref] {
        if (ref) ref->onLogOut();
    });
    lockout->headerText = header;
    lockout->bodyText = body;
    lockout->logOutText = logOut->getComponentInChildren<engine::Text>(true);
    blocker->setActive(false);
    flow->lockoutBlocker = lockout;
}

// Builds the loading cover. Unlike the other covers it is left active, so the scene opens behind
// it and stays covered until it is hidden through loadBlock.
void buildLoadBlock(engine::Transform* parent, FSMLoginComponent* flow) {
    engine::GameObject* cover = StartupLayout::makeScreen("LoadBlock", parent, colour(&ColourDataDefs::appBlue));
    engine::Text* title = Style::makeLabel("Title", cover->transform(), "Quorvia", 2 * Style::titleSize,
                                           colour(&ColourDataDefs::fullWhite), true);
    Style::place(title->rectTransform(), {0.5f, 0.5f}, {0, 40}, {StartupLayout::screenWidth, 120});
    engine::Text* loading = Style::makeLabel("Loading", cover->transform(), text("HSLoadingHeader"), Style::bodySize,
                                             colour(&ColourDataDefs::fullWhite));
    Style::place(loading->rectTransform(), {0.5f, 0.5f}, {0, -60}, {StartupLayout::screenWidth, 60});
    flow->loadBlock = cover;
}

// Over the screens while the social network's sign-in runs in the browser; Cancel gives the screens back.
void buildSocialWait(engine::Transform* parent, FSMLoginComponent* flow) {
    engine::GameObject* cover = engine::GameObject::createRect("SocialWait", parent);
    Style::stretch(cover->rectTransform());
    // Black at 55 per cent dims the screens behind the panel without hiding them.
    Style::makeBackdrop("Backdrop", cover->transform(), engine::Color{0, 0, 0, 0.55f});
    engine::Image* panel = Style::makePanel("Panel", cover->transform(), colour(&ColourDataDefs::fullWhite));
    Style::place(panel->rectTransform(), {0.5f, 0.5f}, {0, 0}, {StartupLayout::screenWidth - 2 * Style::margin, 320});
    engine::Text* waiting = Style::makeLabel("Text", panel->transform(), text("HSLoadingHeader"), Style::titleSize,
                                             colour(&ColourDataDefs::appHeaderGrey), true);
    // Keeps the text clear of the button. The lower offset adds up the margin under the button,
    // the button's height and a second margin above it.
    waiting->rectTransform()->setOffsetMin({Style::margin, 2 * Style::margin + Style::touchTarget});
    waiting->rectTransform()->setOffsetMax({-Style::margin, -Style::margin});
    engine::Button* cancel = Style::makeButton("CancelButton", panel->transform(), text("cancel"),
                                               colour(&ColourDataDefs::anotherBloodyGrey), colour(&ColourDataDefs::appHeaderGrey));
    // The height is half the button's size plus the margin, measured from the panel's lower edge.
    Style::place(cancel->rectTransform(), {0.5f, 0}, {0, Style::margin + Style::touchTarget / 2}, {300, Style::touchTarget});
    engine::Ref<FSMLoginComponent> ref(flow);
    cancel->onClick.bind([ref] {
        if (ref) ref->onCancelSocialWait();
    });
    cover->setActive(false);
    flow->socialWaitPanel = cover;
}

// Builds the error pop-up from the standard dialog, with the general error texts set here. The OK
// button calls the flow's closeError, so closing goes through the flow and not through the dialog.
void buildErrorDialog(engine::Transform* parent, FSMLoginComponent* flow) {
    engine::GameObject* dialog = buildStandardPopUpDialog("ErrorDialog");
    dialog->transform()->setParent(parent, false);
    auto* popUp = dialog->getComponent<PopUpDialogControllerStandard>();
    popUp->setText(text("errorGenericHeader"), text("errorGenericBody"));
    popup::setLabel(popUp->uiOKButton, text("ok"));
    engine::Ref<FSMLoginComponent> ref(flow);
    popUp->uiOKButton->onClick.bind([ref] {
        if (ref) ref->closeError();
    });
    dialog->setActive(false);
    flow->errorDialog = dialog;
}

// Puts the scene together. The flow component comes first because every builder needs it, both to
// bind handlers to and to store references in. Those members are filled only as the builders run,
// so the flow must not rely on them before this function has finished.
void buildScene() {
    engine::GameObject* flowObject = engine::GameObject::create("Login");
    auto* flow = flowObject->addComponent<FSMLoginComponent>();
    flow->languagesDownloadComponent = flowObject->addComponent<LanguagesDownloadComponent>();
    flow->analyticsComponent = flowObject->addComponent<MixpanelAnalyticsComponent>();
    flow->uiThemeComponent = flowObject->addComponent<UIThemeComponent>();
    // Added to the same object but, unlike the three components above, not stored in a member of
    // the flow.
    flowObject->addComponent<UserDownloadComponent>();

    engine::GameObject* canvas = StartupLayout::makeCanvas("Canvas");
    // The screens have a root of their own, stretched over the canvas. The covers are attached to
    // the canvas itself and after that root, so they lie over whichever screen is active; the
    // error dialog comes last so that it is above the other covers.
    engine::GameObject* screens = engine::GameObject::createRect("Screens", canvas->transform());
    Style::stretch(screens->rectTransform());
    engine::Transform* at = screens->transform();
    buildTypeScreen(at, flow);
    buildMethodScreen(at, flow);
    buildLoginScreen(at, flow);
    buildSignUpScreen(at, flow);
    buildSchoolLoginScreen(at, flow);
    buildForgottenPasswordScreens(at, flow);
    buildLockout(canvas->transform(), flow);
    buildLoadBlock(canvas->transform(), flow);
    buildSocialWait(canvas->transform(), flow);
    buildErrorDialog(canvas->transform(), flow);
}

}  // namespace

// Only registers the builder under the scene's name; nothing is built until the scene manager
// calls it.
void registerLoginScene() { engine::SceneManager::registerScene("Scene_Login", buildScene); }
