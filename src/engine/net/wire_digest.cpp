/*
 * Reduces C++ sources to lines of text for the declarations that shape the network protocol, and
 * hashes those lines into a 32-bit number. Normalise strips a file to its bare code, Parser cuts
 * that into scopes of statements, and WireDeclarations picks out what matters in two passes:
 * records, members, call targets and ids first, then the enumerations whose names the first pass
 * wrote. Declarations are recognised by their spelling alone, with no macro expansion or type
 * lookup. The steps after Normalise count on its output, where a blank outside a literal stands
 * only between two words.
 */
#include "engine/net/wire_digest.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

namespace tarnwick::wire_digest {
namespace {

// The cast matters: isalnum is undefined for a negative value, which a plain char holds for bytes
// above 127 on many platforms.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// Where the literal that starts at `at` ends (one past its closing quote), for "...", '...' and R"tag(...)tag".
std::size_t LiteralEnd(std::string_view text, std::size_t at) {
    if (text[at] == 'R') {
        const std::size_t open = text.find('(', at);
        if (open == std::string_view::npos) return text.size();
        // For R"ab(x)ab" the bracket is at offset 4, so the tag is the 2 characters from offset 2,
        // and the literal ends at )ab" and not at an earlier quote.
        const std::string closing = ")" + std::string(text.substr(at + 2, open - at - 2)) + "\"";
        const std::size_t close = text.find(closing, open);
        return close == std::string_view::npos ? text.size() : close + closing.size();
    }
    const char quote = text[at];
    std::size_t i = at + 1;
    while (i < text.size() && text[i] != quote) i += text[i] == '\\' ? 2 : 1;
    // A backslash as the last character carries i past the end, and an unclosed literal stops
    // right at it; the clamp turns both into text.size().
    return std::min(i + 1, text.size());
}

bool StartsRawString(std::string_view text, std::size_t at) {
    return text[at] == 'R' && at + 1 < text.size() && text[at + 1] == '"' && (at == 0 || !IsWordChar(text[at - 1]));
}

/// A digit separator, as in 100'000, is no character literal.
bool InNumber(std::string_view out) {
    // Walks back to the start of the word or number that the quote would continue. After 100 that
    // start is a digit, so the quote separates digits; after a prefix such as u it is a letter, so
    // a literal begins.
    std::size_t start = out.size();
    while (start > 0 && (IsWordChar(out[start - 1]) || out[start - 1] == '\'')) --start;
    return start < out.size() && std::isdigit(static_cast<unsigned char>(out[start]));
}

/// The code without comments, preprocessor lines and blank space, except one space between two words.
std::string Normalise(std::string_view text) {
    std::string out;
    bool pendingSpace = false;
    bool lineStart = true;
    // A blank is held back until the next piece shows whether it is needed, so "int  x = 3"
    // becomes "int x=3".
    const auto put = [&](std::string_view piece) {
        if (pendingSpace && !out.empty() && IsWordChar(out.back()) && IsWordChar(piece.front())) out += ' ';
        pendingSpace = false;
        out += piece;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Must come before the test for blank space, which also takes the newline and goes on to
        // the next turn. Indentation leaves the flag set, so an indented directive is still found.
        if (c == '\n') lineStart = true;
        if (std::isspace(static_cast<unsigned char>(c))) {
            pendingSpace = true;
            ++i;
            continue;
        }
        // A directive runs on over lines that end in a backslash. The newline that ends it is left
        // for the next turn, which sets lineStart again.
        if (c == '#' && lineStart) {
            while (i < text.size() && (text[i] != '\n' || text[i - 1] == '\\')) ++i;
            continue;
        }
        lineStart = false;
        if (text.substr(i, 2) == "//") {
            i = std::min(text.find('\n', i), text.size());
            continue;
        }
        if (text.substr(i, 2) == "/*") {
            const std::size_t close = text.find("*/", i + 2);
            i = close == std::string_view::npos ? text.size() : close + 2;
            pendingSpace = true;
            continue;
        }
        // A literal is copied whole, so blanks, comment signs and hashes inside it survive.
        const bool literal = c == '"' || (c == '\'' && !InNumber(out)) || StartsRawString(text, i);
        const std::size_t end = literal ? LiteralEnd(text, i) : i + 1;
        put(text.substr(i, end - i));
        i = end;
    }
    return out;
}

struct Statement {
    /// What comes before the first brace at its own level: a declaration without its body or initialiser.
    std::string head;
    // Without the semicolon that ends it, but with a function's body up to its closing brace. For
    // int a{3}; the head is int a and this is int a{3}.
    std::string full;
};

// A nested type gets a scope of its own, and its statements do not appear in the outer one.
struct Scope {
    std::string name;  // empty at namespace level
    std::vector<Statement> statements;
};

// The word must end there: enumerate does not start with the word enum.
bool StartsWithWord(std::string_view text, std::string_view word) {
    return text.substr(0, word.size()) == word && (text.size() == word.size() || !IsWordChar(text[word.size()]));
}

/// Without access labels and a leading template parameter list.
std::string_view Bare(std::string_view head) {
    // One prefix can uncover another, as with a template list after a template list, so rounds go
    // on until one removes nothing.
    for (bool changed = true; changed;) {
        changed = false;
        for (const std::string_view label : {"public:", "private:", "protected:"}) {
            if (head.substr(0, label.size()) == label) {
                head.remove_prefix(label.size());
                changed = true;
            }
        }
        if (StartsWithWord(head, "template") && head.find('<') != std::string_view::npos) {
            // Counting the nesting finds the right end: in template<class T=A<int>> the depth runs
            // 1, 2, 1, 0, and the cut falls after the last bracket.
            int depth = 0;
            std::size_t i = head.find('<');
            for (; i < head.size(); ++i) {
                depth += head[i] == '<' ? 1 : head[i] == '>' ? -1 : 0;
                if (depth == 0) break;
            }
            head.remove_prefix(std::min(i + 1, head.size()));
            changed = true;
        }
    }
    return head;
}

/// Whether a character of `text` lies outside every bracket.
std::vector<bool> TopLevel(std::string_view text) {
    std::vector<bool> top(text.size());
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"' || text[i] == '\'' || StartsRawString(text, i)) {
            const std::size_t end = text[i] == '\'' && InNumber(text.substr(0, i)) ? i + 1 : LiteralEnd(text, i);
            for (; i < end; ++i) top[i] = depth == 0;
            // The loop above has already moved i to the literal's end, and the outer loop will add
            // one more.
            --i;
            continue;
        }
        // Closing brackets lower the depth before their own flag is set and opening ones raise it
        // after, so a bracket belongs to the level around it: in a(b)c only b is marked false.
        // Angle brackets do not count.
        if (text[i] == ')' || text[i] == ']' || text[i] == '}') --depth;
        top[i] = depth == 0;
        if (text[i] == '(' || text[i] == '[' || text[i] == '{') ++depth;
    }
    return top;
}

/// The name after `struct`, `class`, `union` or `enum` (and `enum class`): its last part when it is qualified.
std::string TypeName(std::string_view bare) {
    for (const std::string_view keyword : {"struct", "class", "union", "enum"}) {
        if (!StartsWithWord(bare, keyword)) continue;
        std::string_view rest = bare.substr(keyword.size());
        if (keyword == "enum") {
            for (const std::string_view more : {" class", " struct"}) {
                if (rest.substr(0, more.size()) == more) rest.remove_prefix(more.size());
            }
        }
        if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        // Takes word characters and pairs of colons, so a single colon ends the name:
        // a::Lamp:public Base yields a::Lamp, then Lamp. An unnamed type yields an empty string,
        // the same as a head that declares no type.
        std::size_t end = 0;
        while (end < rest.size() &&
               (IsWordChar(rest[end]) || (rest[end] == ':' && end + 1 < rest.size() && rest[end + 1] == ':'))) {
            end += rest[end] == ':' ? 2 : 1;
        }
        std::string_view name = rest.substr(0, end);
        if (const std::size_t last = name.rfind("::"); last != std::string_view::npos) name.remove_prefix(last + 2);
        return std::string(name);
    }
    return "";
}

/// Splits normalised code into scopes: one for each class, struct or union, and one for all namespace levels.
class Parser {
public:
    explicit Parser(std::string_view text) : text(text) {
        // Scope 0 must exist before ParseBody adds to it. Both branches of an #if stay in
        // normalised text and may leave a closing brace too many; ParseBody returns there, and the
        // loop resumes behind it.
        scopes.push_back({});
        std::size_t at = 0;
        while (at < text.size()) at = ParseBody(at, 0) + 1;
    }

    std::vector<Scope> scopes;

private:
    /// Reads statements up to the closing brace of the body, and returns where it is.
    std::size_t ParseBody(std::size_t at, std::size_t scope) {
        std::size_t start = at;
        std::size_t headEnd = std::string_view::npos;
        // Counts round and square brackets together. The tests below accept values under zero, so
        // a surplus closing bracket does not stop statements from being recognised.
        int parens = 0;
        const auto finish = [&](std::size_t end) {
            const std::string_view full = text.substr(start, end - start);
            const std::string_view head =
                headEnd == std::string_view::npos ? full : text.substr(start, headEnd - start);
            // Nothing lies between a last semicolon and the closing brace, and that makes no
            // statement. Both strings go through Bare so that an offset found in the head also
            // fits the full text.
            if (!full.empty()) scopes[scope].statements.push_back({std::string(Bare(head)), std::string(Bare(full))});
            start = end + 1;
            headEnd = std::string_view::npos;
        };
        for (std::size_t i = at; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"' || (c == '\'' && !InNumber(text.substr(0, i))) || StartsRawString(text, i)) {
                i = LiteralEnd(text, i) - 1;
            } else if (c == '(' || c == '[') {
                ++parens;
            } else if (c == ')' || c == ']') {
                --parens;
            } else if (c == ';' && parens <= 0) {
                finish(i);
            } else if (c == '}' && parens <= 0) {
                // The last statement of a body may lack a semicolon, so the brace ends it too. The
                // caller goes on from the returned brace.
                finish(i);
                return i;
            } else if (c == '{' && parens <= 0) {
                i = OpenBrace(i, start, headEnd, scope, finish);
            } else if (c == '{') {
                // A brace inside parentheses, such as a default argument, must not end the head:
                // void f(V v={}){} is cut at its second opening brace.
                i = SkipBraces(i);
            }
        }
        finish(text.size());
        return text.size();
    }

    // Decides what a brace opens: a namespace is read into the same scope, a type into a new one,
    // and a body or initialiser is skipped but stays in the statement's full text. Returns the
    // matching closing brace, and moves start and headEnd on for ParseBody.
    template <class Finish>
    std::size_t OpenBrace(std::size_t i, std::size_t& start, std::size_t& headEnd, std::size_t scope,
                          const Finish& finish) {
        const std::string_view head = text.substr(start, i - start);
        const std::string_view bare = Bare(head);
        if (headEnd != std::string_view::npos) return SkipBraces(i);  // a second initialiser of one statement
        // Normalise drops the blank before a quote, hence extern" without one.
        if (StartsWithWord(bare, "namespace") || bare.starts_with("inline namespace") || bare.starts_with("extern\"")) {
            const std::size_t end = ParseBody(i + 1, scope);
            start = end + 1;
            return end;
        }
        // An enumeration is kept as an ordinary statement, so its enumerators remain in the full
        // text for the last pass of WireDeclarations.
        const std::string name = StartsWithWord(bare, "enum") ? "" : TypeName(bare);
        // A parenthesis marks a function that returns such a type, as in struct Lamp Make(){}.
        if (!name.empty() && bare.find('(') == std::string_view::npos) {
            scopes.push_back({name, {}});
            // The scope is passed by index, since a nested type appends to scopes and may move its
            // elements.
            const std::size_t end = ParseBody(i + 1, scopes.size() - 1);
            start = end + 1;  // what follows the type, such as a variable, is no statement of interest
            return end;
        }
        headEnd = i;
        std::size_t end = SkipBraces(i);
        // A function's body ends its statement; an initialiser does not.
        if (IsBody(bare)) {
            if (InitialisesMembers(bare)) end = ConstructorBodyEnd(end + 1, end);
            finish(end + 1);
            // finish steps over one character as if it were a semicolon, but a body has none, so
            // start goes back to right after the brace.
            start = end + 1;
        }
        return end;
    }

    /// Whether a constructor's head goes on into its member initialisers, such as `Lamp():count`.
    static bool InitialisesMembers(std::string_view bare) {
        // Looks behind the last parenthesis for a single colon. Pairs are stepped over, so a
        // return type such as ->a::b is no initialiser list.
        const std::size_t paren = bare.rfind(')');
        if (paren == std::string_view::npos) return false;
        for (std::size_t i = bare.find(':', paren); i != std::string_view::npos; i = bare.find(':', i + 2)) {
            if (i + 1 >= bare.size() || bare[i + 1] != ':') return true;
        }
        return false;
    }

    /// After a braced member initialiser: the end of the constructor's body, past the initialisers that follow.
    std::size_t ConstructorBodyEnd(std::size_t at, std::size_t initialiserEnd) const {
        // With a{1},b(2){} the walk starts at the comma, passes b(2) and finds the body's brace.
        // If neither a comma nor a brace follows, the braces already skipped were the body, and
        // their end is returned.
        while (at < text.size() && text[at] == ',') {
            at = text.find_first_of("({", at);
            if (at == std::string_view::npos) return text.size();
            at = (text[at] == '(' ? SkipParentheses(at) : SkipBraces(at)) + 1;
        }
        return at < text.size() && text[at] == '{' ? SkipBraces(at) : initialiserEnd;
    }

    std::size_t SkipParentheses(std::size_t open) const {
        int depth = 0;
        for (std::size_t i = open; i < text.size(); ++i) {
            if (text[i] == '"' || (text[i] == '\'' && !InNumber(text.substr(0, i))) || StartsRawString(text, i)) {
                i = LiteralEnd(text, i) - 1;
            } else if (text[i] == '(') {
                ++depth;
            } else if (text[i] == ')' && --depth == 0) {
                return i;
            }
        }
        return text.size();
    }

    /// Whether the braces after this head are a function's body (or a constructor's, after its initialisers).
    static bool IsBody(std::string_view bare) {
        // Braces with nothing before them are closed like a body, so the next statement starts
        // afresh behind them.
        if (bare.empty()) return true;
        const std::size_t paren = bare.find('(');
        if (paren == std::string_view::npos || StartsWithWord(bare, "enum")) return false;
        const std::string_view name = bare.substr(0, paren);
        // An equals sign before the first parenthesis means a variable, such as auto f=[](int
        // a){}, whose statement runs on to its semicolon. operator=( has the sign in its name and
        // is still a function.
        return name.find("operator") != std::string_view::npos || name.find('=') == std::string_view::npos;
    }

    // Literals are stepped over, so a brace in a string does not count. Unclosed braces reach to
    // the end of the text.
    std::size_t SkipBraces(std::size_t open) const {
        int depth = 0;
        for (std::size_t i = open; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"' || (c == '\'' && !InNumber(text.substr(0, i))) || StartsRawString(text, i)) {
                i = LiteralEnd(text, i) - 1;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}' && --depth == 0) {
                return i;
            }
        }
        return text.size();
    }

    // Views the caller's string, which must live until the constructor returns; the statements
    // hold copies, so scopes can outlive it.
    std::string_view text;
};

constexpr std::string_view kMemberKinds[] = {"Synced<", "SyncedList<", "Command<", "ClientCall<"};

/// Where a networked member's declaration starts in a statement's head, at its own level.
std::size_t MemberAt(const Statement& statement) {
    const std::vector<bool> top = TopLevel(statement.head);
    for (std::size_t i = 0; i < statement.head.size(); ++i) {
        // A kind counts only at the start of a word, outside brackets and not after a colon, so a
        // parameter of type Synced<int>& makes no member.
        if (!top[i] || (i > 0 && (IsWordChar(statement.head[i - 1]) || statement.head[i - 1] == ':'))) continue;
        for (const std::string_view kind : kMemberKinds) {
            if (std::string_view(statement.head).substr(i, kind.size()) == kind) return i;
        }
    }
    return std::string::npos;
}

bool NamesWord(std::string_view text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const bool before = at == 0 || !IsWordChar(text[at - 1]);
        const bool after = at + word.size() == text.size() || !IsWordChar(text[at + word.size()]);
        if (before && after) return true;
    }
    return false;
}

/// `static auto Fields(auto& m) { return std::tie(...); }`
bool IsFieldList(const Statement& statement) {
    // The head alone is searched, so a method whose body merely calls Fields does not make its
    // class a record.
    return NamesWord(statement.head, "Fields") && StartsWithWord(statement.head, "static");
}

/// The target of `Command<&Class::Method>` or `ClientCall<&Class::Method>`; empty for other members.
std::pair<std::string, std::string> CallTarget(std::string_view member) {
    if (!member.starts_with("Command<") && !member.starts_with("ClientCall<")) return {};
    const std::size_t amp = member.find('&');
    const std::size_t close = member.find('>', amp);
    // A missing ampersand makes the second search fail as well, so testing both here is early
    // enough.
    if (amp == std::string_view::npos || close == std::string_view::npos) return {};
    const std::string_view target = member.substr(amp + 1, close - amp - 1);
    const std::size_t colons = target.rfind("::");
    if (colons == std::string_view::npos || colons == 0) return {};
    std::string_view owner = target.substr(0, colons);
    // Scopes go by the last part of their name, so &a::Lamp::Switch gives Lamp and Switch.
    if (const std::size_t outer = owner.rfind("::"); outer != std::string_view::npos) owner.remove_prefix(outer + 2);
    return {std::string(owner), std::string(target.substr(colons + 2))};
}

/// The statement that declares a method of that name, without its body.
const Statement* MethodDeclaration(const Scope& scope, std::string_view method) {
    for (const Statement& statement : scope.statements) {
        const std::string_view head = statement.head;
        const std::size_t paren = head.find('(');
        if (paren == std::string_view::npos || MemberAt(statement) != std::string::npos) continue;
        const std::string_view before = head.substr(0, paren);
        // The name must stand right before the first parenthesis and be a whole word: Switch does
        // not match DoSwitch(. Among overloads the first declared is taken.
        if (before.size() >= method.size() && before.substr(before.size() - method.size()) == method &&
            (before.size() == method.size() || !IsWordChar(before[before.size() - method.size() - 1]))) {
            return &statement;
        }
    }
    return nullptr;
}

std::set<std::string> Words(std::string_view text) {
    std::set<std::string> words;
    for (std::size_t i = 0; i < text.size();) {
        if (!IsWordChar(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsWordChar(text[end])) ++end;
        words.emplace(text.substr(i, end - i));
        i = end;
    }
    return words;
}

}  // namespace

std::string WireDeclarations(const std::vector<SourceFile>& files) {
    std::vector<std::vector<Scope>> parsed;
    std::multimap<std::string, const Scope*> byName;
    // All files are parsed before the first line is written, because a call's target may be
    // declared in a later file.
    for (const SourceFile& file : files) parsed.push_back(Parser(Normalise(file.text)).scopes);
    for (const auto& scopes : parsed) {
        for (const Scope& scope : scopes) byName.emplace(scope.name, &scope);
    }

    std::string out;
    std::set<std::string> named;
    // Remembers the words of each line it writes; the last pass looks up enumeration names among
    // them.
    const auto line = [&](std::string_view text) {
        out.append(text).push_back('\n');
        for (const std::string& word : Words(text)) named.insert(word);
    };
    for (std::size_t f = 0; f < files.size(); ++f) {
        if (files[f].whole) {
            // The file's declarations get no lines of their own here, but its scopes still serve
            // to find call targets and enumerations.
            line("file " + files[f].path + " " + Normalise(files[f].text));
            continue;
        }
        for (const Scope& scope : parsed[f]) {
            const bool record =
                !scope.name.empty() && std::any_of(scope.statements.begin(), scope.statements.end(),
                                                   [](const Statement& each) { return IsFieldList(each); });
            if (record) {
                std::string body;
                // Uses the full text, so initialisers and method bodies of a record count, in
                // declaration order.
                for (const Statement& statement : scope.statements) body += statement.full + ";";
                line("record " + scope.name + "{" + body + "}");
                continue;
            }
            for (const Statement& statement : scope.statements) {
                if (const std::size_t at = MemberAt(statement); at != std::string::npos) {
                    const std::string member = statement.full.substr(at);
                    line("member " + scope.name + " " + member);
                    const auto [owner, method] = CallTarget(member);
                    if (method.empty()) continue;
                    // A class may name itself by an alias, such as `Self`.
                    auto [first, last] = byName.equal_range(owner);
                    // For &Self::Switch inside Lamp no scope is called Self, so the class that
                    // holds the member is searched instead.
                    if (first == last) std::tie(first, last) = byName.equal_range(scope.name);
                    for (auto found = first; found != last; ++found) {
                        if (const Statement* target = MethodDeclaration(*found->second, method)) {
                            // Writes the head alone: a new parameter changes the line, an edit in
                            // the body does not.
                            line("target " + found->first + " " + target->head);
                        }
                    }
                } else if (NamesWord(statement.head, "MessageId")) {
                    // A function counts by its signature, an id or a list of ids by its value.
                    const bool function = statement.head.find('(') != std::string::npos;
                    line("id " + scope.name + " " + (function ? statement.head : statement.full));
                }
            }
        }
    }
    // Enumerations travel as their numbers, which their declarations give.
    for (const auto& scopes : parsed) {
        for (const Scope& scope : scopes) {
            for (const Statement& statement : scope.statements) {
                if (!StartsWithWord(statement.head, "enum")) continue;
                const std::string name = TypeName(statement.head);
                // A forward declaration has no brace and is passed over. The line goes straight to
                // out, so the words of one enumeration do not draw in another.
                if (!name.empty() && named.contains(name) && statement.full.find('{') != std::string::npos) {
                    out += "enum " + statement.full + "\n";
                }
            }
        }
    }
    return out;
}

// The order of the files changes the result, so callers must pass them in a fixed one; the command
// line tool sorts them by path.
std::uint32_t WireVersion(const std::vector<SourceFile>& files) {
    // FNV-1a, 64 bits, folded.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : WireDeclarations(files)) {
        // The cast gives the same value whether char is signed or not, and the product wraps
        // modulo 2^64 as unsigned arithmetic does.
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    // The upper half is mixed into the lower, so all 64 bits affect the 32 that are returned.
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

}  // namespace tarnwick::wire_digest
