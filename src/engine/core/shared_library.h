#pragma once

#include <string>
#include <type_traits>

namespace tarnwick {

/// A library mapped when it is first wanted rather than when the program starts, so that a program that never wants
/// it never holds it: the dedicated host draws no picture and plays no sound, and the picture, font and sound
/// libraries with everything they pull in are about a tenth of what it would hold. A library stays mapped once opened.
class SharedLibrary {
public:
    /// Throws std::runtime_error naming the library when it cannot be opened.
    explicit SharedLibrary(const char* soname);

    /// The function of that name, declared as `Function` in the library's header. Throws std::runtime_error when the
    /// library has no such function.
    template <typename Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(Address(name));
    }

private:
    void* Address(const char* name) const;

    std::string soname;
    void* handle;
};

/// A member of a struct that holds a SharedLibrary named `library`: `member` points at the library's function `symbol`,
/// found by that same name and typed by its declaration in the library's header.
#define TARNWICK_LIBRARY_FUNCTION(member, symbol) decltype(symbol)* member = library.Find<decltype(symbol)>(#symbol)

/// Calls `function` of the library that `library()` maps, under its declaration in the library's header. The
/// function is looked up by `name` on its first call; `function` itself only names the lookup, so that two functions
/// of the same type keep two addresses.
template <const SharedLibrary& (*library)(), auto& function, typename... Arguments>
auto CallOnDemand(const char* name, Arguments... arguments) {
    static auto* const real = library().Find<std::remove_reference_t<decltype(function)>>(name);
    return real(arguments...);
}

}  // namespace tarnwick
