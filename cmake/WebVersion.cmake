# cmake -DSITE=DIR -DWORKER=sw.js -P WebVersion.cmake: writes the service worker into the
# site with a version made of what the site holds, so that a new build is a new cache and
# an unchanged one is not.
file(GLOB _files LIST_DIRECTORIES false "${SITE}/*")
list(REMOVE_ITEM _files "${SITE}/sw.js")
list(SORT _files)
set(_all "")
foreach(f ${_files})
  file(SHA256 "${f}" _h)
  string(APPEND _all "${_h}")
endforeach()
string(SHA256 _version "${_all}")
string(SUBSTRING "${_version}" 0 16 _version)
file(READ "${WORKER}" _worker)
string(REPLACE "@SITE_VERSION@" "${_version}" _worker "${_worker}")
file(WRITE "${SITE}/sw.js.new" "${_worker}")
file(RENAME "${SITE}/sw.js.new" "${SITE}/sw.js")
