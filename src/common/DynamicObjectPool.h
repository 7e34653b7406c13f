#pragma once
// Store of reusable scene objects keyed by template name: board cells, markers, rails, ropes,
// effects and dummies are taken from it and given back instead of being made and destroyed.
#include <cstdint>
#include <string>
#include <vector>

#include "common/PooledList.h"
#include "common/Singleton.h"

class DynamicObjectPool : public Singleton<DynamicObjectPool> {
public:
    // Scene values, one entry per template, same index. A copy bears exactly its template's
    // name: the name is what maps a copy back to its template.
    std::vector<std::string> _objectTemplates;
    std::vector<platform::Ref<platform::GameObject>> _objectParents;
    // Copies made at Init; a template beyond the end of this list gets _defaultBufferAmount.
    std::vector<int> _amountToBuffer;
    int _defaultBufferAmount = 3;

    // Fills the store with the initial copies of every template.
    void Init();
    // onlyPooled true reuses the copy given back longest ago (or makes one when none is free);
    // false always makes a new copy. Null for an unknown template.
    platform::GameObject* GetObjectForType(const std::string& objectType, bool onlyPooled);
    // True when obj belongs to a template of this store. onlyPooled true deactivates it and
    // lists it for reuse; false destroys it.
    bool PoolObject(platform::GameObject* obj, bool onlyPooled);

    // The free copies of each template, oldest first (entries may read null once destroyed
    // elsewhere; they are skipped when handing out).
    const std::vector<PooledList>& pooledObjects() const { return _pooledObjects; }

private:
    int FindTemplate(const std::string& name) const;
    platform::GameObject* ParentOf(std::size_t index);
    platform::GameObject* MakeCopy(std::size_t index);
    PooledList& ListOf(std::size_t index);
    bool IsListed(platform::ObjectId id) const {
        return id.slot < _listed.size() && _listed[id.slot] == id.generation;
    }
    void SetListed(platform::ObjectId id, bool listed);

    std::vector<PooledList> _pooledObjects;
    // Every copy currently listed (by object slot, the generation of the listed copy; 0 none), so
    // that one given back twice is refused instead of being handed out twice later.
    std::vector<std::uint32_t> _listed;
    bool _missingParentLogged = false;
};
