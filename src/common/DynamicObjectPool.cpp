/*
 * Keeps switched-off copies of named templates for reuse, one list per template, where a
 * template's index also selects its parent and buffer amount. PoolObject appends a copy to its
 * list and GetObjectForType takes from the front, so the longest-waiting copy goes out first.
 * Beside the lists, a table by object slot records which copies are listed, and both must change
 * together.
 */
#include "common/DynamicObjectPool.h"

#include <algorithm>

#include "platform/log/Log.h"

using platform::GameObject;

void DynamicObjectPool::Init() {
    // Emptied in place: the lists keep their room.
    _pooledObjects.resize(_objectTemplates.size());
    for (PooledList& list : _pooledObjects) list.clear();
    _listed.clear();
    for (std::size_t i = 0; i < _objectTemplates.size(); ++i) {
        // A template without its own amount uses the default. A negative amount reserves nothing
        // and makes no copies.
        int count = i < _amountToBuffer.size() ? _amountToBuffer[i] : _defaultBufferAmount;
        _pooledObjects[i].reserve(static_cast<std::size_t>(std::max(count, 0)));
        for (int k = 0; k < count; ++k) {
            GameObject* copy = MakeCopy(i);
            if (!copy) break;  // unknown template: the engine has logged it, more tries would not help
            PoolObject(copy, true);
        }
    }
}

GameObject* DynamicObjectPool::GetObjectForType(const std::string& objectType, bool onlyPooled) {
    int index = FindTemplate(objectType);
    if (index < 0) return nullptr;
    if (onlyPooled) {
        auto& list = ListOf(static_cast<std::size_t>(index));
        while (!list.empty()) {
            platform::Ref<GameObject> entry = list.front();
            list.pop_front();
            // The mark goes before the copy is checked, so an entry whose object is gone leaves
            // none behind.
            SetListed(entry.Id(), false);
            GameObject* copy = entry.Get();
            // Someone destroyed it while it was listed: never hand that out.
            if (!copy || copy->IsMarkedForDestroy()) continue;
            copy->SetActive(true);
            return copy;
        }
    }
    // Reached when onlyPooled is false, or when the list held no usable copy. An onlyPooled
    // request can therefore still create one.
    return MakeCopy(static_cast<std::size_t>(index));
}

// False means null or a name that matches no template, and the object is left as it was. With
// onlyPooled false the object is destroyed instead of kept.
bool DynamicObjectPool::PoolObject(GameObject* obj, bool onlyPooled) {
    if (!obj) return false;
    int index = FindTemplate(obj->name);
    if (index < 0) return false;
    if (!onlyPooled) {
        platform::Destroy(obj);
        return true;
    }
    if (IsListed(obj->Id())) {
        platform::Log::Error("DynamicObjectPool: '" + obj->name + "' was given back while already pooled; ignored");
        return true;
    }
    SetListed(obj->Id(), true);
    obj->SetActive(false);
    obj->transform().localPosition = platform::Vector3::Zero();
    ListOf(static_cast<std::size_t>(index)).push_back(obj);
    return true;
}

void DynamicObjectPool::SetListed(platform::ObjectId id, bool listed) {
    if (id.slot >= _listed.size()) {
        if (!listed) return;
        _listed.resize(static_cast<std::size_t>(id.slot) + 1, 0);
    }
    if (listed) _listed[id.slot] = id.generation;
    else if (_listed[id.slot] == id.generation) _listed[id.slot] = 0;
}

int DynamicObjectPool::FindTemplate(const std::string& name) const {
    for (std::size_t i = 0; i < _objectTemplates.size(); ++i)
        if (_objectTemplates[i] == name) return static_cast<int>(i);
    return -1;
}

GameObject* DynamicObjectPool::ParentOf(std::size_t index) {
    if (index < _objectParents.size()) return _objectParents[index].Get();
    if (!_missingParentLogged) {
        _missingParentLogged = true;
        platform::Log::Error("DynamicObjectPool: template '" + _objectTemplates[index] +
                             "' has no parent entry; its copies are placed at the scene root");
    }
    return nullptr;
}

GameObject* DynamicObjectPool::MakeCopy(std::size_t index) {
    const std::string& name = _objectTemplates[index];
    GameObject* copy = platform::Instantiate(name, ParentOf(index));
    if (!copy) return nullptr;
    // PoolObject finds the list by exact name, so a copy renamed later could not be given back.
    copy->name = name;
    copy->transform().localScale = platform::Vector3::One();
    copy->SetActive(true);
    return copy;
}

PooledList& DynamicObjectPool::ListOf(std::size_t index) {
    // Lists exist from Init on; a copy given back before Init still finds its list.
    if (_pooledObjects.size() < _objectTemplates.size()) _pooledObjects.resize(_objectTemplates.size());
    return _pooledObjects[index];
}
