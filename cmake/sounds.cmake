# The synthesiser stands apart from the engine's layer, so that engine work does not render every sound again.
file(GLOB synth_sources CONFIGURE_DEPENDS src/synth/*.cpp)
add_executable(tarnwick-synth ${synth_sources} src/engine/audio/sound_line.cpp src/engine/storage/file.cpp
               src/engine/text/numbers.cpp src/engine/text/strings.cpp)
target_include_directories(tarnwick-synth PRIVATE src)
target_compile_options(tarnwick-synth PRIVATE -O2)

set(instruments ${PROJECT_SOURCE_DIR}/assets/sounds/instruments.kit)
file(GLOB recipe_files CONFIGURE_DEPENDS assets/sounds/*.sounds)
foreach(recipes IN LISTS recipe_files)
  cmake_path(GET recipes STEM name)
  set(folder ${TARNWICK_SHARE_DIR}/built/sounds/${name})
  set(report ${PROJECT_BINARY_DIR}/sound-reports/${name}.txt)
  add_custom_command(OUTPUT ${report}
                     COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
                     COMMAND tarnwick-synth ${instruments} ${recipes} ${folder} ${report}
                     DEPENDS tarnwick-synth ${instruments} ${recipes}
                     COMMENT "Synthesising ${name}.sounds")
  list(APPEND sound_reports ${report})
endforeach()
add_custom_target(sounds ALL DEPENDS ${sound_reports})

foreach(listener tarnwick test-engine-audio)
  if(TARGET ${listener})
    add_dependencies(${listener} sounds)
  endif()
endforeach()
