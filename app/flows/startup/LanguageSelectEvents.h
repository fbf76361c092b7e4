/*
 * Carries choices from the lists to their listeners as small event objects. The two option events
 * share the chosen language model through a shared_ptr, and the Go event has no payload.
 */
#pragma once
// The choices that the language lists report: a target option, a source option, and the Go button.

#include <memory>

#include "app/data/models/ContentDataModels.h"
#include "app/framework/EventDataBase.h"

class LanguageOptionSelectEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("LanguageOptionSelectEvent")

    std::shared_ptr<LanguageDataModel> language;

    LanguageOptionSelectEvent() : EventDataBase(false) {}
    // The pointer may be null, since an option without data passes on what it holds; listeners
    // have to check it.
    explicit LanguageOptionSelectEvent(std::shared_ptr<LanguageDataModel> language)
        : EventDataBase(false), language(std::move(language)) {}
};

class SourceLanguageOptionSelectEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("SourceLanguageOptionSelectEvent")

    std::shared_ptr<SourceLanguageDataModel> sourceLanguage;

    SourceLanguageOptionSelectEvent() : EventDataBase(false) {}
    explicit SourceLanguageOptionSelectEvent(std::shared_ptr<SourceLanguageDataModel> sourceLanguage)
        : EventDataBase(false), sourceLanguage(std::move(sourceLanguage)) {}
};

// Sent by LanguageSelectComponent::_onGo; a listener has to get the current choice from elsewhere.
class DownloadAppTextEvent : public TovikLibs::Generic::EventDataBase {
public:
    TOVIK_EVENT_TYPE("DownloadAppTextEvent")

    DownloadAppTextEvent() : EventDataBase(false) {}
};
