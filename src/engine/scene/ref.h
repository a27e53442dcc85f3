#pragma once

#include <concepts>
#include <memory>

namespace lt {

/// What a `Ref` can point at: nodes and components.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<void> life() const { return _life; }

private:
    std::shared_ptr<void> _life = std::make_shared<char>();
};

[[noreturn]] void failOnEmptyRef();

/// A weak reference that reads as empty once its object is gone (at the end of the frame that destroyed it).
/// Holding one needs only a declaration of `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : _object(&object), _life(object.life()) {}
    Ref(T* object) : _object(object), _life(object ? object->life() : std::weak_ptr<void>()) {}

    T* get() const { return _life.expired() ? nullptr : _object; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get())
            failOnEmptyRef();
        return *_object;
    }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _life;
};

} // namespace lt
