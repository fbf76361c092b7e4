/*
 * Runs the panels beside the word-card carousel and fetches the audio of sentence translations.
 * The frame component switches the sentence and grammar panels on and off and makes its parent
 * measure itself again after a content change. Audio requests carry the learner's session, so the
 * target address is checked before anything is sent. The tip scroller is set up by init, then
 * filled by addView; after that onButtonScroll moves between pages, with isSwiping marking a
 * running tween and currentIndex the page reached.
 */
#include "app/flows/journey/CarouselDataPanelComponent.h"

#include "app/data/ServerRequestSupport.h"
#include "app/services/GameSettingsManager.h"
#include "app/services/MixpanelAnalyticsComponent.h"
#include "engine/audio/AudioReplyDecoder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/net/Address.h"
#include "engine/net/Request.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

// The anchors are fractions of the parent's width, so they set how much room the header gets: half
// the width (0.25 to 0.75) with resize, otherwise 30 percent (0.35 to 0.65).
void InfoPanelComponent::setHeaderText(const std::string& text, bool resize) {
    if (!headerText) return;
    headerText->setText(text);
    if (auto* parent = dynamic_cast<engine::RectTransform*>(headerText->transform()->parent())) {
        parent->anchorMin.x = resize ? 0.25f : 0.35f;
        parent->anchorMax.x = resize ? 0.75f : 0.65f;
    }
}

// Records which content the panel holds and puts the border last among its siblings, so that it
// draws over them. It does not make the panel visible; toggleInfoPanel does that.
void InfoPanelComponent::showPanel(InfoPanelOptions optionID) {
    _currentData = optionID;
    if (border) border->setAsLastSibling();
}

void InfoPanelComponent::destroyContent() {
    if (!contentArea) return;
    for (engine::Transform* child : contentArea->children()) {
        // The border may sit inside the content area, so the child with this exact name survives
        // the clearing. Renaming that object would get it destroyed with the rows.
        if (child->gameObject()->name != "Border") engine::destroy(child->gameObject());
    }
}

void GrammarTipsComponent::destroyContent() {
    if (!contentArea) return;
    for (engine::Transform* child : contentArea->children()) engine::destroy(child->gameObject());
}

void CarouselDataPanelComponent::display() {
    if (gameObject()->activeInHierarchy()) startStep(_remeasure());
}

// Forces a new layout pass by switching the parent's vertical fit off and on again. The first six
// frames let new content settle; the next six let the layout run unconstrained before the
// preferred height is taken again. Without a parent or a fitter on it, nothing changes.
engine::Step CarouselDataPanelComponent::_remeasure() {
    for (int i = 0; i < 6; ++i) co_await engine::endOfFrame();
    engine::Transform* parent = transform()->parent();
    auto* fitter = parent ? parent->gameObject()->getComponent<engine::ContentSizeFitter>() : nullptr;
    if (!fitter) co_return;
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
    for (int i = 0; i < 6; ++i) co_await engine::endOfFrame();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
}

void CarouselDataPanelComponent::toggleInfoPanel(bool show) {
    if (infoPanel) infoPanel->gameObject()->setActive(show);
}

void CarouselDataPanelComponent::toggleGrammarPanel(bool show) {
    if (grammarPanel) grammarPanel->gameObject()->setActive(show);
}

// On an object that is inactive in the hierarchy no request starts and audioReceived is not
// called, so a caller must not wait for an answer in that case.
void CarouselAudioContentComponent::getTranslationAudio(const std::string& URL,
                                                        std::function<void(std::shared_ptr<engine::AudioClip>)> audioReceived) {
    if (gameObject()->activeInHierarchy()) startStep(_fetch(URL, std::move(audioReceived)));
}

namespace {
// The session values go only to the app server's own host: over https, or over plain http when
// that server is on a loopback address (the local server), where they never leave the machine.
bool sessionMayGoTo(const std::string& URL, const std::string& appServer) {
    if (MixpanelAnalyticsComponent::carriesSessionValues(URL, appServer)) return true;
    const auto address = engine::net::Address::parse(URL);
    const auto server = engine::net::Address::parse(appServer);
    // Host equality with a loopback server makes the target loopback too. The port must match as
    // well: with the server on 8080, an address on 8081 of the same host is refused. An address
    // that fails to parse is also refused.
    return address && server && address->scheme() == "http" && server->scheme() == "http" && server->isLoopback() &&
           address->host() == server->host() && address->port() == server->port();
}
}  // namespace

// Takes both arguments by value because the coroutine goes on after the caller's own objects may
// be gone. A refused address or a failed request answers with a null clip.
engine::Step CarouselAudioContentComponent::_fetch(std::string URL,
                                                   std::function<void(std::shared_ptr<engine::AudioClip>)> audioReceived) {
    const std::string& appServer = GameSettingsManager::instance().gameDataSettings().userDataURL;
    // This check has to come before the form is built and sent, since the form holds the session
    // ID and key.
    if (!sessionMayGoTo(URL, appServer)) {
        engine::Debug::logWarning("A translation audio address off the app server was refused");
        if (audioReceived) audioReceived(nullptr);
        co_return;
    }
    const auto learner = server_requests::currentLearner();
    engine::net::Form form;
    form.add("sessionID", learner.sessionID).add("sessionKey", learner.sessionKey).add("useOGG", "true");
    auto request = engine::net::Request::post(URL, std::move(form));
    request->decodeAs<engine::AudioClip>();
    co_await request->send();
    if (!audioReceived) co_return;
    if (request->outcome() != engine::net::Outcome::Success) {
        audioReceived(nullptr);
        co_return;
    }
    audioReceived(request->media<engine::AudioClip>());
}

// Starts a new set of pages: the old dots are destroyed along with the lists that refer to them.
// It must run before the first addView, or the views added earlier are forgotten.
void GrammarTipScroller::init() {
    _isActive = true;
    currentIndex = 0;
    views.clear();
    indicators.clear();
    if (!progress) return;
    for (engine::Transform* child : progress->children()) engine::destroy(child->gameObject());
}

// Adds the view and its dot at the same index, which setProgress relies on. Without a progress
// holder no dots are made and the pages still scroll.
void GrammarTipScroller::addView(engine::GameObject* view) {
    views.emplace_back(view);
    if (!progress) return;
    engine::GameObject* dot = engine::GameObject::createRect("Indicator", progress.get());
    auto* rect = dot->rectTransform();
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 0};
    rect->setLocalScale({1, 1, 1});
    auto* image = dot->addComponent<engine::Image>();
    image->preserveAspect = true;
    image->sprite = engine::Resources::load<engine::Sprite>("NewUI/Circles/SmallCircle");
    auto* element = dot->addComponent<engine::LayoutElement>();
    element->minWidthValue = 10;
    element->preferredWidthValue = 10;
    indicators.emplace_back(dot);
}

// Greys every dot first, then colours the current one blue. An index outside the list leaves them
// all grey.
void GrammarTipScroller::setProgress(int32_t index) {
    for (auto& dot : indicators) {
        if (auto* image = dot ? dot->getComponent<engine::Image>() : nullptr) image->color = {0.8745098f, 0.8745098f, 0.8745098f, 1};
    }
    if (index >= 0 && static_cast<size_t>(index) < indicators.size() && indicators[index]) {
        if (auto* image = indicators[index]->getComponent<engine::Image>()) image->color = {0.10980392f, 0.654902f, 0.9411765f, 1};
    }
}

// Steps by direction and stops at the ends: on page 2 of three views (indices 0 to 2), +1 gives 3,
// which is put back to 2 with no tween.
void GrammarTipScroller::onButtonScroll(int32_t direction) {
    currentIndex += direction;
    const int32_t count = static_cast<int32_t>(views.size());
    if (currentIndex < 0) {
        currentIndex = 0;
        isSwiping = false;
        return;
    }
    if (currentIndex >= count) {
        currentIndex = count - 1;
        isSwiping = false;
        return;
    }
    engine::ScrollRect* scroll = scrollView ? scrollView.get() : gameObject()->getComponent<engine::ScrollRect>();
    auto& view = views[currentIndex];
    if (!scroll || !scroll->content || !view) return;
    isSwiping = true;
    engine::Ref<GrammarTipScroller> self(this);
    // The content moves opposite to the view's own offset: a view at x = 600 brings the content to
    // -600 within half a second. The guarded self keeps the completion callback from touching a
    // destroyed scroller.
    engine::Tweens::moveLocalX(scroll->content.get(), -view->transform()->localPosition().x, 0.5)
        .setEase("easeInOutQuad")
        .setOnComplete([self] {
            if (self) self->_onComplete();
        });
    setProgress(currentIndex);
}

// Notes where the first touch begins and ends. Touches during a page tween are ignored, as are
// those before init.
void GrammarTipScroller::Update() {
    if (!_isActive || isSwiping) return;
    if (engine::Input::touchCount() == 0) return;
    const auto touch = engine::Input::getTouch(0);
    if (touch.phase == engine::TouchPhase::Began) beginPosition = touch.position.x;
    if (touch.phase == engine::TouchPhase::Ended) endPosition = touch.position.x;
}
