#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace lt {

/// Owns every single instance that is made on first use, and ends them newest first. The application and each test
/// hold one: inside the Environment's life, and around the scene's.
class ModelLifetime {
public:
    /// Also resets the display language.
    ModelLifetime();
    ModelLifetime(const ModelLifetime&) = delete;
    ~ModelLifetime();

    /// The object that `instance` points to, made now if there is none. Throws when no ModelLifetime exists.
    template <class T>
    static T& build(T*& instance) {
        if (!instance) {
            ModelLifetime& owner = current();
            auto made = std::make_shared<T>();
            instance = made.get();
            owner._endings.push_back([made = std::move(made), &instance] { instance = nullptr; });
        }
        return *instance;
    }

private:
    static ModelLifetime& current();

    /// Each owns one object, and withdraws it when called.
    std::vector<std::function<void()>> _endings;
};

} // namespace lt
