# Fails when a file of src/bank includes a header of the program above
# src/platform (a window's, the application's): the bank is a library of its
# own, below the windows, and its tests link it without them.
file(GLOB BANK_FILES ${SOURCE_DIR}/src/bank/*.h ${SOURCE_DIR}/src/bank/*.cpp)
set(found "")
foreach(f ${BANK_FILES})
  file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    if(NOT line MATCHES "\"(bank|platform)/[^\"]+\"")
      list(APPEND found "${f}: ${line}")
    endif()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" text)
  message(FATAL_ERROR "src/bank includes above src/platform:\n${text}")
endif()
list(LENGTH BANK_FILES n)
message(STATUS "src/bank: ${n} files, none includes above src/platform")
