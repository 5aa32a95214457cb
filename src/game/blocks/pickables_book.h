#pragma once

namespace tarnwick {

/// A book whose pages hold pictures of items and buttons, as what lies in it sees it. It is also an Object (the book
/// is a component), so that a Ref can hold it.
class PickablesBook {
public:
    virtual ~PickablesBook() = default;
    /// It is up, and its players browse it.
    virtual bool IsOpen() const = 0;
    /// This machine may change the rules in it.
    virtual bool EditsRules() const = 0;
};

}  // namespace tarnwick
