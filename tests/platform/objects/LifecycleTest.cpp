/*
 * Checks which callbacks components get, in which order and in which frame, from creation to
 * destruction. Recorder components write entries such as "A.Update" into a shared journal; the
 * tests run frames and compare what Take() returns since the last call, often calling it once
 * beforehand to drop the setup entries. A frame lasts 1/60 s and a fixed step 0.02 s, so the
 * expected journals depend on how many frames have already run: the first one owes no FixedUpdate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/loop/Engine.h"

namespace platform::testing {
namespace {

using Lifecycle = EngineTest;

// Awake and OnEnable run inside the call that adds the component, before any frame. Start waits
// for the next frame and runs only once, so the second frame's journal does not have it.
TEST_F(Lifecycle, AwakeAndOnEnableRunAtCreationStartBeforeTheFirstUpdate) {
    MakeRecorded("A");
    EXPECT_EQ(Take(), (Journal{"A.Awake", "A.OnEnable"}));

    // The first frame owes no fixed step yet (1/60 s < 0.02 s); the second owes one.
    runner.RunFrame();
    EXPECT_EQ(Take(), (Journal{"A.Start", "A.Update", "A.LateUpdate"}));
    runner.RunFrame();
    EXPECT_EQ(Take(), (Journal{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

// The recorder is made after one frame, so its first frame already contains a fixed step: 2/60 s
// is about 0.033 s, which is more than 0.02 s. Start still has to come first.
TEST_F(Lifecycle, StartRunsBeforeTheFirstFixedUpdate) {
    runner.RunFrame();  // the clock now owes a fixed step on the next frame
    MakeRecorded("A");
    Take();
    runner.RunFrame();
    EXPECT_EQ(Take(), (Journal{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, FixedStepsFollowTheTimeThatPassed) {
    // 0.02 s steps against 1/60 s frames: five steps in every six frames.
    struct Counter : Component {
        // Counts the fixed steps this component received. It exists before the first frame, so no
        // step can be missed.
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto* c = GameObject::Create("C")->AddComponent<Counter>();
    // After n frames the count is n * 5 / 6 rounded down: 4 after five frames, 5 after six and
    // still 5 after seven. Frames 6 and 12 land exactly on a step (0.1 s and 0.2 s), so a clock
    // that lost a little to rounding would be one step short there.
    const int expectedAfterFrame[] = {0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10};
    for (int expected : expectedAfterFrame) {
        runner.RunFrame();
        EXPECT_EQ(c->fixed, expected) << "after frame " << engine.clock().frameCount();
    }
    // Together with the twelve frames above this makes 60 frames, and 1 s / 0.02 s = 50 steps.
    // Drift over a longer run would show here.
    runner.RunFrames(48);
    EXPECT_EQ(c->fixed, 50);  // one simulated second
}

TEST_F(Lifecycle, ComponentsOfATemplateWakeAfterTheBuildSoAwakeSeesTheBuilderValues) {
    struct Tuned : Component {
        int speed = 0;
        // -1 means that Awake has not run. It differs from the default speed of 0, so an Awake
        // that came too early can be told from one that never came.
        int speedSeenInAwake = -1;
        int childCountSeenInAwake = -1;
        void Awake() override {
            speedSeenInAwake = speed;
            childCountSeenInAwake = static_cast<int>(gameObject().childCount());
        }
    };
    // While the builder runs, the components it adds are held back, including those on children it
    // creates. This lets it set fields after AddComponent and still have Awake see them.
    engine.RegisterTemplate("Popup", [](GameObject& root) {
        auto* t = root.AddComponent<Tuned>();
        EXPECT_EQ(t->speedSeenInAwake, -1) << "Awake ran inside the builder";
        t->speed = 5;
        GameObject* child = GameObject::Create("Label", &root);
        child->AddComponent<Tuned>()->speed = 7;
    });

    GameObject* popup = Instantiate("Popup");
    ASSERT_NE(popup, nullptr);
    auto* rootTuned = popup->GetComponent<Tuned>();
    auto* childTuned = popup->FindChild("Label")->GetComponent<Tuned>();
    EXPECT_EQ(rootTuned->speedSeenInAwake, 5);
    // The root's Awake sees one child although the child was added after the root's component:
    // waking starts only when the whole tree is built.
    EXPECT_EQ(rootTuned->childCountSeenInAwake, 1);
    EXPECT_EQ(childTuned->speedSeenInAwake, 7);
}

// The scene counterpart of the template test: Awake waits until the builder has returned, also for
// an object that is switched off and on in between.
TEST_F(Lifecycle, ComponentsOfASceneWakeAfterTheSceneBuilderReturns) {
    struct Tuned : Component {
        int value = 0;
        int seen = -1;
        void Awake() override { seen = value; }
    };
    engine.RegisterScene("Game", [](Scene&) {
        auto* t = GameObject::Create("Manager")->AddComponent<Tuned>();
        // Switching the object off and on again inside the builder must not wake it early.
        t->gameObject().SetActive(false);
        t->gameObject().SetActive(true);
        // Set after the object is active again. If SetActive(true) had woken the component, seen
        // would hold the old value 0 instead of 3.
        t->value = 3;
    });
    ASSERT_TRUE(engine.LoadSceneNow("Game"));
    EXPECT_EQ(FindObjectOfType<Tuned>()->seen, 3);
}

// Both directions go from parent to child; switching off does not reverse the order. The callbacks
// run inside SetActive, before the next frame.
TEST_F(Lifecycle, ASubtreeSwitchesOffParentFirstAndBackOnTheSameWay) {
    GameObject* parent = MakeRecorded("P");
    MakeRecorded("C", parent);
    runner.RunFrame();
    Take();

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Journal{"P.OnDisable", "C.OnDisable"}));
    // The clock keeps running while the objects are off. The fixed steps of these two frames are
    // not made up later, so the next frame brings exactly one FixedUpdate to each object.
    runner.RunFrames(2);
    EXPECT_EQ(Take(), Journal{}) << "inactive objects get no frame callbacks";

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"P.OnEnable", "C.OnEnable"}));
    // Each kind of callback runs for all objects before the next kind begins, which is why the
    // entries come in pairs and not object by object.
    runner.RunFrame();
    EXPECT_EQ(Take(),
              (Journal{"P.FixedUpdate", "C.FixedUpdate", "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate"}))
        << "Start does not run a second time";
}

// The child's own flag is stored apart from its parent's state. Toggling the parent changes
// nothing for a child that was already inactive, so it gets neither OnDisable nor OnEnable.
TEST_F(Lifecycle, AChildSwitchedOffItselfStaysQuietWhenItsParentToggles) {
    GameObject* parent = MakeRecorded("P");
    GameObject* child = MakeRecorded("C", parent);
    child->SetActive(false);
    Take();

    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"P.OnDisable", "P.OnEnable"}));
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(Lifecycle, AnObjectCreatedInactiveWakesWhenFirstActivated) {
    GameObject* o = GameObject::Create("A");
    // Must come before AddComponent: on an active object the component would wake at once. Here
    // Awake is put off until the first activation, however many frames pass.
    o->SetActive(false);
    o->AddComponent<Recorder>(journal, "A");
    runner.RunFrame();
    EXPECT_EQ(Take(), Journal{});

    o->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"A.Awake", "A.OnEnable"}));
    // Start too is counted from the activation and not from the creation. This is the second
    // frame, so it also owes a fixed step.
    runner.RunFrame();
    EXPECT_EQ(Take(), (Journal{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyCallsOnDisableThenOnDestroyAtTheEndOfTheFrame) {
    GameObject* o = MakeRecorded("A");
    runner.RunFrame();
    Take();

    // Destroy only marks the object. The next frame's journal has no Update or LateUpdate from it,
    // just the two closing callbacks, with OnDisable first.
    Destroy(o);
    EXPECT_EQ(Take(), Journal{}) << "nothing happens before the end of the frame";
    runner.RunFrame();
    EXPECT_EQ(Take(), (Journal{"A.OnDisable", "A.OnDestroy"}));
}

// OnDisable and OnDestroy are the counterparts of OnEnable and Awake, so a component that never
// had the first pair does not get the second.
TEST_F(Lifecycle, AnObjectThatNeverWokeGetsNoDestroyCallbacks) {
    GameObject* o = GameObject::Create("A");
    o->SetActive(false);
    o->AddComponent<Recorder>(journal, "A");
    Destroy(o);
    runner.RunFrame();
    EXPECT_EQ(Take(), Journal{});
}

TEST_F(Lifecycle, AComponentAddedDuringUpdateFirstUpdatesNextFrame) {
    // Creates one recorded object from inside an Update pass. The done flag keeps later frames
    // from adding more.
    struct Spawner : Component {
        Journal* journal = nullptr;
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            GameObject::Create("B")->AddComponent<Recorder>(*journal, "B");
        }
    };
    GameObject::Create("A")->AddComponent<Spawner>()->journal = &journal;

    // B wakes at once, in the middle of the pass, but gets neither Update nor LateUpdate in this
    // frame. Its Start comes with the next frame, ahead of its other callbacks.
    runner.RunFrame();
    EXPECT_EQ(Take(), (Journal{"B.Awake", "B.OnEnable"}));
    runner.RunFrame();
    EXPECT_EQ(Take(), (Journal{"B.Start", "B.FixedUpdate", "B.Update", "B.LateUpdate"}));
}

TEST_F(Lifecycle, DisablingAComponentSkipsItsFrameCallbacks) {
    GameObject* o = MakeRecorded("A");
    auto* r = o->GetComponent<Recorder>();
    runner.RunFrame();
    Take();

    // Switches off the component while its object stays active. The next frame owes a fixed step,
    // so the lone OnDisable entry shows that FixedUpdate, Update and LateUpdate are all skipped.
    r->SetEnabled(false);
    runner.RunFrame();
    EXPECT_EQ(Take(), (Journal{"A.OnDisable"}));
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Journal{"A.OnEnable"}));
}

// An object switched on during a pass runs in that pass when it was made after the one that
// switched it on, and from the next frame on when it was made before: the pass keeps creation
// order although switched-off objects are not in it.
TEST_F(Lifecycle, AnObjectSwitchedOnDuringAPassRunsInItOnlyWhenItComesLaterInCreationOrder) {
    // Switches its targets on from inside a pass, either in Start or in the first Update after
    // armed is set. Clearing armed first makes that happen once.
    struct Switcher : Component {
        std::vector<GameObject*> targets;
        bool inStart = false;
        bool armed = false;
        void Start() override {
            if (inStart)
                for (GameObject* t : targets) t->SetActive(true);
        }
        void Update() override {
            if (!armed) return;
            armed = false;
            for (GameObject* t : targets) t->SetActive(true);
        }
    };
    // Both rounds share one engine, so each has to remove its objects at the end.
    for (const bool inStart : {false, true}) {
        SCOPED_TRACE(inStart ? "switched on in Start" : "switched on in Update");
        GameObject* early = MakeRecorded("Early");
        GameObject* switcherObject = GameObject::Create("Switcher");
        auto* switcher = switcherObject->AddComponent<Switcher>();
        GameObject* late = MakeRecorded("Late");
        // What counts is the order of creation (Early, Switcher, Late), not the order of this
        // list: Early's turn in the pass is already over when the switcher runs, and Late's is
        // still to come.
        switcher->targets = {early, late};
        switcher->inStart = inStart;
        // In the other round no frame runs here, so Start is still due for all three objects and
        // the switcher acts during the pass that calls it.
        if (!inStart) runner.RunFrame();  // everyone has started
        early->SetActive(false);
        late->SetActive(false);
        if (inStart) {
            // Both wait unwoken until the switcher's Start wakes them.
            Take();
            runner.RunFrame();
            const Journal woken = Take();
            EXPECT_NE(std::find(woken.begin(), woken.end(), "Late.Start"), woken.end());
            EXPECT_EQ(std::find(woken.begin(), woken.end(), "Early.Start"), woken.end());
            runner.RunFrame();
            const Journal next = Take();
            // Early missed the pass of the frame before, so its Start opens this one, ahead of any
            // other callback.
            EXPECT_EQ(next.front(), "Early.Start");
        } else {
            switcher->armed = true;
            Take();
            runner.RunFrame();
            Journal updates;
            // Leaves out OnEnable and fixed step entries, which are not the subject here. The
            // leading dot matters: "Late.LateUpdate" ends with "Update" but not with ".Update".
            for (const std::string& entry : Take())
                if (entry.ends_with(".Update") || entry.ends_with(".LateUpdate")) updates.push_back(entry);
            // Early misses the Update pass in which it was switched on, but LateUpdate is a new
            // pass and finds it active, in its usual place before Late.
            EXPECT_EQ(updates, (Journal{"Late.Update", "Early.LateUpdate", "Late.LateUpdate"}));
        }
        platform::Destroy(early);
        platform::Destroy(switcherObject);
        platform::Destroy(late);
        // Destruction takes effect only in a frame, so one more has to run before the next round.
        // Take() then discards the closing callbacks.
        runner.RunFrame();
        Take();
    }
}

}  // namespace
}  // namespace platform::testing
