#pragma once
// Switches a text widget between an interface text and its untranslated twin, or between two data
// texts, each time its screen sends a SourceTextEvent on the screen's dispatcher.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/framework/EventDataBase.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Component.h"

namespace engine {
class Text;
}

class SourceTextEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("SourceTextEvent")
    SourceTextEvent() : EventDataBase(false) {}
};

// One substitution inside a text: every `replace` becomes `text`, or the text table's entry for the
// id `text` when `data` is true.
struct SourceReplaceModel {
    bool data = false;
    std::string replace;
    std::string text;

    SourceReplaceModel(std::string replace, std::string text, bool data)
        : data(data), replace(std::move(replace)), text(std::move(text)) {}
};

class SourceTextConverter : public engine::Component {
public:
    enum class Type { App = 0, Data = 1 };

    Type sourceType = Type::App;
    std::string id;
    engine::Ref<engine::Text> text;
    std::string orginalSourceText;
    std::string sourceText;
    std::optional<std::vector<SourceReplaceModel>> replace;
    bool sourceMode = false;
    std::shared_ptr<TovikLibs::Generic::EventsDispatcher> e;

    void init(const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& dispatcher);
    void init(const std::shared_ptr<TovikLibs::Generic::EventsDispatcher>& dispatcher, const std::string& original,
              const std::string& source);
    void destroy();
    void onSourceModeChanged(const SourceTextEvent& event);
    void setMode() { sourceMode = !sourceMode; }
    std::string onReplace(std::string value) const;

private:
    TovikLibs::Generic::EventsDispatcher::Callback<SourceTextEvent> listener();
};
