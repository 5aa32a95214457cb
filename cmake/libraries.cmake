find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET box2d libenet liblzma libcrypto)
# SDL, the picture, font and sound libraries and the transfer library are opened when first wanted
# (engine/core/shared_library.h, engine/core/sdl_on_demand.cpp, engine/net/curl_on_demand.cpp): only their headers
# are built against.
pkg_check_modules(MEDIA_LIBRARIES REQUIRED sdl2 SDL2_image SDL2_ttf SDL2_mixer libcurl)
pkg_check_modules(XML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(SERVER_LIBRARIES REQUIRED IMPORTED_TARGET cpp-httplib openssl sqlite3 libpq)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)

# A precompiled header serves only files that are compiled with the same flags, so all targets get the same
# definitions, and none of the feature macros that the libraries suggest.
set_property(TARGET PkgConfig::ENGINE_LIBRARIES PROPERTY INTERFACE_COMPILE_OPTIONS "")
link_libraries(Threads::Threads fmt::fmt glm::glm)
add_compile_definitions(_REENTRANT)
