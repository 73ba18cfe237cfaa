# The libFuzzer build (DUKKAN_FUZZ=ON, clang only): every library is instrumented for coverage
# and built with AddressSanitizer and UndefinedBehaviorSanitizer, which abort on the first
# fault (an overflow must stop the fuzzer, not scroll by as a warning).
if(DUKKAN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "DUKKAN_FUZZ needs clang (libFuzzer): configure with "
                        "-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # -fno-sanitize=function: clang 14 cannot compile some coroutines with the function check
  # ("Cannot represent a difference across sections", LLVM issue 49689).
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O1)
  add_link_options(-fsanitize=address,undefined)
endif()

# dukkan_fuzz_target(NAME SOURCE DEPS ...): fuzz_NAME, a libFuzzer program in the fuzz build;
# in any other build replay_NAME, a test that feeds it the corpus/NAME and crashes/NAME files.
function(dukkan_fuzz_target name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(DUKKAN_FUZZ)
    add_executable(fuzz_${name} ${source})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS})
    add_dependencies(fuzzers fuzz_${name})
  else()
    add_executable(replay_${name} ${source} ${CMAKE_CURRENT_SOURCE_DIR}/ReplayMain.cpp)
    target_link_libraries(replay_${name} PRIVATE ${ARG_DEPS})
    add_test(NAME fuzz.${name}
             COMMAND replay_${name} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}
                     ${CMAKE_CURRENT_SOURCE_DIR}/crashes/${name})
    set_tests_properties(fuzz.${name} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
  endif()
endfunction()
