/*
 * Tests three kinds of singleton: one found among scene components, one whose component wakes and
 * removes duplicates, and a plain shared object that needs no scene. Small probe classes derive
 * from each template, and the tests place them in registered scenes or on loose objects, then
 * compare what the accessors return. Destroying only marks an object until FlushDestroyQueue runs,
 * so tests flush before they check that something is gone. The probes' counters are static and
 * outlive each Engine, so a test that checks one sets it to zero first.
 */
#include <gtest/gtest.h>

#include "common/Singleton.h"
#include "platform/loop/Engine.h"

using platform::Engine;
using platform::GameObject;

namespace singleton_test {

class SceneManagerProbe : public Singleton<SceneManagerProbe> {};

// Counts its own callbacks; the base resolves duplicates before OnAwake.
class ServiceProbe : public MonoSingleton<ServiceProbe> {
public:
    // Shared by all tests of the process, and it also counts copies that are about to be
    // destroyed: two components give 2 even though one survives.
    static inline int awakeCount = 0;
    static inline int destroyedCount = 0;

protected:
    void OnAwake() override { ++awakeCount; }
    void OnDestroyed() override { ++destroyedCount; }
};

class KeptServiceProbe : public MonoSingleton<KeptServiceProbe> {
public:
    static inline int awakeCount = 0;

protected:
    // Returning true puts the object into the engine's dontDestroyScene, so loading another scene
    // does not end it.
    bool CheckDontDestroyOnLoad() override { return true; }
    void OnAwake() override { ++awakeCount; }
};

class CreatedServiceProbe : public MonoSingleton<CreatedServiceProbe> {};

class ShopProbe : public Logic::Singleton<ShopProbe> {
public:
    // Tells an old object from a new one: the test sets 5 on the first, and a fresh object starts
    // at 0 again.
    int coins = 0;
};

}  // namespace singleton_test

using namespace singleton_test;

namespace {

// Looks at the roots of loaded scenes only, so a child with the same name is not counted. Objects
// marked for destruction are skipped, so a doomed copy counts as gone even before the queue is
// flushed.
int ObjectsNamed(Engine& engine, const std::string& name) {
    int count = 0;
    for (platform::Scene* scene : engine.loadedScenes())
        for (auto& root : scene->roots())
            if (root->name == name && !root->IsMarkedForDestroy()) ++count;
    return count;
}

}  // namespace

TEST(SingletonTest, GetInstanceFindsTheNextScenesManagerAfterTheOldOneEndedWithItsScene) {
    Engine engine;
    engine.RegisterScene("First",
                         [](platform::Scene&) { GameObject::Create("Manager")->AddComponent<SceneManagerProbe>(); });
    engine.RegisterScene("Second",
                         [](platform::Scene&) { GameObject::Create("Manager")->AddComponent<SceneManagerProbe>(); });
    engine.LoadSceneNow("First");
    // A Ref and not a raw pointer, because it is tested again after its scene has ended: the Ref
    // then reads as false, while a raw pointer would dangle.
    platform::Ref<SceneManagerProbe> first = SceneManagerProbe::GetInstance();
    ASSERT_TRUE(first);

    engine.LoadSceneNow("Second");

    EXPECT_FALSE(first);
    SceneManagerProbe* second = SceneManagerProbe::GetInstance();
    ASSERT_NE(second, nullptr);
    // Both scenes call their object "Manager", so only the scene's name shows which one was found.
    EXPECT_EQ(second->gameObject().scene()->name(), "Second");
}

TEST(SingletonTest, GetInstanceReturnsNullAfterItsObjectWasDestroyedAndCreatesNothing) {
    Engine engine;
    GameObject* object = GameObject::Create("Manager");
    object->AddComponent<SceneManagerProbe>();
    ASSERT_NE(SceneManagerProbe::GetInstance(), nullptr);
    // Taken while the manager still exists. After the flush the count must be exactly one lower;
    // if the lookup had made a replacement, it would be back at the old value.
    std::size_t components = engine.componentCount();

    platform::Destroy(object);
    engine.FlushDestroyQueue();

    EXPECT_EQ(SceneManagerProbe::GetInstance(), nullptr);
    EXPECT_EQ(engine.componentCount(), components - 1);
    EXPECT_EQ(ObjectsNamed(engine, "Manager"), 0);
}

TEST(SingletonTest, GetInstanceIgnoresAnInactiveManager) {
    Engine engine;
    GameObject* object = GameObject::Create("Manager");
    object->AddComponent<SceneManagerProbe>();
    // The component still exists here; being on an inactive object is enough to hide it from the
    // lookup.
    object->SetActive(false);
    EXPECT_EQ(SceneManagerProbe::GetInstance(), nullptr);
}

// A miss is remembered for speed; it must not hide a manager that is added or activated later.
TEST(SingletonTest, GetInstanceFindsAManagerAddedOrActivatedAfterAMiss) {
    Engine engine;
    EXPECT_EQ(SceneManagerProbe::GetInstance(), nullptr);
    GameObject* object = GameObject::Create("Manager");
    // Switched off before the component is added, so adding it does not yet offer an active
    // manager. The second lookup misses for that reason, and only SetActive(true) may turn the
    // miss into a hit.
    object->SetActive(false);
    object->AddComponent<SceneManagerProbe>();
    EXPECT_EQ(SceneManagerProbe::GetInstance(), nullptr);
    object->SetActive(true);
    EXPECT_NE(SceneManagerProbe::GetInstance(), nullptr);
}

TEST(SingletonTest, LogicSingletonMakesOneObjectUntilDestroyAndThenANewOne) {
    std::shared_ptr<ShopProbe> first = ShopProbe::Instance();
    first->coins = 5;
    EXPECT_EQ(ShopProbe::Instance(), first);

    // Ends the shared instance, not the object's memory: first still owns it. As the old object
    // stays alive, the new one cannot reuse its address, which makes the pointer comparison below
    // meaningful.
    first->Destroy();

    std::shared_ptr<ShopProbe> second = ShopProbe::Instance();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->coins, 0);
    EXPECT_EQ(first->coins, 5);  // a holder of the old object still reads it safely
    // No Engine owns this singleton, so the test ends it by hand and leaves no instance to later
    // tests.
    second->Destroy();
}

TEST(SingletonTest, MonoSingletonKeepsTheFirstWokenOfTwoInOneSceneAndDestroysTheOther) {
    ServiceProbe::awakeCount = 0;
    Engine engine;
    // Both objects exist before either wakes, since a scene's components wake after its builder
    // has run. The next test covers the other order, where the first is awake before the second
    // exists.
    engine.RegisterScene("Stage", [](platform::Scene&) {
        GameObject::Create("First")->AddComponent<ServiceProbe>();
        GameObject::Create("Second")->AddComponent<ServiceProbe>();
    });
    engine.LoadSceneNow("Stage");
    engine.FlushDestroyQueue();

    ASSERT_TRUE(ServiceProbe::HasInstance());
    EXPECT_EQ(ServiceProbe::Instance()->gameObject().name, "First");
    EXPECT_TRUE(ServiceProbe::Instance()->Used);
    EXPECT_EQ(ObjectsNamed(engine, "First"), 1);
    EXPECT_EQ(ObjectsNamed(engine, "Second"), 0);
}

TEST(SingletonTest, MonoSingletonCopyAddedLaterMeetsTheUsedInstanceAndIsDestroyed) {
    ServiceProbe::awakeCount = 0;
    Engine engine;
    // Outside a scene builder AddComponent wakes the component at once, so first is already the
    // instance when second is added.
    ServiceProbe* first = GameObject::Create("First")->AddComponent<ServiceProbe>();
    ServiceProbe* second = GameObject::Create("Second")->AddComponent<ServiceProbe>();

    EXPECT_EQ(ServiceProbe::Instance(), first);
    // The queue is deliberately not flushed in this test: second is only marked, so its fields can
    // still be read through the raw pointer.
    EXPECT_TRUE(second->gameObject().IsMarkedForDestroy());
    EXPECT_FALSE(second->Used);
    EXPECT_EQ(ServiceProbe::awakeCount, 2);  // OnAwake runs on the doomed copy too
}

TEST(SingletonTest, MonoSingletonKeptAcrossScenesDestroysTheCopyOfALaterScene) {
    KeptServiceProbe::awakeCount = 0;
    Engine engine;
    engine.RegisterScene("Start",
                         [](platform::Scene&) { GameObject::Create("Kept")->AddComponent<KeptServiceProbe>(); });
    engine.RegisterScene("Map", [](platform::Scene&) { GameObject::Create("Copy")->AddComponent<KeptServiceProbe>(); });
    engine.LoadSceneNow("Start");
    KeptServiceProbe* kept = KeptServiceProbe::Instance();
    ASSERT_NE(kept, nullptr);
    // The move out of "Start" has already happened during the load, before any other scene is
    // asked for.
    EXPECT_EQ(kept->gameObject().scene(), engine.dontDestroyScene());

    engine.LoadSceneNow("Map");
    engine.FlushDestroyQueue();

    EXPECT_EQ(KeptServiceProbe::Instance(), kept);
    EXPECT_EQ(ObjectsNamed(engine, "Copy"), 0);
    // One for the kept object and one for the copy from "Map", which wakes before it is removed.
    EXPECT_EQ(KeptServiceProbe::awakeCount, 2);
}

TEST(SingletonTest, MonoSingletonInstanceWithNoObjectMakesOneNamedAfterTheType) {
    Engine engine;
    // The rest of the test means something only if no instance is left over from an earlier test's
    // Engine.
    ASSERT_FALSE(CreatedServiceProbe::HasInstance());

    CreatedServiceProbe* made = CreatedServiceProbe::Instance();

    ASSERT_NE(made, nullptr);
    // The name carries the namespace, so a type of the same name elsewhere gives a different
    // object name.
    EXPECT_EQ(made->gameObject().name, "singleton_test::CreatedServiceProbe");
    EXPECT_TRUE(CreatedServiceProbe::HasInstance());
    EXPECT_EQ(CreatedServiceProbe::Instance(), made);
    EXPECT_EQ(ObjectsNamed(engine, "singleton_test::CreatedServiceProbe"), 1);
}

TEST(SingletonTest, MonoSingletonInstanceTakesAnExistingObjectBeforeMakingOne) {
    Engine engine;
    engine.RegisterScene("Stage", [](platform::Scene&) {
        // Instance asked for while the scene is still being built, before anything woke.
        GameObject::Create("Placed")->AddComponent<CreatedServiceProbe>();
        // The placed component has not woken and so has not registered itself; Instance has to
        // search for it instead of making a second object.
        EXPECT_EQ(CreatedServiceProbe::Instance()->gameObject().name, "Placed");
    });
    engine.LoadSceneNow("Stage");

    EXPECT_EQ(CreatedServiceProbe::Instance()->gameObject().name, "Placed");
    EXPECT_EQ(ObjectsNamed(engine, "singleton_test::CreatedServiceProbe"), 0);
}

TEST(SingletonTest, DestroyingTheMonoSingletonInstanceForgetsItAndNotifies) {
    ServiceProbe::destroyedCount = 0;
    Engine engine;
    // Nothing was placed, so this call itself makes the object that is destroyed below.
    ServiceProbe* instance = ServiceProbe::Instance();
    ASSERT_TRUE(ServiceProbe::HasInstance());

    platform::Destroy(&instance->gameObject());
    engine.FlushDestroyQueue();

    EXPECT_FALSE(ServiceProbe::HasInstance());
    EXPECT_EQ(ServiceProbe::destroyedCount, 1);
}
