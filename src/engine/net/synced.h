#pragma once

#include <fmt/core.h>

#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/net/wire.h"

namespace tarnwick {

class NetComponent;

/// For a variable that shares a dirty bit instead of taking the next one.
struct DirtyBit {
    std::uint32_t value = 0;
};

/// The part of a component's state that one member holds.
class SyncedMember {
public:
    /// Runs on a client after the host changed the value; not for the state that the object arrives with.
    std::function<void()> onChanged;

    SyncedMember(const SyncedMember&) = delete;
    SyncedMember& operator=(const SyncedMember&) = delete;

protected:
    SyncedMember(NetComponent& owner, DirtyBit sharedBit);
    ~SyncedMember();

    void MarkDirty();

    NetComponent& owner;
    const std::type_info& declaringClass;

private:
    friend class NetComponent;

    virtual void Write(NetWriter& writer) const = 0;
    virtual void Read(NetReader& reader) = 0;

    std::uint32_t bit = 0;
};

/// A variable that the host keeps the same on every peer: `Synced<int> score{*this, 0};`. Dirty bits follow the order
/// of declaration. A client may write its own copy, which holds until the host's value changes.
template <class T>
class Synced final : public SyncedMember {
public:
    explicit Synced(NetComponent& owner, T initial = {}, DirtyBit sharedBit = {})
        : SyncedMember(owner, sharedBit), value(std::move(initial)) {}

    const T& Get() const { return value; }
    operator const T&() const { return value; }
    const T* operator->() const { return &value; }

    Synced& operator=(const T& next) {
        if (!(value == next)) {
            value = next;
            MarkDirty();
        }
        return *this;
    }
    Synced& operator=(const Synced& other) { return *this = other.value; }
    Synced& operator+=(const T& amount) { return *this = value + amount; }
    Synced& operator-=(const T& amount) { return *this = value - amount; }
    Synced& operator|=(const T& bits) { return *this = value | bits; }

    // Numbers and enums compare through the conversion.
    bool operator==(const T& other) const requires std::is_class_v<T> { return value == other; }

private:
    void Write(NetWriter& writer) const override { writer.Write(value); }
    void Read(NetReader& reader) override { reader.Read(value); }

    T value;
};

/// What every SyncedList has in common.
class SyncedListBase : public SyncedMember {
public:
    enum class Operation : std::uint8_t { Add, Clear, RemoveAt, Set };

protected:
    SyncedListBase(NetComponent& owner, const char* name);

    /// Tells the clients, if this is the host.
    void Announce(Operation operation, int index, ByteView item) const;

private:
    friend class NetComponent;

    std::uint32_t Id() const;
    void Receive(NetReader& reader);
    virtual void Apply(Operation operation, std::size_t index, NetReader& item) = 0;

    const char* name;
};

/// A list that the host keeps the same on every peer, change by change: `SyncedList<int> hats{*this, "hats"};`
template <class T>
class SyncedList final : public SyncedListBase {
public:
    SyncedList(NetComponent& owner, const char* name) : SyncedListBase(owner, name) {}

    const std::vector<T>& Items() const { return items; }
    int Count() const { return static_cast<int>(items.size()); }
    const T& operator[](int index) const { return items.at(index); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    void Add(const T& item) {
        Announce(Operation::Add, 0, Encode(item));
        items.push_back(item);
    }
    void Set(int index, const T& item) {
        T& slot = items.at(index);
        Announce(Operation::Set, index, Encode(item));
        slot = item;
    }
    void RemoveAt(int index) {
        if (index < 0 || index >= Count()) throw std::out_of_range("no such item in the list");
        Announce(Operation::RemoveAt, index, {});
        items.erase(items.begin() + index);
    }
    void Clear() {
        Announce(Operation::Clear, 0, {});
        items.clear();
    }
    void Assign(std::vector<T> replacement) {
        Clear();
        for (const T& item : replacement) Add(item);
    }

private:
    void Write(NetWriter& writer) const override { writer.Write(items); }
    void Read(NetReader& reader) override { reader.Read(items); }

    // A client may have changed its own copy, so an index beyond it is no fault of the host's.
    void Apply(Operation operation, std::size_t index, NetReader& item) override {
        if (operation == Operation::Add) items.push_back(item.Read<T>());
        if (operation == Operation::Clear) items.clear();
        if (operation == Operation::RemoveAt && index < items.size()) items.erase(items.begin() + index);
        if (operation == Operation::Set && index < items.size()) items[index] = item.Read<T>();
    }

    std::vector<T> items;
};

}  // namespace tarnwick

/// Only for a plain "{}".
template <class T>
struct fmt::formatter<tarnwick::Synced<T>> {
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
    auto format(const tarnwick::Synced<T>& synced, fmt::format_context& context) const {
        // Not fmt::format_to, which Debian's library exports under a name that Clang does not look for.
        const std::string text = fmt::format("{}", synced.Get());
        return std::copy(text.begin(), text.end(), context.out());
    }
};
