/*
 * Maps a library and looks up its functions by name, turning a failure of either into an
 * exception; RTLD_NOW makes an unresolved symbol fail here, not at a later call.
 */
#include "engine/core/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace tarnwick {

SharedLibrary::SharedLibrary(const char* soname) : soname(soname), handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle) throw std::runtime_error("cannot open the library " + this->soname + ": " + dlerror());
}

void* SharedLibrary::Address(const char* name) const {
    void* address = dlsym(handle, name);
    if (!address) throw std::runtime_error("the library " + soname + " has no function " + name);
    return address;
}

}  // namespace tarnwick
