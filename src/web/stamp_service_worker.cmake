# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the service worker with the names of the site's files in it and their version: a digest
# of them all, so that any new file makes a new worker and a new cache.
#   cmake -DTEMPLATE=sw.js -DOUT=site/sw.js -DFILES="a|b|c" -P stamp_service_worker.cmake
string(REPLACE "|" ";" files "${FILES}")
set(digests "")
set(names "")
foreach(file IN LISTS files)
  file(SHA256 "${file}" digest)
  string(APPEND digests "${digest}")
  get_filename_component(name "${file}" NAME)
  if(NOT file STREQUAL TEMPLATE)
    list(APPEND names "'${name}'")
  endif()
endforeach()
list(JOIN names ", " names)
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 version)
file(READ "${TEMPLATE}" text)
string(REPLACE "@SITE_VERSION@" "${version}" text "${text}")
string(REPLACE "@SITE_FILES@" "${names}" text "${text}")
file(WRITE "${OUT}.new" "${text}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
