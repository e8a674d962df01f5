/*
 * Checks how scenes are registered, loaded and unloaded, and what happens to the objects in them.
 * The fixture registers three scenes, each with a name, an index and a builder that creates its
 * objects. Tests then load by name or index and look the objects up to see which scene is in
 * place. A load called between frames takes effect at once, one called inside a frame waits for
 * its end, and asynchronous ones are awaited from a routine.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Needed simply as an owner for a routine.
struct Keeper : Behaviour {};

class Scenes : public ::testing::Test {
protected:
    // The harness is a member and so already exists here, which puts the registrations into the
    // app that the test will use.
    void SetUp() override {
        SceneRegistry::Register("StartScene", 0, [](Scene&) { GameObject::Create("StartPanel"); });
        SceneRegistry::Register("UIScene", 1, [](Scene&) {
            GameObject* root = GameObject::Create("Canvas");
            GameObject::Create("PanelManager", root->transform());
        });
        SceneRegistry::Register("TestBattle2", 2, [](Scene&) { GameObject::Create("B_Controller"); });
    }
    engine::testing::Harness h;
};

TEST_F(Scenes, SingleLoadDestroysEverythingButKeptObjects) {
    SceneManager::LoadScene("StartScene");
    GameObject* server = GameObject::Create("Server");
    // Marking the parent is enough: the child created under it next survives the load as well.
    DontDestroyOnLoad(server);
    GameObject* kept_child = GameObject::Create("child", server->transform());
    // A handle turns false when its object dies, where a plain pointer would be left dangling.
    Handle<GameObject> start(GameObject::Find("StartPanel"));
    ASSERT_TRUE(start);

    SceneManager::LoadScene("UIScene");
    EXPECT_FALSE(start);
    EXPECT_EQ(GameObject::Find("Server"), server);
    EXPECT_EQ(GameObject::Find("Server/child"), kept_child);
    EXPECT_NE(GameObject::Find("Canvas/PanelManager"), nullptr);
    EXPECT_FALSE(SceneManager::IsLoaded("StartScene"));
    EXPECT_TRUE(SceneManager::IsLoaded("UIScene"));
}

TEST_F(Scenes, LoadInsideAFrameIsAppliedAtItsEnd) {
    SceneManager::LoadScene("StartScene");
    struct Loader : Behaviour {
        void Update() override {
            if (!done) {
                done = true;
                // Index 1 is UIScene. The lookup on the next line shows that the old scene's
                // objects are still there after the request.
                SceneManager::LoadScene(1);
                stillThere = GameObject::Find("StartPanel") != nullptr;
            }
        }
        bool done = false, stillThere = false;
    };
    GameObject* holder = GameObject::Create("holder");
    // Keeps the loader out of the scene being replaced, so its fields can be read after the step.
    DontDestroyOnLoad(holder);
    auto* l = holder->AddComponent<Loader>();
    h.Step();
    EXPECT_TRUE(l->stillThere);
    EXPECT_TRUE(SceneManager::IsLoaded("UIScene"));
    EXPECT_EQ(GameObject::Find("StartPanel"), nullptr);
}

Routine AddBattleThenLeave(int* loadedFrame, int* unloadedFrame) {
    SceneOperation load = SceneManager::LoadSceneAsync("TestBattle2", LoadSceneMode::Additive);
    // The frame number is taken after the wait, so it tells when the load finished and not when it
    // was requested.
    co_await load;
    *loadedFrame = Time::frameCount();
    SceneOperation unload = SceneManager::UnloadSceneAsync("TestBattle2");
    co_await unload;
    *unloadedFrame = Time::frameCount();
}

TEST_F(Scenes, AsyncAdditiveLoadAndUnloadAreAwaitable) {
    SceneManager::LoadScene("UIScene");
    GameObject* holder = GameObject::Create("holder");
    DontDestroyOnLoad(holder);
    auto* k = holder->AddComponent<Keeper>();
    int loaded = -1, unloaded = -1;
    int start = Time::frameCount();
    k->StartRoutine(AddBattleThenLeave(&loaded, &unloaded));
    EXPECT_FALSE(SceneManager::IsLoaded("TestBattle2")) << "an async load completes on a later frame";
    // Six frames are enough for the load and the unload, which follow each other and finish in
    // different frames.
    h.StepFrames(6);
    EXPECT_GT(loaded, start);
    EXPECT_GT(unloaded, loaded);
    EXPECT_FALSE(SceneManager::IsLoaded("TestBattle2"));
    EXPECT_TRUE(SceneManager::IsLoaded("UIScene")) << "an additive scene leaves the others";
    EXPECT_NE(GameObject::Find("Canvas"), nullptr);
}

TEST_F(Scenes, UnknownSceneFailsWithoutTouchingLoadedOnes) {
    SceneManager::LoadScene("UIScene");
    EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
    // An index without a registered scene fails in the same way as an unknown name.
    EXPECT_FALSE(SceneManager::LoadScene(42));
    SceneOperation op = SceneManager::LoadSceneAsync("NoSuchScene");
    // The failed operation is done from the start, so done alone does not mean success; failed has
    // to be asked as well.
    EXPECT_TRUE(op.done());
    EXPECT_TRUE(op.failed());
    EXPECT_TRUE(SceneManager::IsLoaded("UIScene"));
}

// Records the name of its object's scene as it is destroyed.
struct SceneWitness : Behaviour {
    // Reads the scene during teardown, so the scene object must still exist then. The string
    // pointer is not checked and has to be set before the owner is destroyed.
    void OnDestroy() override { *seen = gameObject()->scene() ? gameObject()->scene()->name() : "none"; }
    std::string* seen = nullptr;
};

TEST_F(Scenes, TheScenesOutliveTheirObjectsAndTheNextAppKnowsNoneOfThem) {
    SceneManager::LoadScene("UIScene");
    std::string inScene, kept;
    // The strings belong to the test and outlive the restart, so the witnesses can write to them
    // while their app goes down.
    GameObject::Find("Canvas")->AddComponent<SceneWitness>()->seen = &inScene;
    GameObject* server = GameObject::Create("Server");
    DontDestroyOnLoad(server);
    server->AddComponent<SceneWitness>()->seen = &kept;

    // Replaces the app and destroys its objects, which makes both witnesses report.
    h.Restart();
    EXPECT_EQ(inScene, "UIScene");
    // Kept objects belong to a scene of their own with this name, so they too have a scene at the
    // end.
    EXPECT_EQ(kept, "DontDestroyOnLoad");
    // Builders may point into the set-up that registered them: a new App registers its own.
    EXPECT_FALSE(SceneRegistry::Has("UIScene"));
    EXPECT_TRUE(SceneManager::loadedScenes().empty());
    EXPECT_FALSE(SceneManager::LoadScene("UIScene"));
}

TEST_F(Scenes, ABuilderMayReplaceItsOwnEntryWhileItRuns) {
    const std::string panel = "FirstStartPanel";  // copied into the builder, freed with it
    SceneRegistry::Register("StartScene", 0, [panel](Scene&) {
        // Replaces the entry whose builder is running. The captured panel is read on the next
        // line, so the running builder must stay alive until it returns.
        SceneRegistry::Register("StartScene", 0, [](Scene&) { GameObject::Create("SecondStartPanel"); });
        GameObject::Create(panel);
    });
    ASSERT_TRUE(SceneManager::LoadScene("StartScene"));
    EXPECT_NE(GameObject::Find("FirstStartPanel"), nullptr);
    // The second load, now by index, uses the replacement, while the name behind index 0 stays the
    // same.
    ASSERT_TRUE(SceneManager::LoadScene(0));
    EXPECT_NE(GameObject::Find("SecondStartPanel"), nullptr);
    EXPECT_EQ(SceneRegistry::NameOf(0), "StartScene");
}

TEST_F(Scenes, TemplatesInstantiateUnderAParent) {
    // The builder attaches the new object to the given parent and returns its root, which
    // Instantiate hands back to the caller.
    Templates::Register("ListItem", [](Transform* parent) {
        GameObject* row = GameObject::Create("ListItem", parent);
        GameObject::Create("Text", row->transform());
        return row;
    });
    GameObject* list = GameObject::Create("List");
    GameObject* row = Templates::Instantiate("ListItem", list->transform());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->transform()->parent(), list->transform());
    EXPECT_NE(row->transform()->Find("Text"), nullptr);
    // An unknown template gives null.
    EXPECT_EQ(Templates::Instantiate("Missing"), nullptr);
}

}  // namespace
