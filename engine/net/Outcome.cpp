/*
 * Gives each outcome its fixed name, as a view of a string literal that stays valid throughout the
 * run.
 */
#include "engine/net/Outcome.h"

namespace engine::net {

std::string_view outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::InProgress: return "InProgress";
        case Outcome::Success: return "Success";
        case Outcome::ConnectionError: return "ConnectionError";
        case Outcome::ProtocolError: return "ProtocolError";
        case Outcome::DataProcessingError: return "DataProcessingError";
    }
    // Reached only by a value outside the enumeration.
    return "InProgress";
}

}  // namespace engine::net
