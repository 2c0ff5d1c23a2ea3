# One table's outline: `hotspring --outline TABLE` must succeed and give every index of the table
# a heading ("[INDEX] ..."). The indices are read here from the table's first column, apart from
# the program's own reading.
#   cmake -DHOTSPRING=path -DASSETS=dir -DTABLE=name -P outline_check.cmake
execute_process(COMMAND ${HOTSPRING} --outline ${TABLE} --assets ${ASSETS}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "hotspring --outline ${TABLE} exited with ${rc}: ${err}")
endif()
file(READ ${ASSETS}/CsvJP/${TABLE}.csv text)
# The header is the first line; every later line starts with its index cell.
string(REGEX MATCHALL "\n[^,\r\n]*," starts "${text}")
set(count 0)
foreach(start ${starts})
  string(REGEX REPLACE "^\n(.*),$" "\\1" index "${start}")
  if(index STREQUAL "")
    continue()
  endif()
  string(FIND "${out}" "\n[${index}] " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the outline of ${TABLE} has no heading for index ${index}")
  endif()
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${TABLE}.csv: no index found")
endif()
