/*
 * Checks how notifications are delivered and who owns what while that happens. Observers register
 * under a name with a handler, and a post calls the handlers before it returns, so the tests can
 * read the shared log straight afterwards. The later tests change the set of observers from inside
 * a handler, by adding, removing, nesting posts or releasing the observer itself. The center is a
 * singleton, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/NotificationCenter.h"

namespace engine {
namespace {

class Listener : public Ref {
public:
    // Returns an object with a count of 1 that belongs to the caller. It is not autoreleased, so
    // each test has to release it.
    static Listener* make(std::vector<std::string>* log, std::string name) {
        Listener* listener = new Listener();
        listener->log_ = log;
        listener->name_ = std::move(name);
        return listener;
    }
    void onNote(Ref*) { log_->push_back(name_); }

private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override { NotificationCenter::reset(); }
    void TearDown() override {
        NotificationCenter::reset();
        AutoreleasePool::current().clear();
    }
    NotificationCenter& center() { return NotificationCenter::getInstance(); }
    std::vector<std::string> log_;
};

TEST_F(NotificationCenterTest, DeliversSynchronouslyByNameInOrderAndIgnoresDuplicates) {
    RefPtr<Listener> a(Listener::make(&log_, "a")), b(Listener::make(&log_, "b"));
    // The RefPtrs took references of their own, so this drops the one from creation and leaves
    // them as sole owners.
    a->release(), b->release();
    Ref* seen = nullptr;
    // b registers before a, so the expected log "b", "a" shows order of registration and not of
    // name.
    center().addObserver(b, "turn", NotificationCenter::Handler(b.get(), &Listener::onNote));
    center().addObserver(a, "turn", [&](Ref* payload) {
        log_.push_back("a");
        seen = payload;
    });
    // The same observer under the same name counts as a duplicate, whatever the handler, and the
    // first handler stays.
    center().addObserver(a, "turn", [&](Ref*) { log_.push_back("duplicate"); });
    center().addObserver(a, "other", NotificationCenter::Handler(a.get(), &Listener::onNote));
    center().postNotification("turn", b);
    EXPECT_EQ(log_, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(seen, b.get()) << "the payload is the poster's object, handed on";
    // b on "turn", a on "turn" and a on "other". The duplicate added nothing.
    EXPECT_EQ(center().observerCount(), 3u);
    center().removeAllObservers(a);
    center().postNotification("turn");
    center().postNotification("other");
    EXPECT_EQ(log_, (std::vector<std::string>{"b", "a", "b"}));
}

TEST_F(NotificationCenterTest, ObserversAreNotKeptAliveAndADeadOneIsSkipped) {
    Listener* listener = Listener::make(&log_, "gone");
    center().addObserver(listener, "turn", NotificationCenter::Handler(listener, &Listener::onNote));
    EXPECT_EQ(listener->getReferenceCount(), 1) << "registering took no reference";
    listener->release();
    center().postNotification("turn");
    EXPECT_TRUE(log_.empty());
    // The dead observer's entry is gone after the post, not merely passed over.
    EXPECT_EQ(center().observerCount(), 0u);
}

TEST_F(NotificationCenterTest, ObserversAddedOrRemovedDuringAPostTakeEffectForWhatFollows) {
    RefPtr<Listener> first(Listener::make(&log_, "first")), second(Listener::make(&log_, "second")),
        late(Listener::make(&log_, "late"));
    first->release(), second->release(), late->release();
    center().addObserver(first, "turn", [&](Ref*) {
        log_.push_back("first");
        // The second observer is removed before its turn in this same post, so it is not called.
        // The late one, added below, has to wait for the next post.
        center().removeObserver(second, "turn");
        center().removeObserver(first, "turn");
        center().addObserver(late, "turn", NotificationCenter::Handler(late.get(), &Listener::onNote));
    });
    center().addObserver(second, "turn", NotificationCenter::Handler(second.get(), &Listener::onNote));
    center().postNotification("turn");
    EXPECT_EQ(log_, (std::vector<std::string>{"first"}));
    center().postNotification("turn");
    EXPECT_EQ(log_, (std::vector<std::string>{"first", "late"}));
}

TEST_F(NotificationCenterTest, DeeplyNestedPostsEachReachTheirObservers) {
    constexpr int DEPTH = 200;
    RefPtr<Listener> relay(Listener::make(&log_, "relay")), tail(Listener::make(&log_, "tail"));
    relay->release(), tail->release();
    int depth = 0;
    int tailCalls = 0;
    center().addObserver(relay, "down", [&](Ref*) {
        // Counts before it compares, so the 200th call posts no further. On the way back depth
        // stays at 200, so every level removes the tail again, and repeating that must do no harm.
        if (++depth < DEPTH) center().postNotification("down");
        // The deepest post removes the tail; the posts still unwinding must not reach it.
        if (depth == DEPTH) center().removeObserver(tail, "down");
    });
    center().addObserver(tail, "down", [&](Ref*) { ++tailCalls; });
    center().postNotification("down");
    EXPECT_EQ(depth, DEPTH);
    // The tail stands behind the relay, and each relay call returns only after the removal, so no
    // post gets as far as the tail.
    EXPECT_EQ(tailCalls, 0);
    EXPECT_FALSE(center().hasObserver(tail, "down"));
    EXPECT_TRUE(center().hasObserver(relay, "down"));
}

TEST_F(NotificationCenterTest, AnObserverMayReleaseItselfInsideItsOwnCall) {
    Listener* modal = Listener::make(&log_, "modal");
    center().addObserver(modal, "close", [&, modal](Ref*) {
        center().removeAllObservers(modal);
        // Drops the last reference, so the observer dies while its handler is running.
        modal->release();
        // Still reads what the handler captured, so the handler must outlive both its registration
        // and its observer until the call returns.
        log_.push_back("closed");
    });
    center().postNotification("close");
    EXPECT_EQ(log_, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(center().observerCount(), 0u);
}

} // namespace
} // namespace engine
