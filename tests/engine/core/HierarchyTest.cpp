/*
 * Checks the transform tree and what depends on it: world positions, sibling order, lookup by path
 * or component, activation and message delivery. Objects are created inside a live Harness, and
 * nearly all effects are checked straight after the call, without stepping a frame. Destruction is
 * the exception, as it needs a step to take effect. Expected positions are worked out by hand from
 * the parent's offset, scale and rotation.
 */
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Hierarchy, ReparentKeepsOrResetsTheWorldPosition) {
    engine::testing::Harness h;
    GameObject* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({100, 50, 0});
    a->transform()->SetLocalScale({2, 2, 1});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({10, 10, 0});

    // Keeping the world position means solving for a new local one: (10 - 100) / 2 = -45 on x,
    // with the parent at 100 and scaled by 2.
    b->transform()->SetParent(a->transform(), true);
    Vec3 world = b->transform()->position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.y, 10, 1e-4);
    EXPECT_NEAR(b->transform()->localPosition().x, -45, 1e-4);

    GameObject* c = GameObject::Create("c");
    c->transform()->SetLocalPosition({10, 10, 0});
    // Here the local position stays and the world one moves: 100 + 2 * 10 = 120 on x and 50 + 2 *
    // 10 = 70 on y.
    c->transform()->SetParent(a->transform(), false);
    EXPECT_NEAR(c->transform()->position().x, 120, 1e-4);
    EXPECT_NEAR(c->transform()->position().y, 70, 1e-4);
}

TEST(Hierarchy, RotatedParentMovesChildren) {
    engine::testing::Harness h;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    b->transform()->SetLocalPosition({10, 0, 0});
    // A quarter turn about z carries the child's offset from (10, 0) to (0, 10), although the
    // child's own local position is untouched.
    a->transform()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_NEAR(b->transform()->position().x, 0, 1e-4);
    EXPECT_NEAR(b->transform()->position().y, 10, 1e-4);
    EXPECT_NEAR(a->transform()->localEulerAngles().z, 90, 1e-3);
}

TEST(Hierarchy, SiblingOrderAndPathLookup) {
    engine::testing::Harness h;
    GameObject* root = GameObject::Create("Root");
    GameObject* x = GameObject::Create("x", root->transform());
    GameObject* y = GameObject::Create("y", root->transform());
    GameObject* z = GameObject::Create("z", root->transform());
    GameObject::Create("leaf", y->transform());
    EXPECT_EQ(z->transform()->GetSiblingIndex(), 2);
    // The order goes from x, y, z to z, x, y, which pushes x to index 1.
    z->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), z->transform());
    EXPECT_EQ(x->transform()->GetSiblingIndex(), 1);
    // Moving y to the front gives y, z, x.
    y->transform()->SetSiblingIndex(0);
    EXPECT_EQ(root->transform()->GetChild(0), y->transform());

    // A path given to a transform is relative to it and leaves out its own name; if a step has no
    // match the result is null.
    EXPECT_EQ(root->transform()->Find("y/leaf")->gameObject()->name(), "leaf");
    EXPECT_EQ(root->transform()->Find("y/nothing"), nullptr);
    // The global search takes either a path from a root object or the bare name of an object at a
    // deeper level.
    EXPECT_EQ(GameObject::Find("Root/y/leaf")->name(), "leaf");
    EXPECT_EQ(GameObject::Find("leaf")->name(), "leaf");
    // The leaf's own flag is not changed; it drops out of the search because its parent is now
    // inactive.
    y->SetActive(false);
    EXPECT_EQ(GameObject::Find("leaf"), nullptr) << "global search skips inactive objects";
}

TEST(Hierarchy, ReparentUnderInactiveParentDeactivates) {
    engine::testing::Harness h;
    struct Count : Behaviour {
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
        int enables = 0, disables = 0;
    };
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* go = GameObject::Create("go");
    auto* c = go->AddComponent<Count>();
    // Moving under an inactive parent runs OnDisable inside the call, with no frame in between.
    go->transform()->SetParent(off->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_EQ(c->disables, 1);
    // A null parent makes the object a root again. That is the second OnEnable, after the one from
    // AddComponent.
    go->transform()->SetParent(nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(c->enables, 2);
}

TEST(Hierarchy, ParentCannotMoveUnderItsOwnChild) {
    engine::testing::Harness h;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    // This would close a loop in the tree, so the request is ignored and both existing links stay
    // as they were.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());
}

TEST(Hierarchy, ComponentLookups) {
    engine::testing::Harness h;
    struct Marker : Behaviour {};
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    GameObject* c = GameObject::Create("c", b->transform());
    // The deeper object gets its component first, so finding mb below shows that the search
    // follows the tree and not the order of adding.
    auto* mc = c->AddComponent<Marker>();
    auto* mb = b->AddComponent<Marker>();
    EXPECT_EQ(a->GetComponentInChildren<Marker>(), mb);
    // The upward search begins at the object itself, so c finds its own component before the one
    // on b.
    EXPECT_EQ(c->GetComponentInParent<Marker>(), mc);
    EXPECT_EQ(a->GetComponentsInChildren<Marker>().size(), 2u);
    // This hides both components: c sits below b and so becomes inactive in the hierarchy with it.
    // Passing true to the lookups brings them back.
    b->SetActive(false);
    EXPECT_EQ(a->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Marker>(true), mb);
    EXPECT_EQ(a->GetComponentsInChildren<Marker>(true).size(), 2u);
}

TEST(Hierarchy, SendMessageCallsTheNamedHandler) {
    engine::testing::Harness h;
    struct Screen : Behaviour {
        void Awake() override {
            // Awake runs within AddComponent on an active object, so the handler is in place
            // before the first SendMessage.
            RegisterHandler("OnClickStart", [this] { ++clicks; });
        }
        int clicks = 0;
    };
    GameObject* go = GameObject::Create("screen");
    auto* s = go->AddComponent<Screen>();
    EXPECT_TRUE(go->SendMessage("OnClickStart"));
    // A name without a handler is reported through the return value.
    EXPECT_FALSE(go->SendMessage("OnClickNothing"));
    EXPECT_EQ(s->clicks, 1);
}

TEST(Hierarchy, InstanceIdsAreDistinctAndHandlesDieWithTheirObject) {
    engine::testing::Harness h;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    Handle<GameObject> ha(a);
    // The object goes at the end of a frame, so the handle is checked after a step.
    Destroy(a);
    h.Step();
    EXPECT_FALSE(ha);
    GameObject* c = GameObject::Create("c");  // may reuse the slot, never the generation
    EXPECT_FALSE(ha);
    EXPECT_TRUE(Handle<GameObject>(c));
}

}  // namespace
