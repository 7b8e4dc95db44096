# Shared build helpers: one library per source folder, one test binary per library.

add_library(tarvello_warnings INTERFACE)
target_compile_options(tarvello_warnings INTERFACE
  # clang has no warning for locals shadowing locals only; its -Wshadow also
  # flags every parameter named as a member.
  -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor -Wno-unused-parameter)
# GCC 12's optimiser reports false overlaps, overflows and uninitialised reads in
# libstdc++'s own std::string, std::function and std::regex; with warnings as
# errors they would stop the optimised builds, so those stay off there.
target_compile_options(tarvello_warnings INTERFACE
  "$<$<AND:$<NOT:$<CONFIG:Debug>>,$<CXX_COMPILER_ID:GNU>>:-Wno-restrict;-Wno-maybe-uninitialized;-Wno-array-bounds;-Wno-stringop-overflow>")

# GCC collects its garbage whenever its heap has grown by a third since the
# last collection, starting from a few megabytes; a unity unit of this game
# grows to one or two gigabytes and spent a tenth of its compile time
# collecting. From a 256 MB heap on, and at each doubling, it costs an eighth
# less compile time for about a tenth more memory a unit.
add_compile_options("$<$<CXX_COMPILER_ID:GNU>:--param=ggc-min-expand=100;--param=ggc-min-heapsize=262144>")

# In the sanitised GCC tree UBSan leaves out its pointer-overflow check. GCC
# puts it on every pointer and iterator step, most of them in the standard
# library's templates that each unit instantiates, and it was the costliest
# of UBSan's checks to compile: an eighth to a sixth of a game unit's compile
# time (the city map's unit: 35.9 s with it, 29.5 s without) and a tenth of a test
# unit's (the tutorial's: 31.5 s with it, 28.3 s without, 28.0 s with no
# UBSan at all). The fault it reports, a pointer stepped past the ends of
# the address space, leaves a pointer that AddressSanitizer stops at its
# first use out of bounds; the fuzz tree (clang) keeps the check for the
# parsers of outside data.
#
# It also leaves out the null and alignment checks. Each alone costs a
# twentieth of a game unit's compile time, but GCC puts both on every member
# access and reference binding, and together they cost a fifth (side by side:
# the city map's unit 31.1 s with them and 24.1 s without, the UI engine's
# 26.4 s and 20.5 s, the street scene's 23.1 s and 18.4 s). A null pointer
# the game dereferences still stops the case with AddressSanitizer's report
# of the fault and its stack; a misaligned read is no fault on the machines
# the game runs on, and the fuzz tree keeps both checks for the parsers of
# outside data. UBSan's dynamic-type check (vptr), which catches a downcast
# to the wrong component type, stays on in the game's code.
add_compile_options("$<$<AND:$<CONFIG:Debug>,$<CXX_COMPILER_ID:GNU>>:-fno-sanitize=pointer-overflow,null,alignment>")

# Test and benchmark code only, after the warnings above: clang flags the
# StaticTypeName that TRV_COMPONENT gives every component as unused when a
# test or benchmark declares its component in an anonymous namespace.
add_library(tarvello_test_warnings INTERFACE)
target_compile_options(tarvello_test_warnings INTERFACE $<$<CXX_COMPILER_ID:Clang>:-Wno-unused-const-variable>)

# Precompiled headers: the standard library and GoogleTest, which every one
# of the several hundred units reads, are parsed once a tree instead of once a
# unit (a tenth of the build's compile time). Two headers serve the whole tree,
# one made with the game libraries' flags and one with the test programs'
# (a precompiled header is used only under the flags it was made with), and
# every library and test program reuses them. Only system headers go in, so a
# source file of ours still has to include what it uses, and
# scripts/check-headers compiles every header without them. GCC only; the
# clang trees (fuzz, clang) compile without.
option(TARVELLO_PCH "Precompile the standard library and GoogleTest headers" ON)
set(TARVELLO_PCH_HEADERS
  <algorithm> <array> <atomic> <charconv> <chrono> <cmath> <coroutine> <cstdint> <cstdio> <cstdlib>
  <cstring> <exception> <filesystem> <fstream> <functional> <initializer_list> <iterator> <limits>
  <map> <memory> <mutex> <optional> <ostream> <set> <span> <sstream> <stdexcept> <string>
  <string_view> <system_error> <thread> <type_traits> <typeindex> <unordered_map> <utility>
  <variant> <vector>)
set(TARVELLO_USE_PCH OFF)
if(TARVELLO_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(TARVELLO_USE_PCH ON)
endif()

# tarvello_reuse_pch(<target> <kind>): the target whose precompiled header a
# library, the program's core or the bot (kind "lib") or a test program (kind
# "tests") reuses, made on first use with that kind's flags.
function(tarvello_reuse_pch target kind)
  if(NOT TARVELLO_USE_PCH)
    return()
  endif()
  set(_pch tarvello_pch_${kind})
  if(NOT TARGET ${_pch})
    set(_source "${PROJECT_BINARY_DIR}/pch/${kind}.cpp")
    file(WRITE "${_source}.in" "// The unit that makes the ${kind} precompiled header.\n")
    configure_file("${_source}.in" "${_source}" COPYONLY)
    add_library(${_pch} OBJECT "${_source}")
    set_target_properties(${_pch} PROPERTIES UNITY_BUILD OFF)
    target_link_libraries(${_pch} PRIVATE tarvello_warnings)
    if(kind STREQUAL "lib")
      set_target_properties(${_pch} PROPERTIES POSITION_INDEPENDENT_CODE ${TARVELLO_SHARED_LIBS})
      target_precompile_headers(${_pch} PRIVATE ${TARVELLO_PCH_HEADERS})
    else()
      target_link_libraries(${_pch} PRIVATE GTest::gmock tarvello_test_warnings)
      tarvello_test_code_flags(${_pch})
      target_precompile_headers(${_pch} PRIVATE ${TARVELLO_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${_pch})
endfunction()

# The dev build links its libraries as shared objects: a hundred test programs
# then share one copy of the engine and the game instead of each carrying its
# own, which keeps the build tree a few GB instead of twenty. The release build
# stays static, one self-contained program.
option(TARVELLO_SHARED_LIBS "Build the engine and game libraries as shared libraries" OFF)
if(TARVELLO_SHARED_LIBS)
  set(TARVELLO_LIBRARY_KIND SHARED)
  # Each shared object resolves every symbol it uses in what it links: a
  # library that calls into one it does not declare fails its own link,
  # instead of loading only because the program loads everything.
  add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:LINKER:--no-undefined>")
else()
  set(TARVELLO_LIBRARY_KIND STATIC)
endif()

# tarvello_launch_link(<target>)
# Links a program a player starts (and the benchmark that measures that start)
# so the dynamic loader has less to do before main. mold writes the program's
# 70 000 relative relocations without the count that lets the loader take them
# in its short loop, so each one went through the general path with the
# symbol relocations; the system linker writes that count, and with
# -z pack-relative-relocs (binutils 2.38, glibc 2.36) packs them into a bitmap
# of a few thousand words the loader walks instead. The release build's launch
# to the main menu costs about 3 M instructions less (docs/PERFORMANCE.md,
# "The launch's link"). The test programs keep mold: they are linked far more
# often and started far less. Where the system linker lacks the packing (or
# the libraries are shared, as in the dev build), the target is left as it is.
include(CheckLinkerFlag)
function(tarvello_launch_link target)
  if(TARVELLO_SHARED_LIBS OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
  endif()
  if(NOT DEFINED CACHE{TARVELLO_BFD_PACKS_RELOCS})
    set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=bfd)
    check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" TARVELLO_BFD_PACKS_RELOCS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
  endif()
  if(NOT TARVELLO_BFD_PACKS_RELOCS)
    return()
  endif()
  # The directory's mold options are taken off this target only (the system
  # linker gathers the start-up and cold code into runs of their own by itself).
  get_target_property(_options ${target} LINK_OPTIONS)
  if(_options)
    list(REMOVE_ITEM _options -fuse-ld=mold LINKER:-z,keep-text-section-prefix)
    set_property(TARGET ${target} PROPERTY LINK_OPTIONS ${_options})
  endif()
  target_link_options(${target} PRIVATE -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
  # The libraries that define most of what the 68 libraries look up first
  # among those the program needs: the loader looks each symbol up in that
  # order, exe first. libcrypto and SQLite bind thousands of their own symbols,
  # and the C and C++ runtimes define most of what the others ask for (listed
  # last, as the compiler adds them, each lookup of a runtime symbol first
  # passed a dozen libraries). About 1 M instructions of the launch.
  target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed,-lcrypto,-lc,-lstdc++,-lsqlite3,-lm,--pop-state")
endfunction()

# tarvello_program_allocator(<target>)
# Gives a program a player starts (and the benchmark that measures it) the
# mimalloc allocator in place of the C library's. A level's build and
# teardown and every frame's short-lived lists make and free small blocks by
# the hundred thousand; glibc's allocator spends some 70 M instructions of
# the bot's five-level run in them, mimalloc about a third of that (the run
# 652 M to 593 M, the launch to the main menu 148 M to 130 M; the busy
# level's peak 33.0 to 33.6 MB; docs/PERFORMANCE.md, "The program's
# allocator"). Linked first among the program's libraries, its malloc and
# free are the ones every library's calls reach. Only the static release
# programs: the sanitised dev tree keeps the sanitiser's allocator, and a
# tree without the library builds as before, saying so once.
function(tarvello_program_allocator target)
  if(TARVELLO_SHARED_LIBS OR CMAKE_CXX_FLAGS MATCHES "-fsanitize" OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
  endif()
  find_library(TARVELLO_MIMALLOC NAMES mimalloc)
  if(NOT TARVELLO_MIMALLOC)
    message(STATUS "${target}: mimalloc not found (scripts/setup installs libmimalloc-dev), the C library's allocator")
  else()
    target_link_options(${target} BEFORE PRIVATE "LINKER:--push-state,--no-as-needed" "${TARVELLO_MIMALLOC}" "LINKER:--pop-state")
  endif()
endfunction()

# tarvello_library(<name> [FOLDERS <subfolders...>] [DEPS <targets...>] [PRIVATE_DEPS <targets...>])
# Builds every .cpp in the calling folder (or, with FOLDERS, in each of the named subfolders) into
# one library (TARVELLO_LIBRARY_KIND). Headers are included by their path below src/, e.g.
# #include "engine/core/GameObject.h". DEPS are the libraries its headers include, which
# whoever links it links too; PRIVATE_DEPS those only its sources use. scripts/check-deps
# fails an include of a library outside what it declares.
function(tarvello_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS;PRIVATE_DEPS" ${ARGN})
  if(ARG_FOLDERS)
    set(_sources "")
    foreach(folder ${ARG_FOLDERS})
      file(GLOB _folder_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
      list(APPEND _sources ${_folder_sources})
    endforeach()
  else()
    file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  if(NOT _sources)
    # A header-only folder.
    add_library(${name} INTERFACE)
    set_property(GLOBAL APPEND PROPERTY TARVELLO_LIBRARY_TARGETS ${name})
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} ${TARVELLO_LIBRARY_KIND} ${_sources})
  set_property(GLOBAL APPEND PROPERTY TARVELLO_LIBRARY_TARGETS ${name})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE tarvello_warnings ${ARG_PRIVATE_DEPS})
  tarvello_reuse_pch(${name} lib)
endfunction()

# Which test programs a tree builds: "unit" (the fast cases, run from the
# sanitised dev build), "wholelevel" (the programs that play whole levels and
# journeys, run from the optimised build), or both.
set(TARVELLO_TEST_SUITES "unit;wholelevel" CACHE STRING "The test suites this tree builds: unit, wholelevel or both")

# tarvello_test_code_flags(<target>): the compile flags of test code.
# Test code carries no debug information: a failing assertion names its own
# file and line, and a sanitiser's report names a case's functions from the
# symbol table and the game's own frames with their lines (the game keeps its
# line tables). Line tables in the test units were a tenth of their compile
# time (the bundled streets' unit: 42.5 s with them, 38.5 s without, side by
# side). To step through a case in a debugger, configure with
# -DTARVELLO_TEST_DEBUG_INFO=-g.
set(TARVELLO_TEST_DEBUG_INFO "-g0" CACHE STRING "Debug information of test code in the Debug build (-g0, -g1 or -g)")
function(tarvello_test_code_flags name)
  # Test code is built unoptimised: full debug information of a hundred
  # sanitised test programs was most of the build tree, and the optimiser's
  # passes over the standard library's templates that each test unit
  # instantiates (maps, functions, shared pointers) were most of its compile
  # time, growing faster than the size of a unity unit. What the tests
  # exercise, the game's libraries, keeps its own flags.
  target_compile_options(${name} PRIVATE "$<$<CONFIG:Debug>:-O0;${TARVELLO_TEST_DEBUG_INFO}>")
  # In the optimised tree the cases that play whole levels spend their time in
  # the game's code, built at the tree's level; their own code unoptimised
  # compiles in a little over half the time (the program tests' unit: 45 s at
  # -O2, 33 s at -O1, 25 s at -O0).
  target_compile_options(${name} PRIVATE "$<$<CONFIG:Release>:-O0>")
  # Under the sanitisers, most of a test unit's compile time is their
  # instrumentation of the cases' own bodies (thousands of assertion
  # temporaries a unit). There AddressSanitizer leaves out its use-after-scope
  # poisoning; with UBSan's alignment and null checks, which the whole tree
  # leaves out (above), that was a third of a test unit's compile time.
  # UBSan's dynamic-type check (vptr) of every member call and cast in a
  # case's body was a tenth of what was left (four of the largest test units,
  # each built with and without it side by side: 7 to 11 % less); the casts
  # and calls that matter are the game's own, checked in its code. The game's
  # code that the cases run keeps every other check of the tree's flags.
  target_compile_options(${name} PRIVATE
    "$<$<AND:$<CONFIG:Debug>,$<CXX_COMPILER_ID:GNU>>:-fno-sanitize-address-use-after-scope;-fno-sanitize=vptr>")
endfunction()

# tarvello_tests(<name> [DEPS <targets...>] [WHOLE_LEVEL] [CASE_PROCESSES] [CASES_PER_SHARD <n>]
#                [SLOW_CASES <regex>])
# Builds every .cpp in the calling tests folder into one GoogleTest binary.
# ctest runs it as shards of several dozen cases (tarvello_test_shards), each
# shard's cases one after the other in its process (tests/support/TestMain.cpp).
# CASE_PROCESSES is for a program whose cases cannot share a process: each case
# then runs in a process of its own, forked from the shard's. CASES_PER_SHARD
# gives a program whose cases take a second or more smaller shards, so its
# shards run side by side. SLOW_CASES names cases ("Suite.Case", a regular
# expression) that take many times longer than the rest: ctest starts their
# shards first, so the suite does not end waiting on one of them alone.
# WHOLE_LEVEL marks binaries that play whole levels or journeys: they carry the
# label "wholelevel" and run from the optimised build (preset release), the
# rest from the sanitised dev build.
function(tarvello_tests name)
  cmake_parse_arguments(ARG "WHOLE_LEVEL;CASE_PROCESSES" "CASES_PER_SHARD;SLOW_CASES" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT _sources)
    return()
  endif()
  set(_suite unit)
  if(ARG_WHOLE_LEVEL)
    set(_suite wholelevel)
  endif()
  if(NOT _suite IN_LIST TARVELLO_TEST_SUITES)
    return()
  endif()
  add_executable(${name} ${_sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests" "${PROJECT_SOURCE_DIR}/src")
  # A test program links the library it tests (its own name without
  # "_tests"), what that library declares publicly, and the contracts with
  # their default answers; anything more it uses, it names in DEPS.
  string(REGEX REPLACE "_tests$" "" _tested "${name}")
  if(NOT TARGET ${_tested})
    set(_tested "")
  endif()
  target_link_libraries(${name} PRIVATE ${_tested} game_contracts ${ARG_DEPS} tarvello_testsupport tarvello_testmain
                                        GTest::gmock tarvello_warnings tarvello_test_warnings)
  tarvello_test_code_flags(${name})
  tarvello_reuse_pch(${name} tests)
  set(_processes "")
  if(ARG_CASE_PROCESSES)
    set(_processes CASE_PROCESSES)
  endif()
  if(ARG_SLOW_CASES)
    list(APPEND _processes SLOW_CASES "${ARG_SLOW_CASES}")
  endif()
  if(ARG_WHOLE_LEVEL)
    # Few cases of a minute or more each: one case a shard.
    tarvello_test_shards(${name} CASES_PER_SHARD 1 CASE_TIMEOUT 300 LABELS wholelevel ${_processes})
  else()
    # A shard's process takes about half a second to start under the
    # sanitisers; sixty cases take a few seconds more.
    if(NOT ARG_CASES_PER_SHARD)
      set(ARG_CASES_PER_SHARD 60)
    endif()
    tarvello_test_shards(${name} CASES_PER_SHARD ${ARG_CASES_PER_SHARD} CASE_TIMEOUT 120 LABELS unit ${_processes})
  endif()
endfunction()

# tarvello_test_shards(<target> CASES_PER_SHARD <n> CASE_TIMEOUT <s> LABELS <labels...> [CASE_PROCESSES]
#                      [SLOW_CASES <regex>])
# Once the test program is linked, lists its cases and writes the ctest file
# that runs them as shards of about n cases each (cmake/WriteTestShards.cmake),
# each case under a time-out of s seconds; with CASE_PROCESSES each case in a
# process of its own.
function(tarvello_test_shards target)
  cmake_parse_arguments(ARG "CASE_PROCESSES" "CASES_PER_SHARD;CASE_TIMEOUT;SLOW_CASES" "LABELS" ${ARGN})
  set(_shards "${CMAKE_CURRENT_BINARY_DIR}/${target}_shards.cmake")
  set(_include "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  list(JOIN ARG_LABELS "|" _labels)
  set(_environment "TARVELLO_ASSETS=${PROJECT_SOURCE_DIR}/assets")
  set(_flags "")
  if(ARG_CASE_PROCESSES)
    # LD_BIND_NOW: the shard's process binds every symbol of the game's shared
    # libraries once at its start, so its forked cases do not each bind them
    # again on first call.
    string(APPEND _environment "|LD_BIND_NOW=1")
    set(_flags "--case-processes")
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:${target}>" "-DOUT=${_shards}" "-DNAME=${target}"
            "-DCASES_PER_SHARD=${ARG_CASES_PER_SHARD}" "-DCASE_TIMEOUT=${ARG_CASE_TIMEOUT}" "-DLABELS=${_labels}"
            "-DWORKDIR=${PROJECT_SOURCE_DIR}" "-DENVIRONMENT=${_environment}" "-DFLAGS=${_flags}"
            "-DSLOW=${ARG_SLOW_CASES}"
            -P "${PROJECT_SOURCE_DIR}/cmake/WriteTestShards.cmake"
    BYPRODUCTS "${_shards}"
    VERBATIM)
  # ctest reads this at its start: the shards once the program is built, else
  # one test that fails and says the program is missing. It carries the
  # program's labels, so a suite filtered by label still meets it and fails
  # rather than passing without the program.
  list(JOIN ARG_LABELS ";" _labels_list)
  file(WRITE "${_include}"
    "if(EXISTS [=[${_shards}]=])\n"
    "  include([=[${_shards}]=])\n"
    "else()\n"
    "  add_test([=[${target}_NOT_BUILT]=] [=[${target}_NOT_BUILT]=])\n"
    "  set_tests_properties([=[${target}_NOT_BUILT]=] PROPERTIES LABELS [=[${_labels_list}]=])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_include}")
endfunction()

# Adds every immediate subfolder that has a CMakeLists.txt, in name order.
# Game layers use it so a new folder becomes a library without touching a list.
function(tarvello_add_subdirs)
  file(GLOB _children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT _children)
  foreach(child ${_children})
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Fails the configure step when a game library or an engine library outside
# the back ends links SDL2: only src/engine/backends/* and the program may.
function(_tarvello_link_closure target out)
  set(_seen ${${out}})
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(_type ${target} TYPE)
  set(_props INTERFACE_LINK_LIBRARIES)
  if(NOT _type STREQUAL "INTERFACE_LIBRARY")
    list(APPEND _props LINK_LIBRARIES)
  endif()
  foreach(prop ${_props})
    get_target_property(_libs ${target} ${prop})
    if(NOT _libs)
      continue()
    endif()
    foreach(lib ${_libs})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
      if(lib MATCHES "^\\$<" OR lib IN_LIST _seen)
        continue()
      endif()
      list(APPEND _seen ${lib})
      set(${out} ${_seen})
      _tarvello_link_closure(${lib} ${out})
      set(_seen ${${out}})
    endforeach()
  endforeach()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

function(tarvello_check_no_sdl)
  get_property(_dirs GLOBAL PROPERTY TARVELLO_LIBRARY_TARGETS)
  foreach(target ${_dirs})
    if(target MATCHES "^engine_backend_")
      continue()
    endif()
    set(_closure "")
    _tarvello_link_closure(${target} _closure)
    foreach(lib ${_closure})
      if(lib MATCHES "SDL2" OR lib MATCHES "^engine_backend_")
        message(FATAL_ERROR "${target} links ${lib}: only the back ends and the program may link SDL2")
      endif()
    endforeach()
  endforeach()
endfunction()

# The developer tools' libraries exist only while TARVELLO_DEV_TOOLS is on:
# a release build that still made one would ship a developer panel.
set(TARVELLO_DEV_TOOLS_TARGETS game_core_devtools game_app_devtools game_scenes_devtools game_events_streak_devtools game_events_race_devtools
    game_events_levelreplay_devtools)
function(tarvello_check_dev_tools)
  if(TARVELLO_DEV_TOOLS)
    return()
  endif()
  foreach(target ${TARVELLO_DEV_TOOLS_TARGETS})
    if(TARGET ${target})
      message(FATAL_ERROR "${target} is built although TARVELLO_DEV_TOOLS is off")
    endif()
  endforeach()
endfunction()
include("${CMAKE_CURRENT_LIST_DIR}/StreetLayoutTable.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/StreetRecordText.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/StreetRecordTable.cmake")
