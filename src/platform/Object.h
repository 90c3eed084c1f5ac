#pragma once

#include <cstdint>
#include <memory>

namespace platform {

// Base of scene objects and components: anything the engine can destroy. A Ref to it turns
// false once the engine has really destroyed it (at the end of the frame of the Destroy call).
class Object {
public:
    Object() : alive_(std::make_shared<bool>(true)) {}
    virtual ~Object() { *alive_ = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    Object(Object&&) = delete;
    Object& operator=(Object&&) = delete;

    // Unique per object in this run, never reused.
    uint64_t InstanceId() const { return instanceId_; }
    // Set once Destroy was called; the object still exists until the end of the frame.
    bool IsDestroyed() const { return destroyRequested_; }
    std::weak_ptr<bool> AliveToken() const { return alive_; }

protected:
    bool destroyRequested_ = false;

private:
    std::shared_ptr<bool> alive_;
    uint64_t instanceId_ = NextId();
    static uint64_t NextId() {
        static uint64_t next = 1;
        return next++;
    }
};

// A non-owning reference that knows when its object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object)  // NOLINT: converts like a pointer
        : ptr_(object) {
        if (object) {
            token_ = static_cast<const Object*>(object)->AliveToken();
        }
    }
    T* Get() const { return Alive() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Alive(); }
    bool Alive() const {
        auto alive = token_.lock();
        return ptr_ && alive && *alive;
    }
    void Reset() { *this = Ref(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<bool> token_;
};

}  // namespace platform
