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

# Replaces a list of files by batches, each of which includes a few files of one folder. That compiles several times
# faster, as most of the work is in what they all include; names private to a file must be unique in its folder.
# CMake's own batches name their files by absolute path, which would keep checkouts from sharing a ccache.
function(tarnwick_batch list)
  if(NOT TARNWICK_BATCHES)
    return()
  endif()
  set(batches "")
  foreach(source IN LISTS ${list})
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
    cmake_path(GET path PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER ${folder} folder)
    list(LENGTH files_of_${folder} count)
    list(APPEND files_of_${folder} ${path})
    math(EXPR number "${count} / 10")
    list(APPEND batches ${folder}_${number})
    string(REGEX REPLACE "^(src|tests)/" "" included ${path})
    string(APPEND text_of_${folder}_${number} "#include \"${included}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES batches)
  foreach(batch IN LISTS batches)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/batches/${batch}.cpp CONTENT "${text_of_${batch}}")
  endforeach()
  list(TRANSFORM batches REPLACE ".+" "${PROJECT_BINARY_DIR}/batches/\\0.cpp" OUTPUT_VARIABLE ${list})
  return(PROPAGATE ${list})
endfunction()

set(TARNWICK_LAYERS engine sdk game content app)

# tarnwick_layer(<folder of src> <arguments of target_link_libraries>)
function(tarnwick_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  tarnwick_batch(sources)
  add_library(${name} OBJECT ${sources})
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
  # The log file's stack traces name the functions that the program exports.
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
  target_link_libraries(${name} PRIVATE ${layers})
  target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
endfunction()
