#pragma once
// Every engine object (game objects and components) registers itself in one slot table, so that a
// handle of slot plus generation can tell whether its object still lives, even after the slot was
// reused by a newer object.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/KeptBlocks.h"

namespace platform {

struct ObjectId {
    std::uint32_t slot = UINT32_MAX;
    std::uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool IsNone() const { return slot == UINT32_MAX; }
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects and components live in kept blocks: one made after another went takes no heap
    // allocation (a pooled effect made and destroyed again and again, a score number).
    static void* operator new(std::size_t size) { return TakeBlock(size); }
    static void operator delete(void* object, std::size_t size) noexcept { GiveBlock(object, size); }

    ObjectId Id() const { return id_; }
    // Set by Destroy; the object itself goes away when the frame's destroy queue is flushed.
    bool IsMarkedForDestroy() const { return markedForDestroy_; }

    // The live object behind a handle, or null. Inline: every Ref read and every frame's routine and
    // tween pass asks it.
    static Object* Resolve(ObjectId id) {
        if (id.slot >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.slot];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static std::size_t LiveCount();

protected:
    bool markedForDestroy_ = false;
    friend class Engine;
    friend class GameObject;

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static inline std::vector<Slot> slots_;  // indexed by ObjectId::slot
    ObjectId id_;
};

// The live object of an id as the type it was made as, or null; the id must be one of a T. For
// callbacks whose captures must stay small (an id is half a handle).
template <class T>
T* ResolveAs(ObjectId id) {
    return static_cast<T*>(Object::Resolve(id));
}

// Weak handle: reads as null once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : id_(p ? static_cast<const Object*>(p)->Id() : ObjectId{}), ptr_(p) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : id_(o.Id()), ptr_(o.UncheckedPointer()) {}

    // The pointer is kept with the handle; the slot's generation says whether it still lives.
    // This read sits on every hot path of the board, so it must not cast.
    T* Get() const { return !id_.IsNone() && Object::Resolve(id_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() {
        id_ = {};
        ptr_ = nullptr;
    }
    // For conversions between handles only; may dangle, so never dereference it.
    T* UncheckedPointer() const { return ptr_; }

private:
    ObjectId id_;
    T* ptr_ = nullptr;
};

}  // namespace platform
