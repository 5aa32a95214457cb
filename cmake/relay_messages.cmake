# The relay service's messages, compiled from their schema into the build tree. Their code is the compiler's, so it
# builds apart from ours, without our warnings as errors.
find_package(Protobuf REQUIRED)
file(GLOB relay_schemas CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/sdk/relay/*.proto)
set(relay_generated ${PROJECT_BINARY_DIR}/generated)
set(relay_sources "")
foreach(schema IN LISTS relay_schemas)
  cmake_path(GET schema STEM stem)
  set(outputs ${relay_generated}/sdk/relay/${stem}.pb.cc ${relay_generated}/sdk/relay/${stem}.pb.h)
  add_custom_command(OUTPUT ${outputs}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${relay_generated}
                     COMMAND protobuf::protoc --proto_path=${PROJECT_SOURCE_DIR}/src --cpp_out=${relay_generated} ${schema}
                     DEPENDS ${schema} protobuf::protoc VERBATIM)
  list(APPEND relay_sources ${outputs})
endforeach()
add_library(relay-messages STATIC ${relay_sources})
target_compile_options(relay-messages PRIVATE -w)
target_include_directories(relay-messages SYSTEM PUBLIC ${relay_generated})
target_link_libraries(relay-messages PUBLIC protobuf::libprotobuf)
target_link_libraries(sdk PUBLIC relay-messages)
