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

# Test and benchmark code only, after the warnings above: clang flags the
# StaticTypeName that TRV_COMPONENT gives every component as unused when a
# test or benchmark declares its component in an anonymous namespace.
add_library(tarvello_test_warnings INTERFACE)
target_compile_options(tarvello_test_warnings INTERFACE $<$<CXX_COMPILER_ID:Clang>:-Wno-unused-const-variable>)

# The dev build links its libraries as shared objects: a hundred test programs
# then share one copy of the engine and the game instead of each carrying its
# own, which keeps the build tree a few GB instead of twenty. The release build
# stays static, one self-contained program.
option(TARVELLO_SHARED_LIBS "Build the engine and game libraries as shared libraries" OFF)
if(TARVELLO_SHARED_LIBS)
  set(TARVELLO_LIBRARY_KIND SHARED)
else()
  set(TARVELLO_LIBRARY_KIND STATIC)
endif()

# tarvello_library(<name> [DEPS <targets...>] [PRIVATE_DEPS <targets...>])
# Builds every .cpp in the calling folder into one library (TARVELLO_LIBRARY_KIND). Headers are
# included by their path below src/, e.g. #include "engine/core/GameObject.h".
function(tarvello_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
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
endfunction()

# tarvello_tests(<name> DEPS <targets...> [WHOLE_LEVEL])
# Builds every .cpp in the calling tests folder into one GoogleTest binary; each
# test case becomes its own ctest test, so class statics never leak between cases.
# WHOLE_LEVEL marks binaries that play whole levels or journeys: they carry the
# label "wholelevel" and run from the optimised build (preset wholelevel), the
# rest from the sanitised dev build.
function(tarvello_tests name)
  cmake_parse_arguments(ARG "WHOLE_LEVEL" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT _sources)
    return()
  endif()
  add_executable(${name} ${_sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests" "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tarvello_testsupport GTest::gtest_main GTest::gmock tarvello_warnings
                                        tarvello_test_warnings)
  # Test code is built lightly optimised with line tables only: a failing
  # test's stack trace needs no more, and the unoptimised, fully described
  # code of a hundred sanitised test programs was most of the build tree.
  # GCC 12 warns falsely about libstdc++'s own std::regex and std::function
  # once the sanitisers meet optimisation, so that one warning stays off here.
  target_compile_options(${name} PRIVATE "$<$<CONFIG:Debug>:-O1;-g1>"
    "$<$<AND:$<CONFIG:Debug>,$<CXX_COMPILER_ID:GNU>>:-Wno-maybe-uninitialized>")
  set(_labels unit)
  if(ARG_WHOLE_LEVEL)
    set(_labels wholelevel)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    PROPERTIES ENVIRONMENT "TARVELLO_ASSETS=${PROJECT_SOURCE_DIR}/assets" LABELS ${_labels}
    DISCOVERY_TIMEOUT 60)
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
set(TARVELLO_DEV_TOOLS_TARGETS game_core_devtools game_app_devtools game_scenes_devtools)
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
