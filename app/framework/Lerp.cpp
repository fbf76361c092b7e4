#include "app/framework/Lerp.h"

#include "engine/core/Time.h"

namespace TovikLibs::TovikScene {

Lerp::Lerp() : _eventsDispatcher(Generic::EventsDispatcher::eventsDispatcherCreate("Lerp")) {}

Lerp::~Lerp() { Generic::EventsDispatcher::eventsDispatcherDestroy(_eventsDispatcher); }

void Lerp::start(float duration) {
    _lerpDuration = duration;
    _lerpIncrement = 0;
    _isLerping = true;
    _lerpRate = 1.0f / duration;
    _dispatch(EnumLerpState::Started);
}

void Lerp::stop() { _dispatch(EnumLerpState::Stopped); }

void Lerp::update() {
    if (!_isLerping) return;
    if (_lerpIncrement > 1) {
        _isLerping = false;
        _dispatch(EnumLerpState::Finished);
        return;
    }
    _dispatch(EnumLerpState::Update);
    _lerpIncrement += static_cast<float>(engine::Time::deltaTime()) * _lerpRate;
}

void Lerp::_dispatch(EnumLerpState state) { _eventsDispatcher->dispatch(LerpStateEvent(state, _lerpIncrement)); }

}  // namespace TovikLibs::TovikScene
