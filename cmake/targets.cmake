# Makes a library that holds nothing but a precompiled header, for other targets to reuse.
function(tarnwick_precompiled_header name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(TARNWICK_STABLE_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <tuple> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/core.h> <glm/ext/vector_float2.hpp> <glm/ext/vector_float3.hpp> <glm/ext/vector_float4.hpp>
    <glm/ext/vector_int2.hpp>)
tarnwick_precompiled_header(pch ${TARNWICK_STABLE_HEADERS})

set(TARNWICK_LAYERS engine sdk game content app)

# tarnwick_layer(<folder of src> <arguments of target_link_libraries>)
function(tarnwick_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/pch.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} ${ARGN})
  target_precompile_headers(${name} REUSE_FROM pch)
endfunction()

# tarnwick_program(<name> UP_TO <highest layer it needs> [PCH <target>] SOURCES <files>)
function(tarnwick_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "UP_TO;PCH" SOURCES)
  if(NOT ARG_PCH)
    set(ARG_PCH pch)
  endif()
  list(FIND TARNWICK_LAYERS ${ARG_UP_TO} top)
  math(EXPR count "${top} + 1")
  list(SUBLIST TARNWICK_LAYERS 0 ${count} layers)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${layers})
  target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
endfunction()
