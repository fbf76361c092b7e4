// The content documents, the lessons and the update checks.

#include "app/data/LanguagesDownloadComponent.h"

#include "app/data/ServerRequestSupport.h"
#include "app/services/GameSettingsManager.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

using engine::net::Form;
using engine::net::Outcome;
using engine::net::Request;
using engine::net::RequestPtr;

namespace {

// Parses the whole reply and keeps only whether that worked. The parsed document is dropped, so
// whoever receives the reply text has to parse it again.
template <class Document>
bool readsAs(const std::string& replyText) {
    return engine::json::fromJson<Document>(replyText).ok();
}

void logFailure(Outcome outcome) { engine::Debug::log("FAIL: " + std::string(engine::net::outcomeName(outcome))); }

}  // namespace

std::string LanguagesDownloadComponent::_getPlatformString() { return server_requests::platformString(); }

// Joins the two parts without adding a separator, so the configured address has to end with its
// own slash. The settings are read on each call, so a changed address applies from the next
// request on.
std::string LanguagesDownloadComponent::_endpoint(const char* name) const {
    return GameSettingsManager::instance().gameDataSettings().gameDataURL + name;
}

// Common path of every download and check in this class. It wraps the caller's callbacks in one
// completion, which judges the reply by the rule and then calls at most one of them. Any callback
// may be empty; that result is then silently dropped.
void LanguagesDownloadComponent::_startRequest(RequestPtr& slot, RequestPtr request, ReplyRule rule,
                                               DocumentCheck readable, ReplyCallback onSuccess, Callback onFail,
                                               Callback onOffline) {
    // The request finishes after this function has returned, so the rule, the check and the
    // callbacks are moved into the completion. Capturing them by reference would leave it with
    // dead parameters.
    auto completion = [rule, readable = std::move(readable), onSuccess = std::move(onSuccess),
                       onFail = std::move(onFail), onOffline = std::move(onOffline)](Outcome outcome,
                                                                                     const std::string& reply) {
        // A failed request is treated alike under all rules. Even for lessons it leads to onFail;
        // onOffline is kept for a request that succeeded with an empty reply.
        if (outcome != Outcome::Success) {
            logFailure(outcome);
            if (onFail) onFail();
            return;
        }
        switch (rule) {
            // Lesson replies are tested for emptiness only. Text that cannot be parsed still
            // reaches onSuccess, so the receiver has to handle a parse error.
            case ReplyRule::Lessons:
                if (reply.empty()) {
                    if (onOffline) onOffline();
                    return;
                }
                break;
            // Both rules turn an empty reply into a failure, but only Document also runs the
            // readability check. A malformed answer to an update check is therefore passed on to
            // onSuccess.
            case ReplyRule::UpdateCheck:
            case ReplyRule::Document:
                // A document that is empty or unreadable would replace the stored one with nothing.
                if (reply.empty() || (rule == ReplyRule::Document && readable && !readable(reply))) {
                    // The outcome logged here is Success, because the transfer worked and only its
                    // content was rejected.
                    logFailure(outcome);
                    if (onFail) onFail();
                    return;
                }
                break;
        }
        if (onSuccess) onSuccess(reply);
    };
    // The step goes on after this function returns, so the slot has to be a member of the
    // component, as it is for all callers here, and not a local variable.
    startStep(server_requests::sendAndReport(*this, &slot, std::move(request), std::move(completion)));
}

void LanguagesDownloadComponent::startSourceLanguagesDownload(const std::optional<std::string>& userID,
                                                              ReplyCallback onSuccess, Callback onFail) {
    const std::string address = _endpoint("getsourcelanguagesv37");
    // The condition is the whole "absent or empty" test, as the conditional operator binds more
    // loosely than the logical or. The ID is dereferenced only in the branch where it has a value.
    RequestPtr request = !userID || userID->empty() ? Request::get(address)
                                                    : Request::post(address, Form().add("userID", *userID));
    _startRequest(webRequestSourceLanguages, std::move(request), ReplyRule::Document,
                  readsAs<SourceLanguagesDataModel>, std::move(onSuccess), std::move(onFail), nullptr);
}

// The source language is the only field sent; no session is needed to ask for the app text.
void LanguagesDownloadComponent::startAppTextDownload(const std::string& sourceLanguage, ReplyCallback onSuccess,
                                                      Callback onFail) {
    _startRequest(webRequestAppText, Request::post(_endpoint("getapptext"), Form().add("source", sourceLanguage)),
                  ReplyRule::Document, readsAs<AppTextDataModel>, std::move(onSuccess), std::move(onFail), nullptr);
}

// The user ID comes from the caller, while the session pair is that of the current learner. The
// caller has to make sure that both belong to the same user.
void LanguagesDownloadComponent::startLanguagesDownload(const std::string& sourceLanguage, const std::string& userID,
                                                        ReplyCallback onSuccess, Callback onFail) {
    const auto learner = server_requests::currentLearner();
    Form form;
    form.add("source", sourceLanguage)
        .add("userID", userID)
        .add("sessionID", learner.sessionID)
        .add("sessionKey", learner.sessionKey);
    // Readability is decided by readLanguagesDataModel instead of the generic readsAs, so a change
    // to that reader also changes which replies are accepted here.
    _startRequest(
        webRequestLanguages, Request::post(_endpoint("getlanguagesv3"), std::move(form)), ReplyRule::Document,
        [](const std::string& reply) { return readLanguagesDataModel(reply).ok(); }, std::move(onSuccess),
        std::move(onFail), nullptr);
}

// Takes the user ID from the current learner, unlike startLanguagesDownload. Of the requests in
// this class, this is the one that also names the platform.
void LanguagesDownloadComponent::startCategoriesDownload(const std::string& languageID, ReplyCallback onSuccess,
                                                         Callback onFail) {
    const auto learner = server_requests::currentLearner();
    Form form;
    form.add("languageID", languageID)
        .add("userID", learner.userID)
        .add("bundleVersion", server_requests::bundleVersion())
        .add("sessionID", learner.sessionID)
        .add("sessionKey", learner.sessionKey)
        .add("platform", _getPlatformString());
    _startRequest(webRequestCategories, Request::post(_endpoint("getcategoriesv48"), std::move(form)),
                  ReplyRule::Document, readsAs<CategoriesDataModel>, std::move(onSuccess), std::move(onFail), nullptr);
}

// No readability check is passed, since the Lessons rule does not use one. Callers should expect
// three endings: reply text, failure, or offline for an empty reply.
void LanguagesDownloadComponent::startWordsDownload(const std::string& sourceLanguage,
                                                    const std::string& targetLanguage, const std::string& categoryID,
                                                    ReplyCallback onSuccess, Callback onFail, Callback onOffline) {
    const auto learner = server_requests::currentLearner();
    Form form;
    form.add("sessionID", learner.sessionID)
        .add("sessionKey", learner.sessionKey)
        .add("userID", learner.userID)
        .add("source", sourceLanguage)
        .add("target", targetLanguage)
        .add("category", categoryID)
        .add("bundleVersion", server_requests::bundleVersion());
    _startRequest(webRequestWords, Request::post(_endpoint("getwordsv49"), std::move(form)), ReplyRule::Lessons,
                  nullptr, std::move(onSuccess), std::move(onFail), std::move(onOffline));
}

// Follows the same reply rule as startWordsDownload, but one language ID takes the place of the
// source, target and category.
void LanguagesDownloadComponent::startCustomLessonsDownload(const std::string& languageID, ReplyCallback onSuccess,
                                                            Callback onFail, Callback onOffline) {
    const auto learner = server_requests::currentLearner();
    Form form;
    form.add("sessionID", learner.sessionID)
        .add("sessionKey", learner.sessionKey)
        .add("userID", learner.userID)
        .add("languageID", languageID)
        .add("bundleVersion", server_requests::bundleVersion());
    _startRequest(webRequestCustomLesson, Request::post(_endpoint("get-user-custom-lessons"), std::move(form)),
                  ReplyRule::Lessons, nullptr, std::move(onSuccess), std::move(onFail), std::move(onOffline));
}

// The update checks have slots of their own, so a check does not displace the request of a running
// download of the same document.
void LanguagesDownloadComponent::checkForSourceLanguageUpdate(ReplyCallback onSuccess, Callback onFail) {
    _startRequest(webRequestSourceLanguagesUpdate, Request::get(_endpoint("checksourcelanguages")),
                  ReplyRule::UpdateCheck, nullptr, std::move(onSuccess), std::move(onFail), nullptr);
}

void LanguagesDownloadComponent::checkForAppTextUpdate(const std::string& sourceLanguage, ReplyCallback onSuccess,
                                                       Callback onFail) {
    _startRequest(webRequestAppTextUpdate,
                  Request::post(_endpoint("checkapptext"), Form().add("source", sourceLanguage)),
                  ReplyRule::UpdateCheck, nullptr, std::move(onSuccess), std::move(onFail), nullptr);
}

// Sends the session pair without a user ID, whereas the matching download sends both.
void LanguagesDownloadComponent::checkForLanguageUpdate(const std::string& sourceLanguage, ReplyCallback onSuccess,
                                                        Callback onFail) {
    const auto learner = server_requests::currentLearner();
    Form form;
    form.add("sessionID", learner.sessionID).add("sessionKey", learner.sessionKey).add("source", sourceLanguage);
    _startRequest(webRequestLanguagesUpdate, Request::post(_endpoint("checklanguages"), std::move(form)),
                  ReplyRule::UpdateCheck, nullptr, std::move(onSuccess), std::move(onFail), nullptr);
}

// Categories are checked for a pair of source and target language, while startCategoriesDownload
// names them by one language ID. The caller needs both forms at hand.
void LanguagesDownloadComponent::checkForCategoriesUpdate(const std::string& sourceLanguage,
                                                          const std::string& targetLanguage, ReplyCallback onSuccess,
                                                          Callback onFail) {
    const auto learner = server_requests::currentLearner();
    Form form;
    form.add("sessionID", learner.sessionID)
        .add("sessionKey", learner.sessionKey)
        .add("source", sourceLanguage)
        .add("target", targetLanguage);
    _startRequest(webRequestCategoriesUpdate, Request::post(_endpoint("checkcategories"), std::move(form)),
                  ReplyRule::UpdateCheck, nullptr, std::move(onSuccess), std::move(onFail), nullptr);
}
