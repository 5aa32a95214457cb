#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/ref.h"

namespace tarnwick {

/// Holds a `T` from a folder above this one by `Face`, the base of `T` that this folder declares. Code that sees `T`
/// whole reads it as a Ref<T>; code here, where `T` is incomplete, goes through `face`. Only a `T` goes in: the whole
/// class is reached by a plain cast, unchecked.
template <class T, class Face>
class FacedRef {
public:
    Ref<Face> face;

    FacedRef() = default;
    FacedRef(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, Face*>>>
    FacedRef(U* object) : face(object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, Face*>>>
    FacedRef(U& object) : face(object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, Face*>>>
    FacedRef(const Ref<U>& object) : face(object) {}

    explicit operator bool() const { return static_cast<bool>(face); }

    // Only where T is whole.
    T* Get() const { return static_cast<T*>(face.Get()); }
    T* operator->() const { return static_cast<T*>(face.operator->()); }
    T& operator*() const { return *operator->(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<T*, U*>>>
    operator Ref<U>() const {
        return Get();
    }

    /// Absent when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return face.template As<U>();
    }

    bool operator==(std::nullptr_t) const { return !face; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return face == other;
    }
    template <class U, class F>
    bool operator==(const FacedRef<U, F>& other) const {
        return face == other.face;
    }
};

}  // namespace tarnwick
