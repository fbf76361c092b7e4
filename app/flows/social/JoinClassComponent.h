#pragma once
// The classroom-code form: code, first and last name, each marked valid or invalid, with a help
// panel and a contact link; the owner's callback receives the three values as typed.
// `JoinClassSuccessComponent` is the screen shown once the server has taken the code.

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine
class UIThemeComponent;

class JoinClassComponent : public engine::Component {
public:
    using JoinCallback = std::function<void(const std::string& code, const std::string& firstName,
                                            const std::string& lastName)>;

    engine::Ref<engine::GameObject> helpObject;
    engine::Ref<engine::Text> helpBody;
    engine::Ref<engine::InputField> codeField;
    engine::Ref<engine::InputField> firstNameField;
    engine::Ref<engine::InputField> lastNameField;
    engine::Ref<UIThemeComponent> uiThemeComponent;

    void showPanel(bool show, JoinCallback callback);
    void onJoin();
    void codeIsInavlid();
    void onHelp();
    void onContactUs();

    bool showingHelp() const { return _showingHelp; }

private:
    void _setFieldValid(engine::InputField* field, bool isValid, bool hideAll);

    bool _showingHelp = false;
    JoinCallback _callback;
};

class JoinClassSuccessComponent : public engine::Component {
public:
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Text> goText;
    engine::Ref<engine::GameObject> primaryIcon;
    engine::Ref<engine::GameObject> secondaryIcon;

    void showScreen(const std::string& className, std::function<void()> callback, bool textOnly);
    void onGo();

private:
    std::function<void()> _callback;
};

namespace social {
// The product's web site, under which the help and contact pages lie.
std::string websiteAddress();
}  // namespace social
