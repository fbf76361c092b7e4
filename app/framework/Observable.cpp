#include "app/framework/Observable.h"

#include <algorithm>
#include <stdexcept>

OnChangeListener::~OnChangeListener() {
    for (Observable* model : _observing) model->_forget(this);
}

Observable::~Observable() {
    for (OnChangeListener* listener : _listeners) {
        if (!listener) continue;
        auto& observing = listener->_observing;
        auto found = std::find(observing.begin(), observing.end(), this);
        if (found != observing.end()) observing.erase(found);
    }
}

void Observable::_refuseChangeWhileWalking() const {
    if (_walking > 0) throw std::logic_error("Collection was modified; enumeration operation may not execute.");
}

void Observable::addListener(OnChangeListener* listener) {
    _refuseChangeWhileWalking();
    if (!listener) return;
    _listeners.push_back(listener);
    listener->_observing.push_back(this);
}

void Observable::removeListener(OnChangeListener* listener) {
    _refuseChangeWhileWalking();
    auto found = std::find(_listeners.begin(), _listeners.end(), listener);
    if (found == _listeners.end()) return;
    _listeners.erase(found);
    auto& observing = listener->_observing;
    auto mine = std::find(observing.begin(), observing.end(), this);
    if (mine != observing.end()) observing.erase(mine);
}

void Observable::_forget(OnChangeListener* listener) {
    // Every occurrence: the listener is gone. During a walk the slots are only cleared.
    for (auto& slot : _listeners) {
        if (slot == listener) slot = nullptr;
    }
    if (_walking == 0) std::erase(_listeners, nullptr);
}
