// The graphics driver keeps a few allocations in its globals. Were it unloaded with the window, the leak check at exit
// would find them unreachable, and could not even name the library to suppress. Clang names the address sanitizer only
// through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNWICK_KEEP_LIBRARIES_LOADED
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define TARNWICK_KEEP_LIBRARIES_LOADED
#endif

#ifdef TARNWICK_KEEP_LIBRARIES_LOADED
// NOLINTNEXTLINE(readability-identifier-naming): the C library's own name, which this one stands in for
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
