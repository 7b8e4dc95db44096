# Run after a test program is linked (cmake -P): lists its cases and writes
# the ctest file that runs them as shards of the program (see
# tests/support/TestMain.cpp). A case count that changes changes the shards.
#
# -DPROGRAM=<path> -DOUT=<ctest file> -DNAME=<test name prefix>
# -DCASES_PER_SHARD=<n> -DCASE_TIMEOUT=<s> -DLABELS=<a|b> -DWORKDIR=<dir>
# -DENVIRONMENT=<K=V|...>   (lists joined with "|", which a command line keeps whole)
# -DFLAGS=<flag>            (empty, or --case-processes)
# -DSLOW=<regex>            (optional) cases known to take many times longer
#                           than the others ("Suite.Case"): their shards get a
#                           high cost, so ctest starts them first on a fresh
#                           tree, which has no timings of its own yet

execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE listed
  TIMEOUT 60)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${listed}):\n${listing}${listing_errors}")
endif()

# Suites are the lines without indent ("Suite." or "Suite.  # TypeParam = ..."),
# cases the indented ones; disabled ones are not run, so not counted.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(cases 0)
set(slow_cases "")
set(suite_disabled FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^  ([^ ]+)")
    set(case_name "${CMAKE_MATCH_1}")
    if(NOT suite_disabled AND NOT case_name MATCHES "^DISABLED_")
      if(SLOW AND "${suite_name}.${case_name}" MATCHES "${SLOW}")
        list(APPEND slow_cases ${cases})
      endif()
      math(EXPR cases "${cases} + 1")
    endif()
  elseif(line MATCHES "^([^ ]+)\\.")
    set(suite_name "${CMAKE_MATCH_1}")
    if(suite_name MATCHES "^DISABLED_")
      set(suite_disabled TRUE)
    else()
      set(suite_disabled FALSE)
    endif()
  endif()
endforeach()

string(REPLACE "|" ";" LABELS "${LABELS}")
string(REPLACE "|" ";" ENVIRONMENT "${ENVIRONMENT}")

if(cases EQUAL 0)
  file(WRITE "${OUT}" "# ${PROGRAM} holds no case\n")
  return()
endif()
math(EXPR shards "(${cases} + ${CASES_PER_SHARD} - 1) / ${CASES_PER_SHARD}")
# A shard's own limit: every one of its cases may use its whole time-out.
math(EXPR per_shard "(${cases} + ${shards} - 1) / ${shards}")
math(EXPR shard_timeout "${per_shard} * ${CASE_TIMEOUT} + 60")
# A shard runs the cases whose place in the list, modulo the shard count, is
# its index (TestMain.cpp).
set(slow_shards "")
foreach(place IN LISTS slow_cases)
  math(EXPR shard "${place} % ${shards}")
  list(APPEND slow_shards ${shard})
endforeach()

set(extra "")
if(FLAGS)
  set(extra " ${FLAGS}")
endif()
set(text "# Written by WriteTestShards.cmake from ${PROGRAM}: ${cases} cases in ${shards} shards.\n")
math(EXPR last "${shards} - 1")
foreach(i RANGE ${last})
  math(EXPR shown "${i} + 1")
  set(test_name "${NAME}/${shown}of${shards}")
  set(cost ${per_shard})
  list(FIND slow_shards ${i} slow_place)
  if(NOT slow_place EQUAL -1)
    math(EXPR cost "${per_shard} * 100")
  endif()
  string(APPEND text
    "add_test([=[${test_name}]=] [=[${PROGRAM}]=] --shard=${i}/${shards} --case-timeout=${CASE_TIMEOUT}${extra})\n"
    "set_tests_properties([=[${test_name}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKDIR}]=]"
    " LABELS [=[${LABELS}]=] TIMEOUT ${shard_timeout} COST ${cost}"
    " ENVIRONMENT [=[${ENVIRONMENT}]=])\n")
endforeach()
file(WRITE "${OUT}" "${text}")
