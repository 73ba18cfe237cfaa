# dukkan_module(NAME DEPS ...): a static library from the .cpp files of the calling folder.
# Libraries are named dukkan_<NAME>; DEPS are other modules' names or imported targets.
function(dukkan_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(dukkan_${name} STATIC ${sources})
  target_include_directories(dukkan_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(dukkan_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# The test program of the calling folder, test_<NAME>, from its .cpp files; `built` tells the
# caller whether there was anything to build yet.
function(dukkan_test_program name built)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "test_${name}: no test sources yet")
    set(${built} FALSE PARENT_SCOPE)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} dukkan_test_support GTest::gtest
                        GTest::gmock GTest::gtest_main)
  set(${built} TRUE PARENT_SCOPE)
endfunction()

# dukkan_tests(NAME DEPS ...): a GoogleTest executable from the .cpp files of the calling folder.
function(dukkan_tests name)
  dukkan_test_program(${name} built ${ARGN})
  if(built)
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
  endif()
endfunction()

# dukkan_layer(NAME DEPS ...): one library from every .cpp under the calling folder, for the
# layers above the engine (packages, game, content). A layer with no sources yet is an
# interface library, so the build holds while it is being filled.
function(dukkan_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(dukkan_${name} STATIC ${sources})
    target_include_directories(dukkan_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(dukkan_${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(dukkan_${name} INTERFACE)
    target_include_directories(dukkan_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(dukkan_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# dukkan_window_tests(NAME DEPS ...): tests that need a window and OpenGL. They run as one CTest
# entry under a private X server (xvfb-run, Mesa's software OpenGL), since a clean CI machine
# has no display.
function(dukkan_window_tests name)
  dukkan_test_program(${name} built ${ARGN})
  if(NOT built)
    return()
  endif()
  # -noreset: by default the server resets when its last client leaves, and a test that opens
  # the next window at that moment finds no display.
  add_test(NAME window.${name}
           COMMAND xvfb-run -a -s "-screen 0 1280x720x24 -noreset" $<TARGET_FILE:test_${name}>)
  # Parallel xvfb-run -a can pick the same display number and close each other's server.
  set_tests_properties(window.${name} PROPERTIES RESOURCE_LOCK xvfb ENVIRONMENT
                       "ASAN_OPTIONS=detect_leaks=0;LIBGL_ALWAYS_SOFTWARE=1")
endfunction()
