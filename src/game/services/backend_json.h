#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/services/backend_data.h"

namespace tarnwick {

/// The back end's own small JSON reader and writer. The reader is forgiving about commas and ends, and makes only
/// maps, lists, texts, 64-bit floats, booleans and none; the writer writes any value compactly.
class BackendJson {
public:
    /// A reading error: a bad \u escape, or nesting deeper than the reader goes.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// None for none.
    static BackendValue From(const std::optional<std::string>& json);
    static std::string To(const BackendValue& value) { return Serializer::Serialize(value); }

    class Parser {
    public:
        /// Objects and arrays nest at most this deep; deeper input is an error rather than a deeper stack.
        static constexpr int kDeepest = 64;

        enum class TOKEN {
            NONE,
            CurlyOpen,
            CurlyClose,
            SquaredOpen,
            SquaredClose,
            COLON,
            COMMA,
            STRING,
            NUMBER,
            TRUE,
            FALSE,
            Null
        };

        /// Reads the first value and ignores what follows it.
        static BackendValue Parse(std::string_view json);

    private:
        explicit Parser(std::string_view json) : json(json) {}

        TOKEN NextToken();
        BackendValue ParseByToken(TOKEN token);
        BackendValue ParseObject();
        BackendValue ParseArray();
        std::string ParseString();
        double ParseNumber();
        std::string NextWord();
        void SkipWhiteSpace();
        bool AtEnd() const { return position >= json.size(); }
        char Peek() const { return json[position]; }

        std::string_view json;
        std::size_t position = 0;
        int depth = 0;
    };

    class Serializer {
    public:
        static std::string Serialize(const BackendValue& value);

    private:
        void Write(const BackendValue& value);
        void WriteMap(const BackendMap& map);
        void WriteString(std::string_view text);
        template <typename List>
        void WriteList(const List& list);

        std::string builder;
    };
};

}  // namespace tarnwick
