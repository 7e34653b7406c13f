/*
 * Initialises the object pool before the turn loop, so the pool's Init has returned by the time
 * LogicManager's Init runs.
 */
#include "engine/logic/PlayManager.h"

#include "common/DynamicObjectPool.h"
#include "engine/logic/LogicManager.h"
#include "platform/log/Log.h"

void PlayManager::Start() {
    platform::DeviceSettings& device = platform::Engine::Current().device();
    device.targetFrameRate = 60;
    device.vSyncCount = 0;
    // A missing pool is passed over silently; a missing LogicManager is logged.
    if (DynamicObjectPool* pool = DynamicObjectPool::GetInstance()) pool->Init();
    if (LogicManager* logic = LogicManager::GetInstance())
        logic->Init();
    else
        platform::Log::Error("PlayManager: the scene has no LogicManager, so the turn loop cannot start");
}
