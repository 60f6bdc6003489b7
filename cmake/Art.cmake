# Art pipeline: builds the host tool `artbuild` and the target `art`, which turns the
# SVG sources in data/art into ${CMAKE_BINARY_DIR}/assets/{manifest.json,atlas*.qoi,half*.qoi}.
#
# When cross-compiling, point ARTBUILD_EXECUTABLE at an artbuild built for the host;
# otherwise it is built here.

get_filename_component(ART_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(ART_SOURCE_DIR "${ART_ROOT}/data/art")
set(ART_OUTPUT_DIR "${CMAKE_BINARY_DIR}/assets")
set(ART_WORK_DIR "${CMAKE_BINARY_DIR}/art-work")
# The scenes: each scene's art is packed on pages of its own (the first scene's first),
# so a change to any scene file may move art to other pages.
set(ART_CATALOGUE "${ART_ROOT}/data/scenes/catalogue.json")
file(GLOB_RECURSE ART_SCENE_FILES CONFIGURE_DEPENDS "${ART_ROOT}/data/scenes/*.json")

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(ARTBUILD_EXECUTABLE "" CACHE FILEPATH "artbuild built for the host (only needed when cross-compiling)")
if(ARTBUILD_EXECUTABLE)
  set(_artbuild "${ARTBUILD_EXECUTABLE}")
  set(_artbuild_dep "")
else()
  find_package(SDL2 REQUIRED)
  find_package(SDL2_image REQUIRED)
  find_package(nlohmann_json REQUIRED)
  add_library(artbuild_core STATIC
    "${ART_ROOT}/tools/art/template.cpp"
    "${ART_ROOT}/tools/art/color.cpp"
    "${ART_ROOT}/tools/art/pack.cpp"
    "${ART_ROOT}/tools/art/generate.cpp"
    "${ART_ROOT}/tools/art/scene_sprites.cpp"
    "${ART_ROOT}/tools/art/page_groups.cpp"
    "${ART_ROOT}/tools/art/qoi_write.cpp"
    "${ART_ROOT}/tools/art/resample.cpp")
  target_include_directories(artbuild_core PUBLIC "${ART_ROOT}/tools/art")
  target_compile_features(artbuild_core PUBLIC cxx_std_20)
  target_link_libraries(artbuild_core PUBLIC nlohmann_json::nlohmann_json)
  add_executable(artbuild "${ART_ROOT}/tools/art/main.cpp")
  target_link_libraries(artbuild PRIVATE artbuild_core SDL2::SDL2 SDL2_image::SDL2_image)
  find_package(Threads REQUIRED)
  target_link_libraries(artbuild PRIVATE Threads::Threads)
  set(_artbuild "$<TARGET_FILE:artbuild>")
  set(_artbuild_dep artbuild)
endif()

# Every source file: a change to any of them re-runs the tool, which itself renders
# again only the sprites whose generated SVG changed.
file(GLOB_RECURSE ART_INPUTS CONFIGURE_DEPENDS
  "${ART_SOURCE_DIR}/*.svg" "${ART_SOURCE_DIR}/*.json")

add_custom_command(
  OUTPUT "${ART_OUTPUT_DIR}/manifest.json" "${ART_OUTPUT_DIR}/atlas0.qoi"
  COMMAND "${_artbuild}" --src "${ART_SOURCE_DIR}" --out "${ART_OUTPUT_DIR}" --work "${ART_WORK_DIR}"
          --rsvg "${RSVG_CONVERT}" --catalogue "${ART_CATALOGUE}"
  DEPENDS ${_artbuild_dep} ${ART_INPUTS} ${ART_SCENE_FILES}
  COMMENT "Building art atlases and manifest"
  VERBATIM)
add_custom_target(art DEPENDS "${ART_OUTPUT_DIR}/manifest.json" "${ART_OUTPUT_DIR}/atlas0.qoi")

# Tests of the tool itself, and of the built manifest against the names the game uses.
option(ART_TESTS "Build the art tool's tests" ${HOSPITAL_TESTS})
if(ART_TESTS AND NOT ARTBUILD_EXECUTABLE AND EXISTS "${ART_ROOT}/tools/art/tests")
  find_package(GTest QUIET)
  if(GTest_FOUND)
    enable_testing()
    add_executable(artbuild_tests
      "${ART_ROOT}/tools/art/tests/template_test.cpp"
      "${ART_ROOT}/tools/art/tests/pack_test.cpp"
      "${ART_ROOT}/tools/art/tests/manifest_test.cpp"
      "${ART_ROOT}/tools/art/tests/page_groups_test.cpp"
      "${ART_ROOT}/tools/art/tests/resample_test.cpp")
    target_link_libraries(artbuild_tests PRIVATE artbuild_core GTest::gtest_main)
    target_compile_definitions(artbuild_tests PRIVATE
      ART_MANIFEST="${ART_OUTPUT_DIR}/manifest.json"
      ART_REQUIRED="${ART_SOURCE_DIR}/required_names.json"
      ART_UNITS="${ART_SOURCE_DIR}/units.json"
      ART_CATALOGUE="${ART_CATALOGUE}"
      ART_PAGES="${ART_SOURCE_DIR}/pages.json"
      ART_TEST_DATA="${ART_ROOT}/tools/art/tests/data")
    add_dependencies(artbuild_tests art)
    include(GoogleTest)
    gtest_discover_tests(artbuild_tests)
  endif()
endif()
