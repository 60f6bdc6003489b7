# The browser build (configured with emcmake): the same sources as the desktop, with the
# libraries that scripts/setup-web built for WebAssembly into HOSPITAL_WEB_PREFIX.
#
# Each library is linked by its archive's path: emcc turns a bare -lSDL2_mixer into one of
# its own ports, which would download.
set(HOSPITAL_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build-web/deps/prefix" CACHE PATH
    "Where scripts/setup-web installed the WebAssembly libraries")
set(_web_lib "${HOSPITAL_WEB_PREFIX}/lib")
foreach(_archive SDL2 SDL2_image SDL2_ttf SDL2_mixer freetype harfbuzz)
  if(NOT EXISTS "${_web_lib}/lib${_archive}.a")
    message(FATAL_ERROR "${_web_lib}/lib${_archive}.a is missing: run scripts/setup-web first")
  endif()
endforeach()

function(_web_library target archive)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${_web_lib}/lib${archive}.a"
    INTERFACE_INCLUDE_DIRECTORIES "${HOSPITAL_WEB_PREFIX}/include;${HOSPITAL_WEB_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
_web_library(SDL2::SDL2 SDL2)
_web_library(web_freetype freetype)
_web_library(web_harfbuzz harfbuzz web_freetype)
# SDL_ttf and FreeType need each other's symbols: HarfBuzz is linked again after FreeType.
_web_library(SDL2_ttf::SDL2_ttf SDL2_ttf SDL2::SDL2 web_harfbuzz web_freetype web_harfbuzz)
_web_library(SDL2_image::SDL2_image SDL2_image SDL2::SDL2)
_web_library(SDL2_mixer::SDL2_mixer SDL2_mixer SDL2::SDL2)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${HOSPITAL_WEB_PREFIX}/include")

# The art tool and the localisation check run on the build machine: the desktop build
# (scripts/web makes it first) provides them.
set(HOSPITAL_HOST_BUILD "${CMAKE_SOURCE_DIR}/build" CACHE PATH "The desktop build, for its host tools")
set(ARTBUILD_EXECUTABLE "${HOSPITAL_HOST_BUILD}/artbuild" CACHE FILEPATH "" FORCE)
set(HOSPITAL_TESTS OFF CACHE BOOL "" FORCE)
set(ART_TESTS OFF CACHE BOOL "" FORCE)

# The game catches its own faults (a step abandoned, a damaged file refused): exceptions
# must work. Debian's emscripten has only the JavaScript form of them built.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# Where the packed data lies in the page's file system.
set(HOSPITAL_DATA_DIR_VALUE "/game/data")
set(HOSPITAL_ASSETS_DIR_VALUE "/game/assets")
