#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tarnwick {

/// A named value of a save. Its kinds follow below.
class StatBase {
public:
    enum class StatType { Unknown, Count, CountArray, Float, FloatArray, Bool, BoolArray };

    std::string name;
    /// Changed since the last Reset.
    bool dirty = false;
    const StatType type;

    explicit StatBase(StatType type) : type(type) {}
    StatBase(const StatBase&) = default;
    virtual ~StatBase() = default;

    virtual void Reset() { dirty = false; }
    virtual std::unique_ptr<StatBase> Clone() const = 0;
};

/// What every kind shares: its tag and its deep copy.
template <class Kind, StatBase::StatType Type>
class StatOfKind : public StatBase {
public:
    static constexpr StatType kType = Type;

    StatOfKind() : StatBase(Type) {}

    std::unique_ptr<StatBase> Clone() const override { return std::make_unique<Kind>(static_cast<const Kind&>(*this)); }

protected:
    template <class Slot, class Value>
    void Store(Slot&& slot, Value value) {
        slot = value;
        dirty = true;
    }
};

/// The sum wraps round, as a count near the limit in an edited file must not overflow.
inline int WrappingSum(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }

class StatCount : public StatOfKind<StatCount, StatBase::StatType::Count> {
public:
    int count = 0;

    void Set(int value) { Store(count, value); }
    void Increment(int amount) { Set(WrappingSum(count, amount)); }
    void Reset() override {
        count = 0;
        StatBase::Reset();
    }
};

template <class Kind, StatBase::StatType Type, class Value>
class StatValue : public StatOfKind<Kind, Type> {
public:
    Value value{};

    void Set(Value newValue) { this->Store(value, newValue); }
    void Reset() override {
        value = {};
        StatBase::Reset();
    }
};

/// An index is a number or an enumerator (a level, an animal). One outside the array throws std::out_of_range.
template <class Kind, StatBase::StatType Type, class Value>
class StatArray : public StatOfKind<Kind, Type> {
public:
    std::vector<Value> values;

    Value At(auto index) const { return values.at(static_cast<std::size_t>(index)); }
    void Set(auto index, Value value) { this->Store(values.at(static_cast<std::size_t>(index)), value); }
    void SetAll(Value value) { this->Store(values, std::vector<Value>(values.size(), value)); }
    void Reset() override {
        SetAll({});
        StatBase::Reset();
    }
};

class StatFloat : public StatValue<StatFloat, StatBase::StatType::Float, float> {
public:
    void Increment(float amount) { Set(value + amount); }
};

class StatBool : public StatValue<StatBool, StatBase::StatType::Bool, bool> {};

class StatCountArray : public StatArray<StatCountArray, StatBase::StatType::CountArray, int> {
public:
    void Increment(auto index, int amount) { Set(index, WrappingSum(At(index), amount)); }
    void OrValue(auto index, int valueToOr) { Set(index, At(index) | valueToOr); }
};

class StatFloatArray : public StatArray<StatFloatArray, StatBase::StatType::FloatArray, float> {
public:
    void Increment(auto index, float amount) { Set(index, At(index) + amount); }
};

class StatBoolArray : public StatArray<StatBoolArray, StatBase::StatType::BoolArray, bool> {};

}  // namespace tarnwick
