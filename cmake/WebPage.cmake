# The page: the game built to WebAssembly with its packed data, index.html, the install
# manifest with its icons and the service worker, all in ${HOSPITAL_SITE_DIR}.
set(HOSPITAL_SITE_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the page is assembled")
set(WEB_SOURCE_DIR "${CMAKE_SOURCE_DIR}/web")
set(WEB_FONT_DIR "${CMAKE_BINARY_DIR}/fonts")

# Fonts: the page has no system fonts. Each bundled face is cut down to the characters
# the game's texts use, plus printable ASCII (numbers, scores, names typed into settings):
# a CJK face is about 20 MB whole and 150 KB cut.
# Debian's python, which has fontTools (a user's python on PATH may not).
find_program(WEB_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
file(GLOB_RECURSE WEB_TEXT_SOURCES CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/data/localisation/*.json" "${CMAKE_SOURCE_DIR}/data/scenes/*.json")
set(WEB_FONTS
  "NotoSans-Regular|Noto Sans:regular" "NotoSans-Bold|Noto Sans:bold"
  "NotoSansDevanagari-Regular|Noto Sans Devanagari:regular" "NotoSansDevanagari-Bold|Noto Sans Devanagari:bold"
  "NotoSansThai-Regular|Noto Sans Thai:regular" "NotoSansThai-Bold|Noto Sans Thai:bold"
  "NotoSansCJKjp-Regular|Noto Sans CJK JP:regular" "NotoSansCJKjp-Bold|Noto Sans CJK JP:bold"
  "NotoSansCJKkr-Regular|Noto Sans CJK KR:regular" "NotoSansCJKkr-Bold|Noto Sans CJK KR:bold"
  "NotoSansCJKsc-Regular|Noto Sans CJK SC:regular" "NotoSansCJKsc-Bold|Noto Sans CJK SC:bold"
  "NotoSansCJKtc-Regular|Noto Sans CJK TC:regular" "NotoSansCJKtc-Bold|Noto Sans CJK TC:bold")
set(WEB_FONT_FILES "")
foreach(entry ${WEB_FONTS})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 pattern)
  set(out "${WEB_FONT_DIR}/${name}.ttf")
  add_custom_command(OUTPUT "${out}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${WEB_FONT_DIR}"
    COMMAND "${WEB_PYTHON}" "${CMAKE_SOURCE_DIR}/tools/web/subset_font.py" "${pattern}" "${out}" ${WEB_TEXT_SOURCES}
    DEPENDS ${WEB_TEXT_SOURCES} "${CMAKE_SOURCE_DIR}/tools/web/subset_font.py"
    COMMENT "Cutting the font ${name} down to the game's characters"
    VERBATIM)
  list(APPEND WEB_FONT_FILES "${out}")
endforeach()
add_custom_target(web_fonts DEPENDS ${WEB_FONT_FILES})

# The packages: what the splash needs is packed beside the game; the art of each density and
# the fonts of each other script are packages the page loads behind the splash.
set(WEB_STAGE_DIR "${CMAKE_BINARY_DIR}/web-stage")
set(WEB_STAGED "${CMAKE_BINARY_DIR}/web-stage.done")
find_program(WEB_FILE_PACKAGER file_packager.py PATHS "${EMSCRIPTEN_ROOT_PATH}/tools" /usr/share/emscripten/tools
             NO_DEFAULT_PATH REQUIRED)
file(GLOB_RECURSE WEB_DATA_FILES CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/data/scenes/*.json" "${CMAKE_SOURCE_DIR}/data/localisation/*.json"
  "${CMAKE_SOURCE_DIR}/data/settings/*.json")
list(APPEND WEB_DATA_FILES "${CMAKE_SOURCE_DIR}/data/missions.json")
add_custom_command(OUTPUT "${WEB_STAGED}"
  COMMAND "${WEB_PYTHON}" "${CMAKE_SOURCE_DIR}/tools/web/stage_packages.py"
          --data "${CMAKE_SOURCE_DIR}/data" --assets "${CMAKE_BINARY_DIR}/assets" --fonts "${WEB_FONT_DIR}"
          --stage "${WEB_STAGE_DIR}" --site "${HOSPITAL_SITE_DIR}" --packager "${WEB_FILE_PACKAGER}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${WEB_STAGED}"
  DEPENDS art audio_assets web_fonts ${WEB_FONT_FILES} ${WEB_DATA_FILES} "${CMAKE_BINARY_DIR}/assets/manifest.json"
          "${CMAKE_SOURCE_DIR}/tools/web/stage_packages.py"
  COMMENT "Sorting the page's files into what the splash needs and what loads behind it"
  VERBATIM)
add_custom_target(web_packages DEPENDS "${WEB_STAGED}")
add_dependencies(hospital web_packages)

# Link: no threads; the page's own script before the game's; the first package beside it.
set(WEB_LINK_FLAGS
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS] -sFORCE_FILESYSTEM=1 -lidbfs.js
  # SDL's audio needs these JavaScript helpers kept; their "$" names are mangled by the
  # build tools unless they come from a response file.
  "@${WEB_SOURCE_DIR}/link.rsp"
  "SHELL:--pre-js ${WEB_SOURCE_DIR}/page.js"
  "SHELL:--preload-file ${WEB_STAGE_DIR}/first@/game")
target_link_options(hospital PRIVATE ${WEB_LINK_FLAGS})
set_target_properties(hospital PROPERTIES SUFFIX ".js"
  LINK_DEPENDS "${WEB_SOURCE_DIR}/page.js;${WEB_SOURCE_DIR}/link.rsp;${WEB_STAGED}")

# The site: what the built game needs beside the page's own files.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(WEB_PAGE_FILES index.html page.css manifest.webmanifest)
set(WEB_SITE_OUTPUTS "")
foreach(f ${WEB_PAGE_FILES})
  add_custom_command(OUTPUT "${HOSPITAL_SITE_DIR}/${f}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${WEB_SOURCE_DIR}/${f}" "${HOSPITAL_SITE_DIR}/${f}"
    DEPENDS "${WEB_SOURCE_DIR}/${f}" VERBATIM)
  list(APPEND WEB_SITE_OUTPUTS "${HOSPITAL_SITE_DIR}/${f}")
endforeach()
foreach(size 192 512)
  add_custom_command(OUTPUT "${HOSPITAL_SITE_DIR}/icon-${size}.png"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${HOSPITAL_SITE_DIR}"
    COMMAND "${RSVG_CONVERT}" -w ${size} -h ${size} "${WEB_SOURCE_DIR}/icon.svg" -o "${HOSPITAL_SITE_DIR}/icon-${size}.png"
    DEPENDS "${WEB_SOURCE_DIR}/icon.svg" VERBATIM)
  list(APPEND WEB_SITE_OUTPUTS "${HOSPITAL_SITE_DIR}/icon-${size}.png")
endforeach()
add_custom_target(site ALL
  COMMAND "${CMAKE_COMMAND}" -E copy "$<TARGET_FILE_DIR:hospital>/hospital.js"
          "$<TARGET_FILE_DIR:hospital>/hospital.wasm" "$<TARGET_FILE_DIR:hospital>/hospital.data"
          "${HOSPITAL_SITE_DIR}/"
  # The service worker's cache is named after what it holds, so a new build replaces the old.
  COMMAND "${CMAKE_COMMAND}" -DSITE=${HOSPITAL_SITE_DIR} -DWORKER=${WEB_SOURCE_DIR}/sw.js
          -P "${CMAKE_SOURCE_DIR}/cmake/WebVersion.cmake"
  DEPENDS hospital ${WEB_SITE_OUTPUTS} "${WEB_SOURCE_DIR}/sw.js" "${CMAKE_SOURCE_DIR}/cmake/WebVersion.cmake"
  COMMENT "Assembling the page in ${HOSPITAL_SITE_DIR}"
  VERBATIM)

# The page's frame benchmark's yardstick (bench/web), built only when asked for:
# cmake --build build-web/game --target bench_web.
add_executable(bare_sprites_web EXCLUDE_FROM_ALL "${CMAKE_SOURCE_DIR}/bench/web/bare_sprites_web.cpp")
target_include_directories(bare_sprites_web PRIVATE "${CMAKE_SOURCE_DIR}/bench")
target_link_libraries(bare_sprites_web PRIVATE SDL2::SDL2)
target_link_options(bare_sprites_web PRIVATE -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web)
set_target_properties(bare_sprites_web PROPERTIES SUFFIX ".js")
add_custom_target(bench_web
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${HOSPITAL_SITE_DIR}/bench"
  COMMAND "${CMAKE_COMMAND}" -E copy "$<TARGET_FILE_DIR:bare_sprites_web>/bare_sprites_web.js"
          "$<TARGET_FILE_DIR:bare_sprites_web>/bare_sprites_web.wasm" "${CMAKE_SOURCE_DIR}/bench/web/bare.html"
          "${HOSPITAL_SITE_DIR}/bench/"
  DEPENDS bare_sprites_web site VERBATIM)
