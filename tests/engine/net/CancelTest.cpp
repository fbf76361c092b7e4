#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NetFixture.h"

using engine::net::Outcome;
using engine::net::Request;
using engine::net::RequestPtr;
using quorvia::server::Fault;

namespace enginetest {
namespace {

const std::string stalled = "/index.php/app/ping";

class Cancel : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        server->faults().setNext(stalled, Fault::stall());
    }
    // Sends and drives frames until the server holds the reply.
    RequestPtr heldRequest() {
        auto request = Request::get(address(stalled));
        request->onFinished([this](Request&) { ++callbacks; });
        request->send();
        EXPECT_TRUE(driveUntil([&] { return server->faults().heldCount(stalled) == 1; }));
        return request;
    }
    // Lets the held reply go and drives enough frames for a live transfer to have finished.
    void releaseAndSettle() {
        server->faults().releaseAll();
        auto probe = Request::get(address("/content/none"));
        finish(probe);
        harness.step(5);
    }
    size_t active() const { return engine::net::Transfers::instance().activeCount(); }

    int callbacks = 0;
};

TEST_F(Cancel, CancelledRequestNeverCallsBack) {
    auto request = heldRequest();
    EXPECT_EQ(active(), 1u);
    request->cancel();
    EXPECT_TRUE(request->isCancelled());
    EXPECT_EQ(active(), 0u);
    releaseAndSettle();
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(request->outcome(), Outcome::InProgress);
    EXPECT_FALSE(request->isDone());
}

TEST_F(Cancel, DroppedRequestFreesItsTransfer) {
    std::weak_ptr<Request> watched;
    {
        auto request = heldRequest();
        watched = request;
    }
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(active(), 0u);
    releaseAndSettle();
    EXPECT_EQ(callbacks, 0);
}

TEST_F(Cancel, CancelBeforeTheNextFrameOfALocalRead) {
    writeFile(root / "local.txt", "text");
    auto request = Request::get((root / "local.txt").string());
    request->onFinished([this](Request&) { ++callbacks; });
    request->send();
    request->cancel();
    harness.step(3);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(active(), 0u);
}

engine::Step awaitRequest(RequestPtr request, int* resumed) {
    co_await request->send();
    ++*resumed;
}

TEST_F(Cancel, StoppingAComponentsStepsCancelsTheirRequests) {
    struct Case {
        const char* name;
        bool slotKeepsRequest;  // as a client component keeps its latest request in a field
        std::function<void(engine::Component*)> stop;
    };
    const Case cases[] = {
        {"stopAllSteps, step-owned", false, [](engine::Component* c) { c->stopAllSteps(); }},
        {"stopAllSteps, slot kept", true, [](engine::Component* c) { c->stopAllSteps(); }},
        {"deactivation", true, [](engine::Component* c) { c->gameObject()->setActive(false); }},
        {"destroy", false, [](engine::Component* c) { engine::destroyImmediate(c->gameObject()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->faults().setNext(stalled, Fault::stall());
        auto* owner = engine::GameObject::create("Client")->addComponent<engine::Component>();
        int resumed = 0;
        auto request = Request::get(address(stalled));
        request->onFinished([this](Request&) { ++callbacks; });
        std::weak_ptr<Request> watched = request;
        RequestPtr slot = c.slotKeepsRequest ? request : nullptr;
        owner->startStep(awaitRequest(std::move(request), &resumed));
        ASSERT_TRUE(driveUntil([&] { return server->faults().heldCount(stalled) == 1; }));

        c.stop(owner);
        EXPECT_EQ(active(), 0u);
        EXPECT_EQ(watched.expired(), !c.slotKeepsRequest);
        if (slot) {
            EXPECT_TRUE(slot->isCancelled());
        }
        releaseAndSettle();
        EXPECT_EQ(resumed, 0);
        EXPECT_EQ(callbacks, 0);
    }
}

TEST_F(Cancel, DroppingARequestFromItsOwnCallbackIsSafe) {
    server->faults().clearAll();
    RequestPtr slot = Request::get(address(stalled));
    RequestPtr second;
    slot->onFinished([&](Request& r) {
        EXPECT_EQ(r.outcome(), Outcome::Success);
        slot.reset();  // the caller lets go inside the callback
        second = Request::get(address(stalled));
        second->send();
    });
    std::weak_ptr<Request> watched = slot;
    slot->send();
    ASSERT_TRUE(driveUntil([&] { return watched.expired(); }));
    ASSERT_TRUE(driveUntil([&] { return second && second->isDone(); }));
    EXPECT_EQ(second->outcome(), Outcome::Success);
}

}  // namespace
}  // namespace enginetest
