# add_program(NAME [SOURCES file...] [LIBS lib...] DESCRIPTION text)
#
# Registers one program of the folder that calls it (SUBSYSTEM/NAME/), made
# of its main.cpp and SOURCES (none where main.cpp holds all its code):
# - its line in the list of programs that ./run shows, SUBSYSTEM, NAME and
#   DESCRIPTION (what it does, in one sentence);
# - NAME, the shipped program, from main.cpp and SOURCES, with the console;
# - NAME_marks, the same code with the test console, which marks each clear,
#   colour setting, pause and wait instead of doing it;
# - one test per transcript tests/*.case, run on NAME_marks by
#   tests/transcript.py;
# - one test per script tests/*_check.py, run with NAME_marks as its
#   argument (for what a fixed transcript cannot show, such as random data);
# - one GoogleTest binary from tests/*_test.cpp, linked with SOURCES (not
#   main.cpp), when there is any;
# - NAME_code, the objects of SOURCES, for the fuzz targets too (with FUZZ,
#   the only target made);
# - with ROBUSTNESS_RUNS > 0, a run of tests/robustness.py on NAME_marks;
# - the install rule of NAME into bin/.
# LIBS are the subsystem's shared libraries.
set(ROBUSTNESS_RUNS 0 CACHE STRING "Random hostile inputs per program (0: no robustness tests)")
# The Windows cross-build can also make NAME_marks (no tests), to run
# transcripts under wine.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  option(WINDOWS_MARKS "Also make the test console and every NAME_marks" OFF)
endif()

# The environment of the tests that run a program themselves (a transcript
# finds the build's locale on its own): the build's own Spanish locale.
set(test_environment "LOCPATH=${PROJECT_BINARY_DIR}/locale")

# The list of programs, written by write_program_list() at the end of the
# configure: one line per program, "SUBSYSTEM<tab>NAME<tab>DESCRIPTION", in
# the order of the add_subdirectory lines.
set(program_list ${PROJECT_BINARY_DIR}/programs.txt)

function(list_program name description)
  if(description STREQUAL "" OR description MATCHES "[\t\n;]")
    message(FATAL_ERROR "add_program(${name}): DESCRIPTION must be one line of text, without tabs or ';'")
  endif()
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
  file(RELATIVE_PATH subsystem ${PROJECT_SOURCE_DIR} ${folder})
  set_property(GLOBAL APPEND_STRING PROPERTY PROGRAM_LIST "${subsystem}\t${name}\t${description}\n")
endfunction()

function(write_program_list)
  get_property(programs GLOBAL PROPERTY PROGRAM_LIST)
  file(WRITE ${program_list} "${programs}")
endfunction()

# A unit test binary compiles with GoogleTest's header precompiled once for
# all of them (by the target gtest_header, made at the first call).
function(use_gtest_header target)
  if(NOT TARGET gtest_header)
    add_library(gtest_header OBJECT ${PROJECT_SOURCE_DIR}/tests/gtest_header.cpp)
    target_link_libraries(gtest_header PRIVATE GTest::gtest)
    target_precompile_headers(gtest_header PRIVATE <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} REUSE_FROM gtest_header)
endfunction()

function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION" "SOURCES;LIBS")
  list_program(${name} "${arg_DESCRIPTION}")
  # The program's own code without main.cpp, for its executables, its unit
  # tests and the fuzz targets; without SOURCES only its include path and
  # libraries.
  set(code ${name}_code)
  if(arg_SOURCES)
    add_library(${code} OBJECT ${arg_SOURCES})
    set(code_objects $<TARGET_OBJECTS:${code}>)
    set(scope PUBLIC)
  else()
    add_library(${code} INTERFACE)
    set(code_objects "")
    set(scope INTERFACE)
  endif()
  target_link_libraries(${code} ${scope} console_headers ${arg_LIBS})
  target_include_directories(${code} ${scope} ${CMAKE_CURRENT_SOURCE_DIR})
  if(FUZZ)
    return()
  endif()
  set(main ${name}_main)
  add_library(${main} OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_link_libraries(${main} PUBLIC ${code})

  set(objects $<TARGET_OBJECTS:${main}> ${code_objects})
  add_executable(${name} ${objects})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} console)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(PROGRAM_TESTS OR WINDOWS_MARKS)
    add_executable(${name}_marks ${objects})
    target_link_libraries(${name}_marks PRIVATE ${arg_LIBS} console_marks)
    set_target_properties(${name}_marks PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  endif()
  if(NOT PROGRAM_TESTS)
    return()
  endif()

  file(GLOB cases CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.case)
  foreach(case ${cases})
    get_filename_component(case_name ${case} NAME_WE)
    add_test(NAME ${name}.${case_name}
             COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/transcript.py
                     $<TARGET_FILE:${name}_marks> ${case})
    set_tests_properties(${name}.${case_name} PROPERTIES TIMEOUT 60)
  endforeach()

  file(GLOB checks CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_check.py)
  foreach(check ${checks})
    get_filename_component(check_name ${check} NAME_WE)
    add_test(NAME ${name}.${check_name}
             COMMAND ${Python3_EXECUTABLE} ${check} $<TARGET_FILE:${name}_marks>)
    set_tests_properties(${name}.${check_name} PROPERTIES TIMEOUT 60
      ENVIRONMENT "${test_environment}")
  endforeach()

  if(ROBUSTNESS_RUNS GREATER 0)
    add_test(NAME ${name}.robustness
             COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/robustness.py
                     $<TARGET_FILE:${name}_marks> ${CMAKE_CURRENT_SOURCE_DIR}/tests ${ROBUSTNESS_RUNS})
    set_tests_properties(${name}.robustness PROPERTIES TIMEOUT 900 ENVIRONMENT "${test_environment}")
  endif()

  file(GLOB unit_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  if(unit_tests)
    add_executable(${name}_unit ${unit_tests})
    target_link_libraries(${name}_unit PRIVATE ${code} ${arg_LIBS} console_marks GTest::gtest_main)
    target_include_directories(${name}_unit PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    use_gtest_header(${name}_unit)
    gtest_discover_tests(${name}_unit TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "${test_environment}")
  endif()
endfunction()
