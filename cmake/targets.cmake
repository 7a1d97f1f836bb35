# The three kinds of target in this project. Each is made of the sources in its folder.

# A precompiled header can only be shared by targets that are compiled alike, so there is one for
# each set of flags.
function(tarnwick_precompiled name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;OPTIONS")
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt PkgConfig::sigc)
  target_compile_options(${name} PRIVATE ${arg_OPTIONS})
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h
                            ${arg_HEADERS})
endfunction()

set(TARNWICK_HOT_OPTIONS $<$<CONFIG:Debug>:-O1>)
tarnwick_precompiled(precompiled)
tarnwick_precompiled(precompiled_hot OPTIONS ${TARNWICK_HOT_OPTIONS})
if(TARNWICK_TESTS)
  tarnwick_precompiled(precompiled_tests HEADERS <gtest/gtest.h> <gmock/gmock.h>)
  target_link_libraries(precompiled_tests PRIVATE GTest::gmock)
endif()

function(tarnwick_use_precompiled target precompiled)
  target_link_libraries(${target} PRIVATE fmt::fmt PkgConfig::sigc)
  target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()

# tarnwick_library(<name> [HOT] [PUBLIC <library>...] [PRIVATE <library>...])
# Everything in and below the current folder but a main.cpp. A HOT library is optimised in the debug
# build too, because the tests spend their time in it.
function(tarnwick_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "HOT" "" "PUBLIC;PRIVATE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  if(arg_HOT)
    target_compile_options(${name} PRIVATE ${TARNWICK_HOT_OPTIONS})
    tarnwick_use_precompiled(${name} precompiled_hot)
  else()
    tarnwick_use_precompiled(${name} precompiled)
  endif()
endfunction()

# tarnwick_program(<name> [SOURCES <file>...] LINK <library>...)
# Without SOURCES, everything in the current folder.
function(tarnwick_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
  if(NOT arg_SOURCES)
    file(GLOB arg_SOURCES CONFIGURE_DEPENDS *.cpp)
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  tarnwick_use_precompiled(${name} precompiled)
endfunction()

# tarnwick_tests(<name> <folder> LINK <library>... [NEEDS <target>...])
# The program <name>-tests. NEEDS names what the tests run or read.
function(tarnwick_tests name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINK;NEEDS")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name}-tests ${sources})
  target_include_directories(${name}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}-tests PRIVATE ${arg_LINK} GTest::gmock_main)
  tarnwick_use_precompiled(${name}-tests precompiled_tests)
  if(arg_NEEDS)
    add_dependencies(${name}-tests ${arg_NEEDS})
  endif()
  gtest_discover_tests(${name}-tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
