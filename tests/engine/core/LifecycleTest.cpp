/*
 * Pins down when each behaviour hook runs, and in which order, by comparing a text log with the
 * expected lines. Probes append "tag.Hook" to the log of the running fixture through a shared
 * pointer. Tests change the objects or step the harness, then take the log, which also empties it
 * for the next check. Lines that appear without a step prove that a hook ran inside the call
 * itself.
 */
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Points at the running fixture's log, and is null between tests so that probes have nowhere to
// write.
std::vector<std::string>* g_log = nullptr;

// Logs its hooks under a tag, so that several probes in one test can be told apart.
class Probe : public Behaviour {
public:
    explicit Probe(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (logUpdates) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    bool logUpdates = true;

private:
    void Note(const char* what) {
        // TearDown clears the pointer before the fixture's members are destroyed, so hooks that
        // fire while the harness goes down are dropped here.
        if (g_log) g_log->push_back(tag_ + "." + what);
    }
    std::string tag_;
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
    // Hands out the lines so far and leaves the log empty, so each check covers just what happened
    // since the previous one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
    engine::testing::Harness h;
};

using Lines = std::vector<std::string>;

TEST_F(Lifecycle, OrderOfHooksAcrossActivationAndFrames) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    // Switched off before the probes are added, or Awake and OnEnable would run inside
    // AddComponent.
    parent->SetActive(false);
    parent->AddComponent<Probe>("p");
    child->AddComponent<Probe>("c");
    EXPECT_EQ(Take(), Lines{}) << "nothing runs on an object inactive in the hierarchy";

    parent->SetActive(true);  // first activation: Awake then OnEnable, parent before child, inside SetActive
    EXPECT_EQ(Take(), (Lines{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));

    h.Step();
    // Start comes right before the same probe's first Update; the child's Start does not run ahead
    // of the parent's Update.
    EXPECT_EQ(Take(), (Lines{"p.Start", "p.Update", "c.Start", "c.Update"}));
    h.Step();
    EXPECT_EQ(Take(), (Lines{"p.Update", "c.Update"}));

    parent->SetActive(false);  // disabling a parent disables its children
    EXPECT_EQ(Take(), (Lines{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // The child keeps its own flag while its parent is off, which is what lets it come back with
    // the parent.
    EXPECT_TRUE(child->activeSelf());
    h.Step();
    EXPECT_EQ(Take(), Lines{}) << "inactive behaviours get no Update";

    parent->SetActive(true);  // re-enable: OnEnable again, never Awake or Start again
    EXPECT_EQ(Take(), (Lines{"p.OnEnable", "c.OnEnable"}));
    h.Step();
    EXPECT_EQ(Take(), (Lines{"p.Update", "c.Update"}));
}

TEST_F(Lifecycle, AddComponentOnActiveObjectRunsAwakeAndOnEnableBeforeReturning) {
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Probe>("a");
    EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));
}

TEST_F(Lifecycle, DisabledBehaviourAwakesButIsNotEnabledUntilSwitchedOn) {
    GameObject* go = GameObject::Create("go");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>("a");
    // Set while the object is still inactive, so that activation finds the behaviour already
    // disabled. Awake depends on the object and still runs; OnEnable waits for the behaviour's own
    // switch.
    p->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), Lines{"a.Awake"});
    h.Step();
    EXPECT_EQ(Take(), Lines{});
    // OnEnable runs within this call, but Start is held back until the next frame.
    p->SetEnabled(true);
    EXPECT_EQ(Take(), Lines{"a.OnEnable"});
    h.Step();
    EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update"}));
}

TEST_F(Lifecycle, UpdateRunsInCreationOrder) {
    // The names run against the order of creation, so sorting by name would put "second" ahead of
    // "first".
    GameObject* b = GameObject::Create("b");
    GameObject* a = GameObject::Create("a");
    b->AddComponent<Probe>("first");
    a->AddComponent<Probe>("second");
    GameObject* c = GameObject::Create("c", a->transform());
    c->AddComponent<Probe>("third");
    // Throws away the Awake and OnEnable lines from the set-up.
    Take();
    h.Step();
    EXPECT_EQ(Take(), (Lines{"first.Start", "first.Update", "second.Start", "second.Update", "third.Start",
                             "third.Update"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToEndOfFrameAndIdempotent) {
    GameObject* go = GameObject::Create("go");
    GameObject* kid = GameObject::Create("kid", go->transform());
    go->AddComponent<Probe>("p");
    kid->AddComponent<Probe>("k");
    Handle<GameObject> handle(go);
    Handle<GameObject> kidHandle(kid);
    // Gets Start out of the way, so that the later step logs Update and the teardown hooks alone.
    h.Step();
    Take();

    Destroy(go);
    // The repeat must have no effect; the log below shows each teardown hook once per probe.
    Destroy(go);
    EXPECT_TRUE(handle) << "still there until the end of the frame";
    EXPECT_EQ(Take(), Lines{});
    h.Step();
    // Doomed objects still get their Update in this frame. After that the whole subtree is
    // disabled before any of it receives OnDestroy.
    EXPECT_EQ(Take(), (Lines{"p.Update", "k.Update", "p.OnDisable", "k.OnDisable", "p.OnDestroy", "k.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(kidHandle) << "children go with their parent";
    h.Step();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(Lifecycle, DestroyingAComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("go");
    auto* p = go->AddComponent<Probe>("p");
    Take();
    // The probe has not started yet, but still gets Start and Update in its last frame before it
    // is removed.
    Destroy(p);
    h.Step();
    EXPECT_EQ(Take(), (Lines{"p.Start", "p.Update", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_NE(GameObject::Find("go"), nullptr);
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        void Update() override {
            // Spawns once, so the second frame shows just the new probe's Start and Update.
            if (!spawned) {
                spawned = true;
                GameObject::Create("spawned")->AddComponent<Probe>("s");
            }
        }
        bool spawned = false;
    };
    GameObject::Create("spawner")->AddComponent<Spawner>();
    h.Step();
    // The new probe wakes in the middle of the frame, inside AddComponent, but is not updated in
    // that frame.
    EXPECT_EQ(Take(), (Lines{"s.Awake", "s.OnEnable"}));
    h.Step();
    EXPECT_EQ(Take(), (Lines{"s.Start", "s.Update"}));
}

}  // namespace
