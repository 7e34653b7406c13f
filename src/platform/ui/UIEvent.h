#pragma once
// The event of a control (a button's click, a toggle's change). Listeners run in the order they
// were added. A listener added with an owner is dropped, uncalled, once its owner is destroyed, so
// a control never calls into a popup that is gone.
#include <functional>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

template <class... Args>
class UIEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Returns a token for RemoveListener.
    int AddListener(Handler fn) { return Add(ObjectId{}, std::move(fn), false); }
    int AddListener(const Object* owner, Handler fn) {
        return owner ? Add(owner->Id(), std::move(fn), true) : Add(ObjectId{}, std::move(fn), false);
    }
    void RemoveListener(int token) {
        std::erase_if(listeners_, [token](const Listener& l) { return l.token == token; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Calls the listeners present when the call begins; one added meanwhile first runs on the
    // next call.
    void Invoke(Args... args) {
        std::erase_if(listeners_, [](const Listener& l) { return l.owned && !Object::Resolve(l.owner); });
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& l : snapshot) {
            if (l.owned && !Object::Resolve(l.owner)) continue;
            l.fn(args...);
        }
    }

private:
    struct Listener {
        int token;
        ObjectId owner;
        bool owned;
        Handler fn;
    };
    int Add(ObjectId owner, Handler fn, bool owned) {
        if (!fn) return 0;
        listeners_.push_back({nextToken_, owner, owned, std::move(fn)});
        return nextToken_++;
    }

    std::vector<Listener> listeners_;
    int nextToken_ = 1;
};

}  // namespace platform
