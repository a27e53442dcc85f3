#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lt {

/// Keeps a handler joined to a signal. Either of the two may end first.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> joined) : _joined(std::move(joined)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        leave();
        _joined = std::move(other._joined);
        return *this;
    }
    ~Subscription() { leave(); }

    void leave() {
        if (const auto joined = std::exchange(_joined, {}).lock())
            *joined = false;
    }

private:
    std::weak_ptr<bool> _joined;
};

/// A multicast callback. A handler may join, leave, raise again or destroy the signal: one that joins during a
/// raise waits for the next, and one that has left is not called.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    Subscription join(Handler handler) {
        add(std::move(handler));
        return Subscription(std::shared_ptr<bool>(_slots.back(), &_slots.back()->joined));
    }

    /// Joins until `clear`, for a handler that lives as long as the signal's owner.
    void add(Handler handler) {
        if (_slots.size() == _slots.capacity())
            std::erase_if(_slots, [](const auto& slot) { return !slot->joined; });
        _slots.push_back(std::make_shared<Slot>(Slot{std::move(handler)}));
    }

    /// Makes `handler` the only listener.
    void set(Handler handler) {
        clear();
        add(std::move(handler));
    }

    void clear() {
        for (const auto& slot : std::exchange(_slots, {}))
            slot->joined = false;
    }

    void operator()(Args... args) const {
        for (const auto slots = _slots; const auto& slot : slots)
            if (slot->joined && slot->handler)
                slot->handler(args...);
    }

private:
    struct Slot {
        Handler handler;
        bool joined = true;
    };
    std::vector<std::shared_ptr<Slot>> _slots;
};

} // namespace lt
