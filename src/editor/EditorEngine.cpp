/*
 * Starts the editor scene's parts one after another; missing or incomplete level tables are logged
 * and the later steps still run, and a stage manager, pool or editor that is absent is passed
 * over.
 */
#include "editor/EditorEngine.h"

#include "board/DataContainer.h"
#include "board/StageManager.h"
#include "common/DynamicObjectPool.h"
#include "platform/log/Log.h"

void EditorEngine::Start() {
    if (DataContainer* data = DataContainer::GetInstance()) {
        if (!data->InitData()) platform::Log::Error("EditorEngine: the level tables are incomplete; see above");
    } else {
        platform::Log::Error("EditorEngine: the editor scene has no level tables");
    }
    if (StageManager* stage = StageManager::GetInstance()) stage->Init();
    if (DynamicObjectPool* pool = DynamicObjectPool::GetInstance()) pool->Init();
    if (MapEditor* map = editor.Get()) map->Init();
}
