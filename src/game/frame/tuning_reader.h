#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "game/core/enum_names.h"

namespace tarnwick {

/// Reads one JSON object of a settings asset in assets/tuning/. A missing key leaves its field as it is. A value of
/// the wrong kind, or a key that nothing reads, throws std::runtime_error with the key's place in the file.
class TuningReader {
public:
    using Body = std::function<void(TuningReader&)>;

    static void ReadAsset(const std::string& assetName, const Body& read);
    static void ReadText(const std::string& name, std::string_view json, const Body& read);

    void Read(const char* key, bool& field);
    void Read(const char* key, int& field);
    void Read(const char* key, float& field);
    void Read(const char* key, std::string& field);
    /// [x, y]
    void Read(const char* key, Vec2& field);
    /// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
    void Read(const char* key, Color& field);
    /// [[time, value], ...]
    void Read(const char* key, Curve& field);
    void Read(const char* key, std::vector<int>& field);
    void Read(const char* key, std::vector<float>& field);
    void Read(const char* key, std::vector<std::string>& field);
    void Read(const char* key, std::vector<Color>& field);

    /// A member's name.
    template <class E>
    requires std::is_enum_v<E>
    void Read(const char* key, E& field) {
        std::string name = EnumName(field);
        Read(key, name);
        const auto member = EnumFromName<E>(name);
        if (!member) Fail(key, "\"" + name + "\" is not a known value");
        field = *member;
    }

    void ReadObject(const char* key, const Body& read);
    /// Calls `read` for each object of an array.
    void ReadEach(const char* key, const Body& read);

private:
    struct Source;

    explicit TuningReader(Source& source) : source(source) {}
    static void ReadWhole(Source source, const Body& read);
    [[noreturn]] void Fail(std::string_view key, std::string_view reason) const;
    template <class T>
    void ReadValue(const char* key, T& field);

    Source& source;
};

}  // namespace tarnwick
