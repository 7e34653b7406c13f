/*
 * Checks that Destroy marks its target at once and removes it later, when the frame's destroy
 * queue is flushed. Between the two the object is still alive, but searches by name or type no
 * longer find it. The tests therefore call Destroy, run a frame and then look at the result. The
 * recorder's journal gives the order of the callbacks, while refs, slot ids and the live count
 * show that the objects are really gone.
 */
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/loop/Engine.h"

namespace platform::testing {
namespace {

using DeferredDestroy = EngineTest;

// Destroys its target during Update and looks at it again in LateUpdate of the same frame.
struct Destroyer : Component {
    Ref<GameObject> target;
    bool aliveInLateUpdate = false;
    bool markedInLateUpdate = false;
    // The flags start with the values the test does not want, so it fails if LateUpdate never
    // runs.
    bool foundByNameInLateUpdate = true;
    bool foundByTypeInLateUpdate = true;
    void Update() override { Destroy(target.Get()); }
    void LateUpdate() override {
        aliveInLateUpdate = static_cast<bool>(target);
        markedInLateUpdate = target && target->IsMarkedForDestroy();
        foundByNameInLateUpdate = GameObject::Find("Target") != nullptr;
        foundByTypeInLateUpdate = FindObjectOfType<Recorder>() != nullptr;
    }
};

TEST_F(DeferredDestroy, TheObjectLivesUntilTheEndOfTheFrameButLookUpsSkipIt) {
    GameObject* target = MakeRecorded("Target");
    auto* d = GameObject::Create("D")->AddComponent<Destroyer>();
    d->target = target;
    // Both searches succeed before the frame, so their later misses come from the mark and not
    // from a wrong name or type.
    ASSERT_NE(GameObject::Find("Target"), nullptr);
    ASSERT_NE(FindObjectOfType<Recorder>(), nullptr);

    runner.RunFrame();
    EXPECT_TRUE(d->aliveInLateUpdate);
    EXPECT_TRUE(d->markedInLateUpdate);
    EXPECT_FALSE(d->foundByNameInLateUpdate);
    EXPECT_FALSE(d->foundByTypeInLateUpdate);
    EXPECT_FALSE(d->target) << "gone once the frame's destroy queue was flushed";
}

TEST_F(DeferredDestroy, DestroyingTwiceIsHarmless) {
    GameObject* o = MakeRecorded("A");
    Take();
    Destroy(o);
    Destroy(o);
    // Null is ignored. The cast picks the overload for objects, as Destroy also takes components.
    Destroy(static_cast<GameObject*>(nullptr));
    runner.RunFrame();
    EXPECT_EQ(Take(), (Journal{"A.OnDisable", "A.OnDestroy"}));
}

TEST_F(DeferredDestroy, ChildrenGoWithTheirParentDisabledFirstThenDestroyed) {
    // Taken before the three objects are made, so an equal count at the end shows that they and
    // their components were all released.
    const std::size_t liveBefore = Object::LiveCount();
    GameObject* parent = MakeRecorded("P");
    GameObject* child = MakeRecorded("C", parent);
    GameObject* grandchild = MakeRecorded("G", child);
    Ref<GameObject> childRef = child, grandchildRef = grandchild;
    Take();

    Destroy(parent);
    // The mark reaches the whole tree within the call, before any frame has run.
    EXPECT_TRUE(child->IsMarkedForDestroy());
    EXPECT_TRUE(grandchild->IsMarkedForDestroy());
    EXPECT_EQ(grandchild->GetComponent<Recorder>(), nullptr) << "components of a doomed object are not found";
    runner.RunFrame();

    // The whole tree is disabled, parent first, before the first OnDestroy, so no OnDestroy runs
    // while a relative is still enabled.
    EXPECT_EQ(Take(),
              (Journal{"P.OnDisable", "C.OnDisable", "G.OnDisable", "P.OnDestroy", "C.OnDestroy", "G.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandchildRef);
    EXPECT_EQ(Object::LiveCount(), liveBefore);
}

TEST_F(DeferredDestroy, DestroyingAComponentKeepsItsObject) {
    GameObject* o = MakeRecorded("A");
    Ref<Recorder> recorder = o->GetComponent<Recorder>();
    Take();

    Destroy(recorder.Get());
    // The lookup skips the component from the moment it is marked; the list of components is
    // checked after the flush.
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    runner.RunFrame();
    EXPECT_EQ(Take(), (Journal{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(recorder);
    EXPECT_EQ(o->components().size(), 0u);
    EXPECT_EQ(GameObject::Find("A"), o);
}

TEST_F(DeferredDestroy, ARefReadsNullAfterTheFlushAlsoWhenItsSlotIsReused) {
    GameObject* old = GameObject::Create("Old");
    Ref<GameObject> ref = old;
    Ref<Host> hostRef = old->AddComponent<Host>();
    // Copied now, because old points to a destroyed object after the flush.
    const ObjectId oldId = old->Id();
    ASSERT_EQ(ref.Get(), old);

    Destroy(old);
    runner.RunFrame();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(hostRef);

    // The slot table hands out the most recently freed slot first.
    GameObject* fresh = nullptr;
    // The flush freed the slot of the Host as well as that of its object, so the first new object
    // need not land in the old slot. A few tries are allowed.
    for (int i = 0; i < 4 && !fresh; ++i) {
        GameObject* o = GameObject::Create("Fresh");
        if (o->Id().slot == oldId.slot) fresh = o;
    }
    ASSERT_NE(fresh, nullptr) << "the old slot was not reused";
    // The generation is what tells the new object from the old one in the same slot. A ref that
    // compared slots alone would now point to Fresh.
    EXPECT_NE(fresh->Id().generation, oldId.generation);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(hostRef);
}

TEST_F(DeferredDestroy, DestroyCallbacksMayDestroyMoreInTheSameFlush) {
    struct Chain : Component {
        Ref<GameObject> next;
        int* destroyed = nullptr;
        void OnDestroy() override {
            ++*destroyed;
            // Queues the next object while the queue is being flushed. The second link has no
            // next, so its call gets null and the chain ends.
            Destroy(next.Get());
        }
    };
    int destroyed = 0;
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    auto* link = first->AddComponent<Chain>();
    link->next = second;
    link->destroyed = &destroyed;
    second->AddComponent<Chain>()->destroyed = &destroyed;

    Destroy(first);
    runner.RunFrame();
    // Both went in one frame, so the flush also handles what is queued while it runs.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
}

}  // namespace
}  // namespace platform::testing
