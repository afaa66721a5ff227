/*
 * These tests pin down how Event calls its handlers and how handlers are taken off again, by token
 * or by object and method. Handlers write what they receive into lists or counters, which are
 * compared after each Invoke. The later tests change the event from inside a running raise, and
 * the last one ties handlers to components that are destroyed.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

using namespace engine;

namespace {

struct Listener {
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
    // The sign tells the two methods apart in one list.
    void OnOther(int v) { got.push_back(-v); }
};

struct DerivedListener : Listener {};

class Counter : public Component {
public:
    int calls = 0;
    void Hit() { ++calls; }
};

TEST(Event, RaisingWithNoHandlersDoesNothing) {
    Event<int> e;
    e.Invoke(1);
    EXPECT_EQ(e.Count(), 0);
    EXPECT_FALSE(e.Remove(EventToken{42}));
}

TEST(Event, RemovesByTokenAndByObjectAndMethod) {
    Event<int> e;
    Listener a, b;
    std::vector<int> lambda;
    const EventToken t = e.Add([&lambda](int v) { lambda.push_back(v); });
    e.Add(&a, &Listener::OnValue);
    e.Add(&a, &Listener::OnOther);
    e.Add(&b, &Listener::OnValue);
    e.Invoke(1);
    EXPECT_TRUE(e.Remove(t));
    EXPECT_FALSE(e.Remove(t));
    EXPECT_TRUE(e.Remove(&a, &Listener::OnValue));  // only that pair: a's other method and b stay
    e.Invoke(2);
    EXPECT_EQ(lambda, std::vector<int>{1});
    // The first raise reaches both methods of a, giving 1 and -1; after OnValue is removed the
    // second raise adds only -2.
    EXPECT_EQ(a.got, (std::vector<int>{1, -1, -2}));
    EXPECT_EQ(b.got, (std::vector<int>{1, 2}));
    EXPECT_EQ(e.Count(), 2);
}

TEST(Event, BindsAndRemovesAnInheritedMethod) {
    Event<int> e;
    DerivedListener d;
    // The object is a DerivedListener while the method pointer belongs to Listener, so both Add
    // and Remove have to accept the mixed pair and match it.
    e.Add(&d, &Listener::OnValue);
    e.Invoke(3);
    EXPECT_TRUE(e.Remove(&d, &Listener::OnValue));
    e.Invoke(4);
    EXPECT_EQ(d.got, std::vector<int>{3});
}

TEST(Event, ChangesDuringARaiseTakeEffectAsPromised) {
    Event<> e;
    std::vector<std::string> calls;
    // The token is declared ahead of the handlers because the first one captures it by reference;
    // it gets its value only when the second handler is added.
    EventToken second = 0;
    e.Add([&] {
        calls.push_back("first");
        e.Remove(second);                          // removed while raising: not called
        e.Add([&] { calls.push_back("added"); });  // waits for the next raise
    });
    second = e.Add([&] { calls.push_back("second"); });
    EventToken self = 0;
    self = e.Add([&] {
        calls.push_back("self");
        e.Remove(self);
    });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
    calls.clear();
    e.Invoke();
    // This raise adds yet another handler, which again has to wait, so "added" appears once and
    // not twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, ClearingFromAHandlerStopsTheRaise) {
    Event<> e;
    int after = 0;
    e.Add([&e] { e.Clear(); });
    e.Add([&after] { ++after; });
    e.Invoke();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(e.Count(), 0);
}

class EventOnObjects : public coretest::CoreTest {};

TEST_F(EventOnObjects, HandlerOfADestroyedObjectIsSkipped) {
    Event<> e;
    Counter* kept = GameObject::Create("kept")->AddComponent<Counter>();
    Counter* gone = GameObject::Create("gone")->AddComponent<Counter>();
    e.Add(kept, &Counter::Hit);
    e.Add(gone, &Counter::Hit);
    Object::Destroy(gone->gameObject());
    e.Invoke();  // destruction is at the end of the frame: still called
    // The counter is read here because the coming frame frees the component.
    EXPECT_EQ(gone->calls, 1);
    Application::Frame(1.f / 60.f);
    e.Invoke();
    EXPECT_EQ(kept->calls, 2);
    // The dead object's handler is not just skipped but no longer counted after the raise.
    EXPECT_EQ(e.Count(), 1);
}

}  // namespace
