# Fails when a file of src/ includes a header of a folder its own folder may
# not reach. The folders stand in layers, each including only the ones below
# it, so that no two folders include one another, even through a third: the
# table of contents opens every other window, the question window the
# printing centre, review and the terminology library, and each of those
# only what lies under it. A window above hands a window below what it needs
# as values; a window below reaches the one above only through the
# functions src/app/hub.h declares.
cmake_policy(SET CMP0057 NEW)
set(allowed_platform "platform")
set(allowed_bank "bank;platform")
set(allowed_app "app;bank;platform")
set(allowed_charts "charts;app;platform")
set(allowed_printing "printing;app;bank;platform")
set(allowed_terms "terms;printing;app;bank;platform")
set(allowed_review "review;printing;app;bank;platform")
set(allowed_question_window "question_window;review;terms;printing;app;bank;platform")
set(allowed_history "history;question_window;charts;app;bank;platform")
set(allowed_contents "contents;history;question_window;review;terms;printing;charts;app;bank;platform")

file(GLOB folders LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*)
set(found "")
set(files 0)
foreach(folder ${folders})
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/src/${folder})
    continue()
  endif()
  if(NOT DEFINED allowed_${folder})
    list(APPEND found "src/${folder}: a folder with no place in the layers")
    continue()
  endif()
  file(GLOB_RECURSE sources ${SOURCE_DIR}/src/${folder}/*.h ${SOURCE_DIR}/src/${folder}/*.cpp)
  foreach(f ${sources})
    math(EXPR files "${files} + 1")
    file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      if(line MATCHES "\"([A-Za-z_]+)/[^\"]+\"")
        set(to ${CMAKE_MATCH_1})
        # Only the program's own folders count; a path inside a folder
        # ("controls/...") is the folder's own.
        if(IS_DIRECTORY ${SOURCE_DIR}/src/${to} AND NOT to IN_LIST allowed_${folder})
          file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
          list(APPEND found "${rel}: ${line}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
if(found)
  foreach(line ${found})
    message("  ${line}")
  endforeach()
  list(LENGTH found n)
  message(FATAL_ERROR "${n} includes across the folders' layers (above)")
endif()
message(STATUS "src: ${files} files, each includes only its own folder and those below it")
