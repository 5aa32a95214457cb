set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wsuggest-override -Winvalid-pch -pipe)
# Scores and weights depend on single-precision rounding, which a fused multiply-add would change.
add_compile_options(-ffp-contract=off)
# Vectors start at zero. That gives them a copy constructor, which is no reason to warn about copying one.
add_compile_options(-Wno-range-loop-construct)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # With optimisation GCC 12 raises these inside the standard library, on correct code.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
  # Lets ccache see which precompiled header a file uses.
  add_compile_options(-fpch-preprocess)
else()
  # A constructor's parameter that is changed where its member of the same name was meant, and a lambda's local that
  # hides one it does not capture. Clang's other warnings of a hidden name find only names given twice on purpose.
  add_compile_options(-Wshadow-field-in-constructor-modified -Wshadow-uncaptured-local)
  # Every file would instantiate the standard library's templates again.
  add_compile_options(-fpch-instantiate-templates)
  # With these, ccache can hand one checkout's precompiled header to another.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp" "SHELL:-Xclang -fno-validate-pch")
endif()

if(TARNWICK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Each program carries the instrumented code of every layer, and a build of them all took 13 GB, a fifth of it the
  # relocations of a program that may load anywhere and another the line tables. Programs at a fixed address need
  # none, and the symbolizer reads compressed lines. Both are the linker's alone, so the compiler's cache still serves.
  add_link_options(-no-pie LINKER:--compress-debug-sections=zlib)
  if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    # Clang 14 cannot emit this check for coroutines.
    add_compile_options(-fno-sanitize=function)
  endif()
endif()

option(TARNWICK_FUZZ "Instrument everything for libFuzzer, and build the fuzz targets as fuzzers" OFF)
if(TARNWICK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With paths made relative, several checkouts share their results.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)
