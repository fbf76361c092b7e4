/*
 * Puts a reading extract's header, body and footer into three labels: initExtract keeps the data,
 * and a step started from it writes the labels at the end of the frame.
 */
#include "app/flows/lesson/LessonTextExtractComponent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void LessonTextExtractComponent::_submAwake() {
    BaseBehaviour::_submAwake();
    _eventsDispatcher = TovikLibs::Generic::EventsDispatcher::eventsDispatcherCreate(gameObject()->name);
}

void LessonTextExtractComponent::_submOnDestroy() {
    BaseBehaviour::_submOnDestroy();
    TovikLibs::Generic::EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher);
    _eventsDispatcher.reset();
}

void LessonTextExtractComponent::initExtract(std::shared_ptr<LessonExtractDataModel> extractData) {
    _extractData = std::move(extractData);
    // On an inactive panel the extract is only stored; the labels keep their old text until
    // initExtract runs again with the panel active.
    if (gameObject()->activeInHierarchy()) startStep(_setText());
}

engine::Step LessonTextExtractComponent::_setText() {
    co_await engine::endOfFrame();
    if (!_extractData) co_return;
    // An empty part keeps what the panel showed.
    if (headerText && !_extractData->header.empty()) headerText->setText(_extractData->header);
    if (bodyText && !_extractData->body.empty()) bodyText->setText(_extractData->body);
    if (footerText && !_extractData->footer.empty()) footerText->setText(_extractData->footer);
}
