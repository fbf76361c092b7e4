#pragma once
// The scene singleton whose object survives scene loads (marked whenever it is cached).

#include "app/framework/BaseBehaviourSingletonStandard.h"

namespace TovikLibs::TovikScene {

template <class TSingletonClass>
class BaseBehaviourSingletonPersistent : public detail::BaseBehaviourSingleton<TSingletonClass, true> {};

}  // namespace TovikLibs::TovikScene
