/*
 * Drives a DynamicObjectPool through its cycle: Init fills one list of inactive copies per
 * template, GetObjectForType hands copies out active, and PoolObject takes them back or destroys
 * them. Templates, parents and buffer amounts are matched by index, so entry 0 of each belongs to
 * GameTile. The amounts must be set before Init, which reads them. Destruction is deferred, so
 * tests that look at its result first flush the engine's destroy queue.
 */
#include <gtest/gtest.h>

#include "common/DynamicObjectPool.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

using platform::Engine;
using platform::GameObject;
using platform::Vector3;

namespace {

// A scene with three templates, each with its own parent; the builders scale their root so that
// the store's reset of the scale shows.
class DynamicObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetQuiet(true);
        platform::Log::ResetErrorCount();
        for (const char* name : {"GameTile", "Marker", "Rope"})
            engine.RegisterTemplate(name, [](GameObject& root) { root.transform().localScale = {2.f, 2.f, 2.f}; });
        pool = GameObject::Create("DynamicObjectPool")->AddComponent<DynamicObjectPool>();
        pool->_objectTemplates = {"GameTile", "Marker", "Rope"};
        for (const char* parent : {"Tiles", "Markers", "Ropes"}) {
            parents.push_back(GameObject::Create(parent));
            pool->_objectParents.push_back(parents.back());
        }
    }
    void TearDown() override { platform::Log::SetQuiet(false); }

    std::size_t Listed(std::size_t index) const { return pool->pooledObjects().at(index).size(); }

    // Built before SetUp runs, so the templates can be registered on it there; declared first, it
    // is also destroyed after the members below.
    Engine engine;
    DynamicObjectPool* pool = nullptr;
    std::vector<GameObject*> parents;
};

TEST_F(DynamicObjectPoolTest, InitBuffersTheListedCountsAndThreeForTemplatesBeyondTheList) {
    pool->_amountToBuffer = {5};
    pool->Init();

    ASSERT_EQ(pool->pooledObjects().size(), 3u);
    EXPECT_EQ(Listed(0), 5u);
    EXPECT_EQ(Listed(1), 3u);
    EXPECT_EQ(Listed(2), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Listing and parenting must agree: 5 children under Tiles, 3 under each of the others.
        EXPECT_EQ(parents[i]->childCount(), Listed(i));
        for (const auto& entry : pool->pooledObjects()[i]) {
            ASSERT_TRUE(entry);
            EXPECT_EQ(entry->name, pool->_objectTemplates[i]);
            EXPECT_EQ(entry->parent(), parents[i]);
            EXPECT_FALSE(entry->activeSelf());
            EXPECT_EQ(entry->transform().localScale, Vector3::One());
        }
    }
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
}

TEST_F(DynamicObjectPoolTest, TemplatesWithoutAParentEntryGoToTheRootWithOneError) {
    // Leaves only the parent of GameTile. Marker and Rope lose theirs, yet their six buffered
    // copies log a single error between them.
    pool->_objectParents.resize(1);
    pool->_amountToBuffer = {1};
    pool->Init();

    EXPECT_EQ(Listed(1), 3u);
    EXPECT_EQ(Listed(2), 3u);
    EXPECT_EQ(pool->pooledObjects()[1].front()->parent(), nullptr);
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
    // Later copies of such a template do not log again.
    EXPECT_EQ(pool->GetObjectForType("Rope", false)->parent(), nullptr);
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
}

TEST_F(DynamicObjectPoolTest, PooledRequestsBeyondTheListMakeNewCopiesThatTheListKeepsAfterwards) {
    pool->_amountToBuffer = {1};
    pool->Init();

    GameObject* first = pool->GetObjectForType("GameTile", true);
    // The only buffered copy is already out, so this request has to build one although pooling was
    // asked for.
    GameObject* second = pool->GetObjectForType("GameTile", true);

    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->name, "GameTile");
    EXPECT_EQ(second->parent(), parents[0]);
    EXPECT_EQ(second->transform().localScale, Vector3::One());
    EXPECT_TRUE(pool->PoolObject(first, true));
    EXPECT_TRUE(pool->PoolObject(second, true));
    // One was buffered, yet two are kept: the buffered amount does not cap the list.
    EXPECT_EQ(Listed(0), 2u);
}

TEST_F(DynamicObjectPoolTest, UnpooledRequestMakesANewCopyEvenWhenFreeOnesAreListed) {
    pool->Init();

    GameObject* copy = pool->GetObjectForType("Marker", false);

    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(Listed(1), 3u);
    // Three buffered copies plus the new one, which is parented like them but not listed.
    EXPECT_EQ(parents[1]->childCount(), 4u);
}

TEST_F(DynamicObjectPoolTest, UnpooledGiveBackDestroysTheCopy) {
    pool->Init();
    // A Ref instead of a plain pointer, because it tests false once the object is destroyed and
    // can be checked after the flush.
    platform::Ref<GameObject> copy = pool->GetObjectForType("Marker", false);

    EXPECT_TRUE(pool->PoolObject(copy.Get(), false));
    engine.FlushDestroyQueue();

    EXPECT_FALSE(copy);
    EXPECT_EQ(Listed(1), 3u);
}

TEST_F(DynamicObjectPoolTest, CopiesAreHandedOutOldestReturnedFirstWhereTheyWereLeft) {
    // With nothing buffered, the list holds just what the test gives back, so the order of return
    // is known.
    pool->_amountToBuffer = {0};
    pool->Init();
    GameObject* a = pool->GetObjectForType("GameTile", true);
    GameObject* b = pool->GetObjectForType("GameTile", true);
    GameObject* elsewhere = GameObject::Create("Board");
    b->SetParent(elsewhere);
    b->transform().localPosition = {3.f, 4.f, 0.f};
    b->transform().localRotationZ = 90.f;

    // b goes back first, so b must come out first, although a was created earlier.
    pool->PoolObject(b, true);
    pool->PoolObject(a, true);

    EXPECT_EQ(b->transform().localPosition, Vector3::Zero());
    EXPECT_EQ(pool->GetObjectForType("GameTile", true), b);
    EXPECT_EQ(b->parent(), elsewhere);  // keeps its parent and rotation, only its position was reset
    EXPECT_EQ(b->transform().localRotationZ, 90.f);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(pool->GetObjectForType("GameTile", true), a);
}

TEST_F(DynamicObjectPoolTest, ACopyGivenBackTwiceIsListedOnceAndNeverHandedOutTwice) {
    pool->_amountToBuffer = {0};
    pool->Init();
    GameObject* copy = pool->GetObjectForType("GameTile", true);

    EXPECT_TRUE(pool->PoolObject(copy, true));
    // The second give-back still returns true, but it logs an error naming the template and adds
    // no second entry.
    EXPECT_TRUE(pool->PoolObject(copy, true));

    EXPECT_EQ(platform::Log::ErrorCount(), 1);
    EXPECT_NE(platform::Log::LastError().find("GameTile"), std::string::npos);
    EXPECT_EQ(Listed(0), 1u);
    GameObject* first = pool->GetObjectForType("GameTile", true);
    GameObject* second = pool->GetObjectForType("GameTile", true);
    EXPECT_EQ(first, copy);
    EXPECT_NE(second, copy);
}

TEST_F(DynamicObjectPoolTest, AListedCopyDestroyedElsewhereIsSkipped) {
    pool->_amountToBuffer = {2};
    pool->Init();
    GameObject* doomed = pool->pooledObjects()[0].front().Get();
    platform::Ref<GameObject> next = pool->pooledObjects()[0].back();
    // Destroy only marks the object, which stays in memory until the queue is flushed, so the pool
    // must check the mark as well as the reference.
    platform::Destroy(doomed);

    EXPECT_EQ(pool->GetObjectForType("GameTile", true), next.Get());  // also while only marked
    engine.FlushDestroyQueue();
    GameObject* fresh = pool->GetObjectForType("GameTile", true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsMarkedForDestroy());
    EXPECT_EQ(Listed(0), 0u);
}

TEST_F(DynamicObjectPoolTest, UnknownNamesAreRefusedAndLeftUntouched) {
    pool->Init();
    GameObject* stranger = GameObject::Create("Stranger");

    EXPECT_EQ(pool->GetObjectForType("Stranger", true), nullptr);
    EXPECT_EQ(pool->GetObjectForType("gametile", true), nullptr);  // names match exactly
    EXPECT_FALSE(pool->PoolObject(stranger, true));
    EXPECT_FALSE(pool->PoolObject(stranger, false));
    EXPECT_FALSE(pool->PoolObject(nullptr, true));

    // A refused object must not have been queued for destruction either, so the queue is flushed
    // before looking.
    engine.FlushDestroyQueue();
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_FALSE(stranger->IsMarkedForDestroy());
}

TEST_F(DynamicObjectPoolTest, ACopyGivenBackBeforeInitIsStillListed) {
    // Without Init nothing has been buffered, so the copy is built from the template; giving it
    // back must leave a list at index 2 for Listed to read.
    GameObject* copy = pool->GetObjectForType("Rope", true);
    ASSERT_NE(copy, nullptr);

    EXPECT_TRUE(pool->PoolObject(copy, true));

    EXPECT_EQ(Listed(2), 1u);
    EXPECT_EQ(pool->GetObjectForType("Rope", true), copy);
}

}  // namespace
