# tarvello_street_layout_table(<library>): a street scene library's built-in
# layout table, compiled from the layout file the game ships
# (assets/resources/Scenes/<Street>.json), so the placements are written once
# and the fallback the scene keeps for a missing or damaged file is always the
# shipped table. The library's folder is src/scenes/<street>street; its
# <Street>StreetLayout.h declares <Street>StreetTable (kResource, kTag and
# BuiltIn(), as scenes/street/StreetLayout.h's LayoutOf reads it), and the
# file's name is the resource's last part. The stations every street places
# the same that a file leaves out are the shared ones
# (street::StreetLayout::WithSharedStations). A station's "names" (an object
# of strings) are compiled in with it. A file that is no JSON, a station with
# no "at" or "size", or names that are not strings stop the configure step
# naming it.
function(tarvello_street_layout_table library)
  get_filename_component(_folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  file(GLOB _header RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*Layout.h")
  list(LENGTH _header _headers)
  if(NOT _headers EQUAL 1)
    message(FATAL_ERROR "${_folder}: one <Street>Layout.h expected, found '${_header}'")
  endif()
  string(REGEX REPLACE "Layout\\.h$" "" _street "${_header}")
  file(READ "${CMAKE_CURRENT_SOURCE_DIR}/${_header}" _declared)
  string(REGEX MATCH "kResource = \"Scenes/([A-Za-z]+)\"" _resource "${_declared}")
  if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "${_folder}/${_header}: no kResource = \"Scenes/<name>\"")
  endif()
  set(_json "${PROJECT_SOURCE_DIR}/assets/resources/Scenes/${CMAKE_MATCH_1}.json")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_json}" "${CMAKE_CURRENT_SOURCE_DIR}/${_header}")
  file(READ "${_json}" _text)
  string(JSON _count ERROR_VARIABLE _error LENGTH "${_text}" stations)
  if(_error)
    message(FATAL_ERROR "${_json}: ${_error}")
  endif()
  math(EXPR _last "${_count} - 1")
  set(_rows "")
  foreach(_i RANGE ${_last})
    string(JSON _name MEMBER "${_text}" stations ${_i})
    string(JSON _points ERROR_VARIABLE _error LENGTH "${_text}" stations "${_name}" at)
    string(JSON _w ERROR_VARIABLE _error_w GET "${_text}" stations "${_name}" size 0)
    string(JSON _h ERROR_VARIABLE _error_h GET "${_text}" stations "${_name}" size 1)
    if(_error OR _error_w OR _error_h OR _points EQUAL 0)
      message(FATAL_ERROR "${_json}: station \"${_name}\" needs \"at\" points and a \"size\"")
    endif()
    math(EXPR _last_point "${_points} - 1")
    set(_at "")
    foreach(_p RANGE ${_last_point})
      string(JSON _x GET "${_text}" stations "${_name}" at ${_p} 0)
      string(JSON _y GET "${_text}" stations "${_name}" at ${_p} 1)
      list(APPEND _at "{${_x}, ${_y}}")
    endforeach()
    list(JOIN _at ", " _at)
    # The station's "names", when it has them: an object of strings.
    set(_names "")
    string(JSON _kind ERROR_VARIABLE _error_n TYPE "${_text}" stations "${_name}" names)
    if(NOT _error_n)
      if(NOT _kind STREQUAL "OBJECT")
        message(FATAL_ERROR "${_json}: station \"${_name}\": \"names\" is not an object")
      endif()
      string(JSON _count_n LENGTH "${_text}" stations "${_name}" names)
      if(_count_n GREATER 0)
        math(EXPR _last_n "${_count_n} - 1")
        foreach(_k RANGE ${_last_n})
          string(JSON _key MEMBER "${_text}" stations "${_name}" names ${_k})
          string(JSON _value_kind TYPE "${_text}" stations "${_name}" names "${_key}")
          if(NOT _value_kind STREQUAL "STRING")
            message(FATAL_ERROR "${_json}: station \"${_name}\": name \"${_key}\" is not a string")
          endif()
          string(JSON _value GET "${_text}" stations "${_name}" names "${_key}")
          if(_value MATCHES "[\"\\]")
            message(FATAL_ERROR "${_json}: station \"${_name}\": name \"${_key}\" holds a quote or backslash")
          endif()
          list(APPEND _names "{\"${_key}\", \"${_value}\"}")
        endforeach()
        list(JOIN _names ", " _names)
        set(_names ", {${_names}}")
      endif()
    endif()
    string(APPEND _rows "      {\"${_name}\", {{${_at}}, {${_w}, ${_h}}${_names}}},\n")
  endforeach()
  set(_out "${CMAKE_CURRENT_BINARY_DIR}/${_street}LayoutTable.cpp")
  file(CONFIGURE OUTPUT "${_out}" @ONLY CONTENT
"// Made by cmake/StreetLayoutTable.cmake from ${CMAKE_MATCH_1}.json; edit the file, not this.
#include \"scenes/${_folder}/${_header}\"

namespace ${_folder} {

const street::PlacementTable& ${_street}Table::BuiltIn() {
  static const street::PlacementTable table = street::StreetLayout::WithSharedStations({
${_rows}  });
  return table;
}

}  // namespace ${_folder}
")
  target_sources(${library} PRIVATE "${_out}")
endfunction()
