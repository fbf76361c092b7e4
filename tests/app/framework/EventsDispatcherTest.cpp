/*
 * Checks the event dispatcher: who is called for a record, in which order, and what happens when
 * listeners or the dispatcher itself change or vanish during a dispatch. Listeners are stored
 * under a text key taken from the record's class, and their exact record type is checked against
 * those already there. Most tests subscribe two small objects that write to one journal, so its
 * order is the call order. The registry of dispatchers, the log sink and one logging flag are
 * shared by the process, so tests compare ids and counts relatively and put the logging back
 * afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestEvents.h"
#include "app/framework/BaseFSMControllerEventStateChanged.h"
#include "app/framework/EventsDispatcher.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"

using TovikLibs::Generic::BaseFSMControllerEventStateChanged;
using TovikLibs::Generic::EventDataBase;
using TovikLibs::Generic::EventsDispatcher;
using frameworktest::KeptEvent;
using frameworktest::LoudPingEvent;
using frameworktest::PingEvent;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using PingCallback = EventsDispatcher::Callback<PingEvent>;

// Writes its name and the event's value, such as "A:1", to a journal it does not own. Two
// listeners sharing a journal show their relative order.
class Listener {
public:
    explicit Listener(std::string name, std::vector<std::string>* journal) : name(std::move(name)), journal(journal) {}
    void onPing(const PingEvent& event) { journal->push_back(name + ":" + std::to_string(event.value)); }
    std::string name;
    std::vector<std::string>* journal;
};

// An engine component as listener, so its object can be destroyed by the engine while the
// subscription still stands.
class ListeningComponent : public engine::Component {
public:
    void onPing(const PingEvent& event) { journal->push_back("component:" + std::to_string(event.value)); }
    std::vector<std::string>* journal = nullptr;
};

// Global because a plain function has no object to hold a journal. It keeps its content between
// tests, so clear it before checking.
std::vector<std::string> freeJournal;
void freePing(const PingEvent&) { freeJournal.push_back("free"); }

// Two unrelated enums, used to make two record types that share one event key.
enum class EnumA { One, Two };
enum class EnumB { Uno, Dos };

// Turns a thrown exception into its message. If nothing is thrown the result is empty, so
// comparing it with an expected text also fails when the error is missing.
template <class Fn>
std::string errorOf(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

class EventsDispatcherTest : public testing::Test {
protected:
    void SetUp() override { dispatcher = EventsDispatcher::eventsDispatcherCreate("Test"); }
    // Destroying a dispatcher that is no longer registered throws. Tests that destroy it
    // themselves must not fail here, so that error is swallowed.
    void TearDown() override {
        try {
            EventsDispatcher::eventsDispatcherDestroy(dispatcher);
        } catch (const std::logic_error&) {
            // destroyed by the test itself
        }
    }
    // Ends right after the number, without the closing bracket: id 5 gives "[EventsDispatcher] of
    // ID [5". Callers add the "]" with the rest of the message.
    std::string prefix() const { return "[EventsDispatcher] of ID [" + std::to_string(dispatcher->id()); }

    std::shared_ptr<EventsDispatcher> dispatcher;
    std::vector<std::string> journal;
    // Both hold the address of the journal declared above, so that one must stay in the fixture as
    // long as they are used.
    Listener a{"A", &journal};
    Listener b{"B", &journal};
};

TEST_F(EventsDispatcherTest, IdsGrowAndAreNeverReusedAndNamesWrapTheGivenName) {
    const int32_t countBefore = EventsDispatcher::eventsDispatchersCount();
    auto lesson = EventsDispatcher::eventsDispatcherCreate("LessonEvents");
    auto journey = EventsDispatcher::eventsDispatcherCreate("LearningJourneyEvents");
    // Ids are compared with each other, not with fixed numbers, because earlier tests in the same
    // process have used some up.
    EXPECT_EQ(lesson->id(), dispatcher->id() + 1);
    EXPECT_EQ(journey->id(), lesson->id() + 1);
    EXPECT_EQ(lesson->name(), "[LessonEvents]EventsDispatcher");
    EXPECT_EQ(journey->name(), "[LearningJourneyEvents]EventsDispatcher");
    EXPECT_EQ(EventsDispatcher::eventsDispatchersCount(), countBefore + 2);

    EventsDispatcher::eventsDispatcherDestroy(journey);
    auto next = EventsDispatcher::eventsDispatcherCreate("Next");
    // Journey is already unregistered, but the shared pointer keeps the object, so its id can
    // still be read. The next id goes on from it and does not fill the gap.
    EXPECT_EQ(next->id(), journey->id() + 1);
    EXPECT_EQ(EventsDispatcher::eventsDispatchersCount(), countBefore + 2);
    // Leaves the registry as it was found, which the final count confirms.
    EventsDispatcher::eventsDispatcherDestroy(lesson);
    EventsDispatcher::eventsDispatcherDestroy(next);
    EXPECT_EQ(EventsDispatcher::eventsDispatchersCount(), countBefore);
}

TEST_F(EventsDispatcherTest, KeysComeFromTheRecordClassOrItsNearestBase) {
    EXPECT_EQ(EventDataBase::EventType<EventDataBase>(), "BaseEvents");
    EXPECT_EQ(EventDataBase::EventType<PingEvent>(), "PingEvent");
    // This record has no key of its own and answers with the one of its base.
    EXPECT_EQ(EventDataBase::EventType<LoudPingEvent>(), "PingEvent");
    EXPECT_EQ(EventDataBase::EventType<BaseFSMControllerEventStateChanged<EnumA>>(), "FSMControllerEventStateChanged");
    // The enum does not enter the key, so state changes of different machines meet under one key;
    // the listener type check is what keeps them apart.
    EXPECT_EQ(EventDataBase::EventType<BaseFSMControllerEventStateChanged<EnumB>>(), "FSMControllerEventStateChanged");
    EXPECT_TRUE(BaseFSMControllerEventStateChanged<EnumA>().isPermanent());
    EXPECT_FALSE(PingEvent().isPermanent());
    // Read through the base, a record still names its own class's key.
    const EventDataBase& asBase = KeptEvent();
    // The call goes through the base reference and still reaches the record's own key. Binding the
    // temporary to a const reference keeps it alive to the end of the test.
    EXPECT_EQ(asBase.eventType(), "KeptEvent");
}

TEST_F(EventsDispatcherTest, ListenersRunInSubscriptionOrderAndRemovalTakesTheLastOccurrence) {
    const PingCallback A(&a, &Listener::onPing), B(&b, &Listener::onPing);
    struct Case {
        const char* name;
        std::vector<std::pair<bool, const PingCallback*>> steps;  // true: add, false: remove
        std::vector<std::string> expected;
    };
    // The fourth case tells first from last: A, B, A without its last A leaves A, B, whereas
    // dropping the first A would leave B, A. In the second case A goes to the end when it is added
    // again.
    const std::vector<Case> cases = {
        {"A then B", {{true, &A}, {true, &B}}, {"A:1", "B:1"}},
        {"A removed and added again", {{true, &A}, {true, &B}, {false, &A}, {true, &A}}, {"B:1", "A:1"}},
        {"added twice runs twice", {{true, &A}, {true, &A}}, {"A:1", "A:1"}},
        {"last occurrence removed", {{true, &A}, {true, &B}, {true, &A}, {false, &A}}, {"A:1", "B:1"}},
        {"absent listener is no error", {{true, &A}, {false, &B}}, {"A:1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Also removes permanent keys, so each case starts from an empty dispatcher and not from
        // the listeners of the case before.
        dispatcher->cleanUp(true);
        for (auto [add, callback] : c.steps) {
            if (add) dispatcher->listenerAdd(*callback);
            else dispatcher->listenerRemove(*callback);
        }
        dispatcher->dispatch(PingEvent(1));
        EXPECT_THAT(journal, ElementsAreArray(c.expected));
    }
}

// A game's screens can be removed in the middle of its turn, before it unsubscribes.
TEST_F(EventsDispatcherTest, AComponentThatHasGoneIsNoLongerCalledAndCanStillBeRemoved) {
    engine::testing::Harness harness;
    auto* object = engine::GameObject::create("Listener");
    auto* component = object->addComponent<ListeningComponent>();
    component->journal = &journal;
    const EventsDispatcher::Callback<PingEvent> callback(component, &ListeningComponent::onPing);
    dispatcher->listenerAdd(callback);
    dispatcher->dispatch(PingEvent(1));
    // The object is gone once the next step has run; the dispatch after it checks that the
    // component is skipped.
    engine::destroy(object);
    harness.step();
    dispatcher->dispatch(PingEvent(2));
    EXPECT_THAT(journal, ElementsAre("component:1"));
    // A callback made while the component lived still finds its entry, and with it the last
    // listener and the key disappear.
    dispatcher->listenerRemove(callback);
    EXPECT_EQ(dispatcher->eventsCount(), 0u);
}

TEST_F(EventsDispatcherTest, ListenerIdentityIsObjectAndMemberOrFunctionOrTheSameCallback) {
    dispatcher->listenerAdd(PingCallback(&a, &Listener::onPing));
    dispatcher->listenerAdd(PingCallback(&b, &Listener::onPing));
    dispatcher->listenerAdd(PingCallback(&freePing));
    int lambdaCalls = 0;
    const PingCallback lambda([&lambdaCalls](const PingEvent&) { ++lambdaCalls; });
    dispatcher->listenerAdd(lambda);
    // Four kinds of entry side by side: the same member on two objects, a free function and a
    // lambda.
    EXPECT_EQ(dispatcher->eventListenersCount<PingEvent>(), 4);

    // A freshly made callback of the same member on the same object finds the stored one.
    dispatcher->listenerRemove(PingCallback(&a, &Listener::onPing));
    dispatcher->listenerRemove(PingCallback(&freePing));
    // An equal-looking lambda is another listener; the stored callback's copy is the same one.
    dispatcher->listenerRemove(PingCallback([&lambdaCalls](const PingEvent&) { ++lambdaCalls; }));
    // Left are b's member and the first lambda. A lambda has no object and member to compare, so
    // another one with the same body does not match; a copy of the stored callback does.
    EXPECT_EQ(dispatcher->eventListenersCount<PingEvent>(), 2);
    freeJournal.clear();
    dispatcher->dispatch(PingEvent(7));
    EXPECT_THAT(journal, ElementsAre("B:7"));
    EXPECT_TRUE(freeJournal.empty());
    EXPECT_EQ(lambdaCalls, 1);
    dispatcher->listenerRemove(lambda);
    EXPECT_EQ(dispatcher->eventListenersCount<PingEvent>(), 1);
}

TEST_F(EventsDispatcherTest, DispatchWithoutListenersDoesNothing) {
    // A key nobody listens to is no error when dispatching, in contrast to removing a listener
    // from it.
    EXPECT_NO_THROW(dispatcher->dispatch(PingEvent(1)));
    EXPECT_EQ(dispatcher->eventsCount(), 0);
}

TEST_F(EventsDispatcherTest, RemovingTheLastListenerRemovesTheKey) {
    const PingCallback A(&a, &Listener::onPing);
    dispatcher->listenerAdd(A);
    EXPECT_EQ(dispatcher->eventsCount(), 1);
    dispatcher->listenerRemove(A);
    EXPECT_EQ(dispatcher->eventsCount(), 0);
    try {
        // The first removal took the key away, so this one meets an unknown key and throws. Under
        // a key that still has other listeners, removing an absent one passes quietly.
        dispatcher->listenerRemove(A);
        FAIL() << "expected an argument error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), prefix() + "] Attempting to remove listener for type \"PingEvent\" but "
                                                    "Messenger doesn't know about this event type.");
    }
}

TEST_F(EventsDispatcherTest, TheListWhenDispatchBeganIsTheOneCalled) {
    // The callback has to remove itself, but it does not exist yet while its lambda is being
    // written. The pointer is filled in before the first dispatch.
    PingCallback* selfRef = nullptr;
    int selfCalls = 0;
    PingCallback self([&](const PingEvent&) {
        ++selfCalls;
        dispatcher->listenerRemove(*selfRef);
        dispatcher->listenerAdd(PingCallback(&b, &Listener::onPing));
    });
    selfRef = &self;
    dispatcher->listenerAdd(self);
    dispatcher->listenerAdd(PingCallback(&a, &Listener::onPing));

    // Starts with self and A. Self removes itself and adds B while running, yet this round still
    // goes on to A and does not call B.
    dispatcher->dispatch(PingEvent(1));
    EXPECT_EQ(selfCalls, 1);
    EXPECT_THAT(journal, ElementsAre("A:1"));  // B was added during the dispatch

    // Now the changed list is used: A, then B. B appears once because self, which adds it, ran a
    // single time.
    dispatcher->dispatch(PingEvent(2));
    EXPECT_EQ(selfCalls, 1);
    EXPECT_THAT(journal, ElementsAre("A:1", "A:2", "B:2"));
}

TEST_F(EventsDispatcherTest, AThrowingListenerStopsTheDispatchAndReachesTheCaller) {
    // The throwing listener is added first, so the empty journal shows that the one after it was
    // never reached.
    dispatcher->listenerAdd(PingCallback([](const PingEvent&) { throw std::runtime_error("listener failed"); }));
    dispatcher->listenerAdd(PingCallback(&a, &Listener::onPing));
    EXPECT_THROW(dispatcher->dispatch(PingEvent(1)), std::runtime_error);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventsDispatcherTest, ADispatcherDestroyedAndDroppedByItsOwnListenerStaysValidForTheDispatch) {
    auto owned = EventsDispatcher::eventsDispatcherCreate("Owned");
    // The listener destroys the dispatcher and also drops the test's shared pointer to it, all
    // while dispatch is still on the stack.
    owned->listenerAdd(PingCallback([&owned](const PingEvent&) {
        EventsDispatcher::eventsDispatcherDestroy(owned);
        owned.reset();
    }));
    owned->listenerAdd(PingCallback(&a, &Listener::onPing));
    // The call goes through a plain pointer, since owned becomes null halfway. The dispatch itself
    // has to keep the object alive until it returns.
    auto* raw = owned.get();
    raw->dispatch(PingEvent(3));
    EXPECT_EQ(owned, nullptr);
    // A is still called: emptying the dispatcher does not touch the list this dispatch began with.
    EXPECT_THAT(journal, ElementsAre("A:3"));
}

TEST_F(EventsDispatcherTest, EveryMisuseHasItsFixedText) {
    using StateA = BaseFSMControllerEventStateChanged<EnumA>;
    using StateB = BaseFSMControllerEventStateChanged<EnumB>;
    // The first listener fixes the record type for the key; the calls below offer another type
    // under the same key.
    dispatcher->listenerAdd(EventsDispatcher::Callback<StateA>([](const StateA&) {}));

    const std::string addError =
        errorOf([&] { dispatcher->listenerAdd(EventsDispatcher::Callback<StateB>([](const StateB&) {})); });
    EXPECT_THAT(addError, StartsWith(prefix() + "] Attempting to add listener with inconsistent signature for event "
                                                "type [FSMControllerEventStateChanged]. Current listeners have type ["));
    // The full type names depend on the compiler, so just their endings are checked here, which
    // still show which type is the stored one and which the new one.
    EXPECT_THAT(addError, HasSubstr("EnumA>>] and listener being added has type ["));
    EXPECT_THAT(addError, HasSubstr("EnumB>>]"));

    const std::string removeError =
        errorOf([&] { dispatcher->listenerRemove(EventsDispatcher::Callback<StateB>([](const StateB&) {})); });
    EXPECT_THAT(removeError,
                StartsWith(prefix() + "] Attempting to remove listener with inconsistent signature for event type "
                                      "FSMControllerEventStateChanged. Current listeners have type "));
    EXPECT_THAT(removeError, HasSubstr("EnumA>> and listener being removed has type "));

    EXPECT_EQ(errorOf([&] { dispatcher->listenerRemove(PingCallback(&a, &Listener::onPing)); }),
              prefix() + "] Attempting to remove listener for type \"PingEvent\" but Messenger doesn't know about "
                         "this event type.");
    // Counting under a key without listeners throws and does not return 0. Ask only for keys known
    // to be in use.
    EXPECT_THAT(errorOf([&] { (void)dispatcher->eventListenersCount<PingEvent>(); }),
                StartsWith(prefix() + "] does not have eventType ["));
    EXPECT_THAT(errorOf([&] { dispatcher->eventListenersLog<PingEvent>(); }),
                testing::Eq(prefix() + "] does not contain eventType [PingEvent]"));

    // The refused calls changed nothing.
    EXPECT_EQ(dispatcher->eventsCount(), 1);
    EXPECT_EQ(dispatcher->eventListenersCount<StateA>(), 1);

    // A record without a key of its own shares its base's key, and so its listeners' type is checked.
    dispatcher->listenerAdd(PingCallback(&a, &Listener::onPing));
    EXPECT_THROW(
        dispatcher->listenerAdd(EventsDispatcher::Callback<LoudPingEvent>([](const LoudPingEvent&) {})),
        std::invalid_argument);
    // Dispatching the other record type under the shared key reaches nobody.
    dispatcher->dispatch(LoudPingEvent());
    // The derived record would fit the listener's parameter, but the types must match exactly, so
    // the dispatch passes it over without an error.
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventsDispatcherTest, DestroyEmptiesAndUnregistersButTheObjectStaysUsable) {
    dispatcher->listenerAdd(PingCallback(&a, &Listener::onPing));
    dispatcher->listenerAdd(EventsDispatcher::Callback<KeptEvent>([](const KeptEvent&) {}));
    const int32_t countBefore = EventsDispatcher::eventsDispatchersCount();
    EventsDispatcher::eventsDispatcherDestroy(dispatcher);
    // Destroying empties the dispatcher, including the permanent key that a plain clean-up would
    // keep.
    EXPECT_EQ(dispatcher->eventsCount(), 0);
    EXPECT_EQ(EventsDispatcher::eventsDispatchersCount(), countBefore - 1);

    // The registry no longer knows it, so a second destroy throws, while a null pointer is
    // accepted and ignored.
    EXPECT_EQ(errorOf([&] { EventsDispatcher::eventsDispatcherDestroy(dispatcher); }),
              "EventsDispatcher [" + std::to_string(dispatcher->id()) + "] is unknown");
    EXPECT_NO_THROW(EventsDispatcher::eventsDispatcherDestroy(nullptr));

    // Being unregistered does not close the object: whoever still holds it can subscribe and
    // dispatch as before.
    dispatcher->listenerAdd(PingCallback(&a, &Listener::onPing));
    dispatcher->dispatch(PingEvent(4));
    EXPECT_THAT(journal, ElementsAre("A:4"));
}

TEST_F(EventsDispatcherTest, CleanUpKeepsPermanentKeysUnlessAskedToRemoveThem) {
    struct Case {
        bool removePermanent;
        int32_t keysLeft;
    };
    // KeptEvent is the permanent record: a plain clean-up leaves its key, hence 1, and the forced
    // one leaves 0.
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.removePermanent);
        dispatcher->listenerAdd(PingCallback(&a, &Listener::onPing));
        dispatcher->listenerAdd(EventsDispatcher::Callback<KeptEvent>([](const KeptEvent&) {}));
        dispatcher->cleanUp(c.removePermanent);
        EXPECT_EQ(dispatcher->eventsCount(), c.keysLeft);
        if (c.keysLeft == 1) {
            EXPECT_EQ(dispatcher->eventListenersCount<KeptEvent>(), 1);
        }
        // Clears the kept key too, so its listener is not counted again in the next case.
        dispatcher->cleanUp(true);
    }
}

TEST_F(EventsDispatcherTest, LinesGoToTheSinkOnlyWhenOneIsSetAndLoggingIsOn) {
    std::vector<std::string> lines;
    // The third argument is the method name that shows up in the log lines.
    dispatcher->listenerAdd(PingCallback(&a, &Listener::onPing, "onPing"));
    dispatcher->eventsCountLog();  // forced, but no sink
    // The sink is shared by all dispatchers and writes to a local vector here, so it must be taken
    // off before this test returns.
    EventsDispatcher::setCallbackLog([&lines](const std::string& line) { lines.push_back(line); });

    dispatcher->dispatch(PingEvent(1));
    EXPECT_TRUE(lines.empty());  // routine lines need a logging flag
    // Asked for outright, this log needs a sink but no flag; the dispatch above needed both.
    dispatcher->eventsCountLog();
    const std::string header = "----[EventsDispatcher] of ID [" + std::to_string(dispatcher->id()) + "]---";
    EXPECT_THAT(lines, ElementsAre(header, "Event Count [1]"));

    lines.clear();
    // Switches on routine lines for this dispatcher alone. Each message is preceded by the header
    // carrying its id.
    dispatcher->setLogMessagesLocal(true);
    dispatcher->dispatch(PingEvent(1));
    dispatcher->listenerRemove(PingCallback(&a, &Listener::onPing, "onPing"));
    EXPECT_THAT(lines, ElementsAre(header, "Dispatching eventType[PingEvent]", header,
                                   "Removing event type [PingEvent] method [Listener->onPing]"));

    lines.clear();
    EventsDispatcher::setLogMessagesAll(true);
    // Created after the flag for all is on, because the creation line is written inside this call.
    auto created = EventsDispatcher::eventsDispatcherCreate("Logged");
    // Taken while the new dispatcher is registered, so the creation line shows count and the
    // destruction line count - 1.
    const int32_t count = EventsDispatcher::eventsDispatchersCount();
    EventsDispatcher::eventsDispatcherDestroy(created);
    const std::string id = std::to_string(created->id());
    // The destruction line comes before the clean-up line: the dispatcher leaves the registry
    // first and is emptied after.
    EXPECT_THAT(lines, ElementsAre("----[EventsDispatcher]----",
                                   "Created new [EventsDispatcher] of ID [" + id + "] total count is [" +
                                       std::to_string(count) + "]",
                                   "----[EventsDispatcher]----",
                                   "Destroying [EventsDispatcher] of ID [" + id + "] total count is now [" +
                                       std::to_string(count - 1) + "]",
                                   "----[EventsDispatcher] of ID [" + id + "]---", "cleaning up events"));
    // Both settings are static and would carry over to later tests.
    EventsDispatcher::setLogMessagesAll(false);
    EventsDispatcher::setCallbackLog(nullptr);
}

}  // namespace
