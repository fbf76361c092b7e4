#pragma once
// The bottom navigation bar: greets the learner, shows the flag of the language being learnt,
// highlights the screen's own item, badges the number of open tasks, and hands a tapped item to the
// handler that its screen passed in; the screen decides where to go.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/framework/EnumNames.h"
#include "app/framework/EventsDispatcher.h"
#include "app/services/SourceTextConverter.h"
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

enum class NavItems : int32_t { Home = 0, Tasks = 1, Profile = 2, LanguageSelect = 3 };
TOVIK_ENUM_NAMES(NavItems, Home, Tasks, Profile, LanguageSelect)

class NavigationBarComponent : public engine::Component {
public:
    using Callback = std::function<void(NavItems)>;

    NavItems selected = NavItems::Home;
    engine::Ref<engine::Text> home, tasks, profile;
    engine::Ref<engine::Graphic> homeIcon, tasksIcon, profileIcon;
    engine::Ref<engine::Image> flag;
    engine::Ref<engine::GameObject> schoolIcon;
    engine::Ref<engine::GameObject> flipButton;
    engine::Ref<engine::GameObject> homeSelector, tasksSelector, profileSelector;
    engine::Ref<engine::GameObject> homeButton, tasksButton, profileButton;
    std::vector<engine::Ref<engine::Image>> selectorMasks;
    engine::Ref<engine::Text> welcomeMessage;
    engine::Ref<engine::Text> welcomeMessageName;
    // Its first text shows the number.
    engine::Ref<engine::GameObject> taskCounter;

    void initNav(Callback callback, const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher);

    void onLearn() { _report(NavItems::Home); }
    void onTasks() { _report(NavItems::Tasks); }
    void onProfile() { _report(NavItems::Profile); }
    void onLanguageSelect() { _report(NavItems::LanguageSelect); }

    void _setSourceTextComponent(engine::Text* label, const std::string& id,
                                 const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& eventsDispatcher,
                                 std::optional<std::vector<SourceReplaceModel>> replace);
    void _initHomeworkCount();
    void _onGotAssignments(const std::string& items);

    // The colour of the highlights: adult-education blue, or the bar's own background colour.
    engine::Color highlightColour() const;

private:
    void _report(NavItems item);

    Callback _callback;
};
