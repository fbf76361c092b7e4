/*
 * Flips a label between two texts on each SourceTextEvent. init subscribes to the dispatcher and
 * destroy unsubscribes; onSourceModeChanged toggles sourceMode and picks the text, from the two
 * stored strings for Data or from the text table by id for App. Only table texts pass through
 * onReplace, which reads the mode already toggled.
 */
#include "app/services/SourceTextConverter.h"

#include <stdexcept>

#include "app/data/DataDefsManager.h"
#include "app/data/StringDataDefs.h"
#include "engine/ui/Text.h"

using TovikLibs::Generic::EventsDispatcher;

EventsDispatcher::Callback<SourceTextEvent> SourceTextConverter::listener() {
    return {this, &SourceTextConverter::onSourceModeChanged, "onSourceModeChanged"};
}

void SourceTextConverter::init(const std::shared_ptr<EventsDispatcher>& dispatcher) {
    // Drops any earlier subscription, so a second init does not leave the label listening twice.
    destroy();
    e = dispatcher;
    if (e) e->listenerAdd<SourceTextEvent>(listener());
}

void SourceTextConverter::init(const std::shared_ptr<EventsDispatcher>& dispatcher, const std::string& original,
                               const std::string& source) {
    init(dispatcher);
    orginalSourceText = original;
    sourceText = source;
    sourceMode = true;
    sourceType = Type::Data;
    // Toggles once by hand: sourceMode goes from true to false and the label shows the original.
    // The first real event then shows the source text.
    onSourceModeChanged(SourceTextEvent());
}

void SourceTextConverter::destroy() {
    if (!e) return;
    // The member is cleared before the removal, so a second destroy returns at once even if
    // listenerRemove throws.
    auto dispatcher = std::move(e);
    e = nullptr;
    try {
        dispatcher->listenerRemove<SourceTextEvent>(listener());
    } catch (const std::invalid_argument&) {
        // The screen destroyed its dispatcher first, and the subscription went with it.
    }
}

void SourceTextConverter::onSourceModeChanged(const SourceTextEvent&) {
    const bool old = sourceMode;
    sourceMode = !old;
    if (sourceType == Type::Data) {
        if (text) text->setText(old ? orginalSourceText : sourceText);
        return;
    }
    // An id the table does not know (a twin that was never made, say) leaves the label as it is.
    const std::string wanted = old ? id : id + "Unlocalised";
    if (!StringDataDefs::has(wanted)) return;
    std::string shown = DataDefsManager::instance().text(wanted);
    if (replace) shown = onReplace(shown);
    if (text) text->setText(shown);
}

std::string SourceTextConverter::onReplace(std::string value) const {
    if (!replace) return value;
    for (const auto& substitution : *replace) {
        // An empty search text matches at every position, so the loop below would never end.
        if (substitution.replace.empty()) continue;
        const std::string substitute =
            substitution.data
                ? DataDefsManager::instance().text(sourceMode ? substitution.text + "Unlocalised" : substitution.text)
                : substitution.text;
        // Searching goes on after the inserted text, so replacing "a" with "aa" does not match its
        // own output.
        for (size_t at = value.find(substitution.replace); at != std::string::npos;
             at = value.find(substitution.replace, at + substitute.size())) {
            value.replace(at, substitution.replace.size(), substitute);
        }
    }
    return value;
}
