# dukkan_module(NAME DEPS ...): a static library from the .cpp files of the calling folder.
# Libraries are named dukkan_<NAME>; DEPS are other modules' names or imported targets.
function(dukkan_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(dukkan_${name} STATIC ${sources})
  target_include_directories(dukkan_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(dukkan_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# dukkan_tests(NAME DEPS ...): a GoogleTest executable from the .cpp files of the calling folder.
function(dukkan_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} dukkan_test_support GTest::gtest
                        GTest::gmock GTest::gtest_main)
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
endfunction()
