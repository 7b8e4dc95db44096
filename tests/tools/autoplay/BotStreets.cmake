# Plays levels 1 to 5 of each street in STREETS with the program's bot
# (`TARVELLO --headless --autoplay 1-5 --street N`), each street as a new
# player to it plays them: on its own profile folder PROFILES/street<N>,
# emptied first. Every street is played, also after one fails; the run fails
# when any street's run did not exit 0, naming each such street with what it
# printed (both ends of a long output).
#
#   cmake -DTARVELLO=<program> -DSTREETS=0,1,2 -DPROFILES=<folder> -P BotStreets.cmake

foreach(_var TARVELLO STREETS PROFILES)
  if(NOT DEFINED ${_var} OR "${${_var}}" STREQUAL "")
    message(FATAL_ERROR "BotStreets.cmake needs -D${_var}=...")
  endif()
endforeach()

string(REPLACE "," ";" _streets "${STREETS}")
set(_failed "")
foreach(_street IN LISTS _streets)
  set(_profile "${PROFILES}/street${_street}")
  file(REMOVE_RECURSE "${_profile}")
  set(ENV{TARVELLO_DATA_DIR} "${_profile}")
  execute_process(COMMAND "${TARVELLO}" --headless --autoplay 1-5 --street ${_street}
                  RESULT_VARIABLE _exit OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  if(_exit STREQUAL "0")
    message(STATUS "street ${_street}: levels 1 to 5 won")
  else()
    # A usage error says why first, a lost level at the end: keep both ends.
    string(LENGTH "${_out}" _length)
    if(_length GREATER 3000)
      string(SUBSTRING "${_out}" 0 600 _head)
      math(EXPR _from "${_length} - 2400")
      string(SUBSTRING "${_out}" ${_from} -1 _tail)
      set(_out "${_head}\n[...]\n${_tail}")
    endif()
    message("street ${_street}: the bot's run ended with ${_exit}; what it printed:\n${_out}")
    list(APPEND _failed ${_street})
  endif()
endforeach()

if(_failed)
  list(JOIN _failed ", " _names)
  message(FATAL_ERROR "the bot did not win levels 1 to 5 of street(s) ${_names}")
endif()
