#pragma once

#include "engine/animation/animator_id.h"

namespace tarnwick {

/// What a transition asks of one parameter. Written with the functions in `when`.
struct AnimatorCondition {
    enum class Test { Trigger, Equal, NotEqual, Above, Below };

    AnimatorId parameter;
    Test test = Test::Equal;
    double value = 0;
};

namespace when {

/// A trigger stays set until a transition that asks for it is taken.
constexpr AnimatorCondition Trigger(AnimatorId id) { return {id, AnimatorCondition::Test::Trigger}; }
constexpr AnimatorCondition On(AnimatorId id) { return {id, AnimatorCondition::Test::NotEqual}; }
constexpr AnimatorCondition Off(AnimatorId id) { return {id, AnimatorCondition::Test::Equal}; }
constexpr AnimatorCondition Above(AnimatorId id, float value) { return {id, AnimatorCondition::Test::Above, value}; }
constexpr AnimatorCondition Below(AnimatorId id, float value) { return {id, AnimatorCondition::Test::Below, value}; }

template <class IntOrEnum>
constexpr AnimatorCondition Equal(AnimatorId id, IntOrEnum value) {
    return {id, AnimatorCondition::Test::Equal, static_cast<double>(static_cast<int>(value))};
}
template <class IntOrEnum>
constexpr AnimatorCondition NotEqual(AnimatorId id, IntOrEnum value) {
    return {id, AnimatorCondition::Test::NotEqual, static_cast<double>(static_cast<int>(value))};
}

}  // namespace when
}  // namespace tarnwick
