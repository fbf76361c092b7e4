/*
 * Carries the identity of a pressed button from a view to its listeners, as a record that is not
 * permanent.
 */
#pragma once
// Button events of the interface kit's views.

#include "app/framework/EnumNames.h"
#include "app/framework/EventDataBase.h"

namespace TovikLibs::TovikScene {

template <class TEnumButtonID>
class BaseMVCUIEventButtonPressed : public Generic::EventDataBase {
public:
    // Shared by every button enumeration whose record declares no key of its own.
    TOVIK_EVENT_TYPE("BaseMVCUIEventButtonPressed")

    BaseMVCUIEventButtonPressed() : EventDataBase(false) {}
    explicit BaseMVCUIEventButtonPressed(TEnumButtonID buttonID) : EventDataBase(false), buttonID(buttonID) {}

    TEnumButtonID buttonID{};
};

enum class EnumButtonIDsNavigation { Next, Back };
TOVIK_ENUM_NAMES(EnumButtonIDsNavigation, Next, Back)

class BaseMVCUIEventButtonNavigationPressed : public BaseMVCUIEventButtonPressed<EnumButtonIDsNavigation> {
public:
    // Without this line the record would inherit the base key and be indistinguishable by key from
    // other button events.
    TOVIK_EVENT_TYPE("MVCUIEventButtonNavPressed")

    BaseMVCUIEventButtonNavigationPressed() = default;
    explicit BaseMVCUIEventButtonNavigationPressed(EnumButtonIDsNavigation buttonID)
        : BaseMVCUIEventButtonPressed(buttonID) {}
};

}  // namespace TovikLibs::TovikScene
