#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace tarnwick {

/// Thrown when a Ref is followed while absent.
struct AbsentReference : std::logic_error {
    using std::logic_error::logic_error;
};

/// Names one object for the whole run: slots are used again, but never with the same generation.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    auto operator<=>(const Handle&) const = default;

private:
    friend class Object;
    static std::uint32_t* generations;
};

/// Anything that a Ref can point at: scene objects, components, and plain classes that others hold. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle GetHandle() const { return handle; }
    /// True for a destroyed object whose memory is kept until the frame ends.
    bool IsDestroyed() const { return !handle.IsAlive(); }

protected:
    /// From here on every Ref to this object reads as absent.
    void Expire();

private:
    Handle handle;
};

[[noreturn]] void ThrowAbsentReference(const char* signature);

/// Holds an object without owning it. It reads as absent (false, equal to nullptr) once the object is destroyed, throws
/// when followed while absent, and keeps its identity as a map key. T may be incomplete, and may be an interface that
/// an Object implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* object) : target(object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Object, U>) {
            handle = static_cast<const Object*>(object)->GetHandle();
        } else {
            handle = dynamic_cast<const Object&>(*object).GetHandle();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : target(other.Get()), handle(other.GetHandle()) {}

    explicit operator bool() const { return handle.IsAlive(); }
    /// The object, or null while absent. Not for keeping.
    T* Get() const { return handle.IsAlive() ? target : nullptr; }
    T* operator->() const {
        if (!handle.IsAlive()) ThrowAbsentReference(__PRETTY_FUNCTION__);
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// Absent when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Handle GetHandle() const { return handle; }

    bool operator==(std::nullptr_t) const { return !handle.IsAlive(); }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle == other.GetHandle();
    }
    template <class U>
    bool operator==(const U* other) const {
        return Get() == other;
    }
    /// An order for sorted containers. It means nothing, so nothing visible may depend on it.
    bool operator<(const Ref& other) const { return handle < other.handle; }

private:
    T* target = nullptr;
    Handle handle;
};

template <class T>
void RemoveAbsent(std::vector<Ref<T>>& refs) {
    std::erase_if(refs, [](const Ref<T>& ref) { return !ref; });
}

}  // namespace tarnwick

template <class T>
struct std::hash<tarnwick::Ref<T>> {
    std::size_t operator()(const tarnwick::Ref<T>& ref) const noexcept {
        return std::size_t{ref.GetHandle().generation} << 32 | ref.GetHandle().slot;
    }
};
