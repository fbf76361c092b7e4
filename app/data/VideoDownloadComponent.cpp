/*
 * Both public methods pass their own slot to one shared coroutine and return its step.
 */
#include "app/data/VideoDownloadComponent.h"

#include "app/data/ServerRequestSupport.h"

using engine::net::Request;

namespace {

// `url` and `callback` are taken by value so that the coroutine frame owns them; `owner` and
// `slot` are references, so the component must outlive the step.
engine::Step download(const engine::Component& owner, engine::net::RequestPtr& slot, std::string url,
                      VideoDownloadComponent::DownloadCallback callback) {
    auto request = Request::getMedia(std::move(url));
    // Capturing locals by reference works because the frame stays alive while this await is
    // pending.
    co_await server_requests::sendAndReport(owner, &slot, request,
                                            [&request, &callback](engine::net::Outcome, const std::string&) {
                                                if (callback) callback(*request);
                                            });
}

}  // namespace

engine::Step VideoDownloadComponent::startVideoDownload(std::string URL, DownloadCallback videoDownloaded) {
    return download(*this, webRequestVideo, std::move(URL), std::move(videoDownloaded));
}

engine::Step VideoDownloadComponent::startVideoIconDownload(std::string URL, DownloadCallback videoIconDownloaded) {
    return download(*this, webRequestVideoIcon, std::move(URL), std::move(videoIconDownloaded));
}
