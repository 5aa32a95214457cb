#pragma once

namespace tarnwick {

/// A base that keeps every existing T in a list, oldest first, at no cost to make or destroy one.
template <class T>
class Enrolled {
public:
    Enrolled(const Enrolled&) = delete;
    Enrolled& operator=(const Enrolled&) = delete;

    /// Visits the components that are active and enabled. `visit` must not free one.
    static void ForEachEnabled(auto&& visit) {
        for (Enrolled* entry = firstEnrolled; entry; entry = entry->nextEnrolled) {
            T& component = static_cast<T&>(*entry);
            if (component.IsActiveAndEnabled()) visit(component);
        }
    }

protected:
    Enrolled() : previousEnrolled(lastEnrolled) {
        (lastEnrolled ? lastEnrolled->nextEnrolled : firstEnrolled) = this;
        lastEnrolled = this;
    }
    ~Enrolled() {
        (previousEnrolled ? previousEnrolled->nextEnrolled : firstEnrolled) = nextEnrolled;
        (nextEnrolled ? nextEnrolled->previousEnrolled : lastEnrolled) = previousEnrolled;
    }

private:
    static inline Enrolled* firstEnrolled = nullptr;
    static inline Enrolled* lastEnrolled = nullptr;
    Enrolled* previousEnrolled;
    Enrolled* nextEnrolled = nullptr;
};

}  // namespace tarnwick
