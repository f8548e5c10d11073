# The shipped disk's loader in a part's script names its package with an id that the packager
# draws anew at every link, so each build of the same sources gave the script new contents:
# a new hashed name, a new offline version, and every tablet fetching the same part again.
# The id only tells whether a cached copy of the package is current: made from the package's
# own contents, it still does.
#   cmake -DSCRIPT=web/cobalt.js -DPACKAGE=web/cobalt.data -P steady_package_id.cmake
file(SHA256 "${PACKAGE}" contents)
string(REGEX REPLACE "^(........)(....)(....)(....)(............).*$" "\\1-\\2-\\3-\\4-\\5" id "${contents}")
file(READ "${SCRIPT}" script)
string(REGEX REPLACE "\"package_uuid\":\"[0-9a-f-]+\"" "\"package_uuid\":\"${id}\"" steady "${script}")
if(NOT steady MATCHES "\"package_uuid\":\"${id}\"")
  message(FATAL_ERROR "${SCRIPT} names no package id to make steady")
endif()
file(WRITE "${SCRIPT}" "${steady}")
