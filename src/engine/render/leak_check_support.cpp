#ifdef __SANITIZE_ADDRESS__

// The graphics driver keeps a few allocations in its globals. Were it unloaded with the window, the leak check at exit
// would find them unreachable, and could not even name the library to suppress.
extern "C" int dlclose(void* /*library*/) { return 0; }

#endif
