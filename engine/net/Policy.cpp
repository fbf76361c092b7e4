/*
 * Keeps one shared Policy, built on the first call.
 */
#include "engine/net/Policy.h"

namespace engine::net {

Policy& Policy::current() {
    static Policy policy;
    return policy;
}

}  // namespace engine::net
