# tarvello_street_timed_checks(<library> <Kitchen> <header> <Street>): a street
# kitchen's timed serve checks, read from the street's file
# (assets/resources/Scenes/<Street>.json, its "timedChecks") through the
# shared kit's TimedCheckRecord. The file's text as it ships is compiled in,
# so a packaged file that is missing or damaged falls back to it; the
# generated <Kitchen>::TimedChecks() (declared in <header>) loads the record
# once, the packaged file over the shipped one. A file that is no JSON, or
# has no "timedChecks" object, stops the configure step naming it.
function(tarvello_street_timed_checks library kitchen header street)
  set(_json "${PROJECT_SOURCE_DIR}/assets/resources/Scenes/${street}.json")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_json}")
  file(READ "${_json}" _text)
  string(JSON _kind ERROR_VARIABLE _error TYPE "${_text}" timedChecks)
  if(_error OR NOT _kind STREQUAL "OBJECT")
    message(FATAL_ERROR "${_json}: no \"timedChecks\" object")
  endif()
  string(FIND "${_text}" ")tarvello\"" _closing)
  if(NOT _closing EQUAL -1)
    message(FATAL_ERROR "${_json}: holds the text )tarvello\" that ends the compiled-in copy")
  endif()
  set(_out "${CMAKE_CURRENT_BINARY_DIR}/${kitchen}TimedChecks.cpp")
  file(CONFIGURE OUTPUT "${_out}" @ONLY CONTENT
"// Made by cmake/StreetRecordText.cmake from ${street}.json; edit the file, not this.
#include \"${header}\"

const streetkitchen::TimedCheckRecord& ${kitchen}::TimedChecks() {
  static const streetkitchen::TimedCheckRecord record = streetkitchen::TimedCheckRecord::Load(
      \"Scenes/${street}\", R\"tarvello(@_text@)tarvello\", \"[${kitchen}] \");
  return record;
}
")
  target_sources(${library} PRIVATE "${_out}")
endfunction()
