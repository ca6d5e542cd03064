# SPDX-License-Identifier: GPL-3.0-or-later
# Packs every picture of a folder for the page: pictures.bin holds their files one after another
# (the site's server sends it compressed), and pictures.json lists them in that order with their
# sizes.   cmake -DFOLDER=<pictures> -DSITE=<site folder> -P bundle_pictures.cmake
file(GLOB_RECURSE pictures RELATIVE ${FOLDER} ${FOLDER}/*.bmp)
list(SORT pictures)
if(NOT pictures)
  message(FATAL_ERROR "no pictures in ${FOLDER}")
endif()
set(index "")
set(files "")
foreach(picture ${pictures})
  file(SIZE ${FOLDER}/${picture} size)
  string(APPEND index "${separator}\n  {\"path\": \"${picture}\", \"size\": ${size}}")
  set(separator ",")
  list(APPEND files ${FOLDER}/${picture})
endforeach()
set(joined ${SITE}/pictures.bin)
execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${files} OUTPUT_FILE ${joined} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot join the pictures into ${joined}")
endif()
file(WRITE ${SITE}/pictures.json "[${index}\n]\n")
