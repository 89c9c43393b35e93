#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of everything that a Ref can own. The count is not atomic: objects stay on the main thread.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    int referenceCount() const { return references_; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void acquire() const { ++references_; }
    void letGo() const;
    std::shared_ptr<const bool> lifeSign() const;

    // An object is born with the reference that make() adopts, so its constructor may hand out more.
    mutable int references_ = 1;
    mutable std::shared_ptr<bool> alive_;
};

/// Shared ownership of an Object. The count lives in the object, so any pointer to it can become a Ref.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) {
            base()->acquire();
        }
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(Ref<U> other) : object_(std::exchange(other.object_, nullptr)) {}
    ~Ref() {
        if (object_) {
            base()->letGo();
        }
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    bool operator==(const Ref& other) const { return object_ == other.object_; }
    bool operator==(T* other) const { return object_ == other; }
    bool operator==(std::nullptr_t) const { return object_ == nullptr; }

private:
    template <class>
    friend class Ref;
    template <class U, class... Args>
    friend Ref<U> make(Args&&...);

    const Object* base() const { return object_; }

    T* object_ = nullptr;
};

/// Constructs a T.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> made;
    made.object_ = new T(std::forward<Args>(args)...);
    return made;
}

/// Constructs a T and calls its `init(args...)`; nothing when that returns false.
template <class T, class... Args>
Ref<T> create(Args&&... args) {
    auto made = make<T>();
    if (!made->init(std::forward<Args>(args)...)) {
        return nullptr;
    }
    return made;
}

/// Knows an Object without keeping it alive.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object), alive_(object ? object->Object::lifeSign() : nullptr) {}
    Weak(const Ref<T>& object) : Weak(object.get()) {}

    /// The object, or null once it is gone.
    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    Ref<T> lock() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// A callback that does nothing once `owner` is gone, and keeps it alive while it runs.
template <class Callback>
auto whileAlive(const Object* owner, Callback callback) {
    return [weak = Weak<const Object>(owner), callback = std::move(callback)](auto&&... args) {
        if (const auto held = weak.lock()) {
            callback(std::forward<decltype(args)>(args)...);
        }
    };
}

}  // namespace engine
