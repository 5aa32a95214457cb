#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/net/net_types.h"
#include "engine/storage/bytes.h"

namespace tarnwick {

class GameObject;

/// What arrived cannot have been written by this program. It costs the sender its connection.
struct MalformedData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A plain struct that travels field by field. It lists its fields once, in wire order:
/// `static auto Fields(auto& m) { return std::tie(m.playerNumber, m.position); }`
template <class T>
concept WireRecord = requires(T& record) {
    T::Fields(record);
};

/// Encodes values, little-endian. Integers are packed into 1 to 9 bytes, enums take 4, a text or an array is led by a
/// 16-bit count, and an object travels as its network id. A text or array that is too long throws std::length_error.
class NetWriter {
public:
    static constexpr std::size_t kMaxStringBytes = 32767;

    void Write(bool value) { WriteFixed(value ? 1 : 0, 1); }
    void Write(std::uint8_t value) { WriteFixed(value, 1); }
    void Write(std::uint16_t value) { Write(std::uint64_t{value}); }
    void Write(std::int32_t value) { Write(static_cast<std::uint32_t>(value)); }
    void Write(std::uint32_t value) { Write(std::uint64_t{value}); }
    void Write(std::uint64_t value);
    void Write(float value);
    void Write(double value);
    void Write(std::string_view text);
    void Write(const char* text) { Write(std::string_view(text)); }
    void Write(const Vec2& vector);
    void Write(const Vec3& vector);
    void Write(const Quat& rotation);
    void Write(const Color& color);
    void Write(const Bytes& block);

    template <class T>
    requires std::is_enum_v<T>
    void Write(T value) { WriteFixed(static_cast<std::uint32_t>(value), 4); }
    /// A scene object or any of its components.
    template <class T>
    void Write(const Ref<T>& object) {
        WriteObject(object.GetHandle());
    }
    template <class T>
    void Write(const std::vector<T>& items) {
        WriteCount(items.size());
        for (const T& item : items) Write(item);
    }
    template <WireRecord T>
    void Write(const T& record) {
        std::apply([&](const auto&... fields) { (Write(fields), ...); }, T::Fields(record));
    }

    /// The low `size` bytes of `value`.
    void WriteFixed(std::uint64_t value, int size);
    void WriteCount(std::size_t count);
    void WriteRaw(ByteView raw);

    const Bytes& Data() const { return data; }

private:
    void WriteObject(Handle handle);

    Bytes data;
};

/// Decodes what NetWriter encodes, from bytes that must outlive it. Every read is checked and throws MalformedData.
class NetReader {
public:
    explicit NetReader(ByteView data) : rest(data) {}

    template <class T>
    T Read() {
        T value{};
        Read(value);
        return value;
    }
    /// For a value that must be the last one.
    template <class T>
    T ReadLast() {
        T value = Read<T>();
        ExpectEnd();
        return value;
    }

    void Read(bool& value);
    void Read(std::uint8_t& value);
    void Read(std::uint16_t& value);
    void Read(std::int32_t& value);
    void Read(std::uint32_t& value);
    void Read(std::uint64_t& value);
    void Read(float& value);
    void Read(double& value);
    /// Each byte that is not part of a UTF-8 character becomes "?".
    void Read(std::string& text);
    void Read(Vec2& vector);
    void Read(Vec3& vector);
    void Read(Quat& rotation);
    void Read(Color& color);
    void Read(Bytes& block);
    /// Absent when this peer has no object of that id.
    void Read(Ref<GameObject>& object);

    /// Any 32-bit value passes: check it before it indexes anything.
    template <class T>
    requires std::is_enum_v<T>
    void Read(T& value) { value = static_cast<T>(static_cast<std::int32_t>(ReadFixed(4))); }
    template <class T, class Holder = GameObject>
    void Read(Ref<T>& component) {
        const auto object = Read<Ref<Holder>>();
        component = object ? object->template GetComponent<T>() : nullptr;
    }
    template <class T>
    void Read(std::vector<T>& items) {
        items.clear();
        for (auto left = ReadFixed(2); left > 0; --left) items.push_back(Read<T>());
    }
    template <WireRecord T>
    void Read(T& record) {
        std::apply([&](auto&... fields) { (Read(fields), ...); }, T::Fields(record));
    }

    std::uint64_t ReadFixed(int size);
    ByteView ReadRaw(std::size_t size);

    ByteView Rest() const { return rest; }
    bool AtEnd() const { return rest.empty(); }
    void ExpectEnd() const;

private:
    std::uint64_t ReadPacked(int maxTailBytes);

    ByteView rest;
};

template <class... Values>
Bytes Encode(const Values&... values) {
    NetWriter writer;
    (writer.Write(values), ...);
    return writer.Data();
}

/// One message as it lies in a packet: the payload's length and the id, 16 bits each, then the payload.
struct Frame {
    static constexpr std::size_t kMaxPayloadBytes = 65535;

    MessageId id = 0;
    Bytes payload;

    /// Throws std::length_error for a payload that is too long.
    static Bytes Encode(MessageId id, ByteView payload);
    /// Throws MalformedData unless the packet consists of whole frames.
    static std::vector<Frame> Split(ByteView packet);
};

}  // namespace tarnwick
