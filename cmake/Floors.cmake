# The game's folders, each a library on a floor: a folder includes and links its own floor's
# folders and those below, never one above. The engine (platform/) is floor 0 and knows no
# game folder; app/ is the top. Within a floor, the folders are listed lowest first.
set(HOSPITAL_FLOORS
  "platform"
  "mission"
  "nurse stations"
  "ads menu screens tutorials effects"
  "app")

# game_<folder> from src/<folder>/*.cpp, linked to the folders below it.
function(hospital_floor_libraries)
  set(below platform)
  foreach(floor IN LISTS HOSPITAL_FLOORS)
    if(floor STREQUAL "platform")
      continue()
    endif()
    string(REPLACE " " ";" folders "${floor}")
    set(here "")
    foreach(folder IN LISTS folders)
      file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
      list(FILTER sources EXCLUDE REGEX "src/app/(main|window_run)\\.cpp$")
      add_library(game_${folder} STATIC ${sources})
      target_link_libraries(game_${folder} PUBLIC ${below})
      target_compile_definitions(game_${folder} PUBLIC
        HOSPITAL_DATA_DIR="${HOSPITAL_DATA_DIR_VALUE}"
        HOSPITAL_ASSETS_DIR="${HOSPITAL_ASSETS_DIR_VALUE}")
      add_dependencies(game_${folder} floor_check)
      list(APPEND here game_${folder})
    endforeach()
    # Folders on one floor may use each other (static libraries may link in a circle).
    foreach(lib IN LISTS here)
      set(others ${here})
      list(REMOVE_ITEM others ${lib})
      if(others)
        target_link_libraries(${lib} PUBLIC ${others})
      endif()
    endforeach()
    list(APPEND below ${here})
  endforeach()
  # The whole game, for the program, the tests, the benches and the fuzz targets.
  add_library(game INTERFACE)
  target_link_libraries(game INTERFACE ${below})
endfunction()

# Every build first reads the includes of src/ and stops at one against the grain.
add_custom_target(floor_check
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} "-DFLOORS=${HOSPITAL_FLOORS}"
          -P ${CMAKE_SOURCE_DIR}/cmake/FloorCheck.cmake
  COMMENT "Checking that each folder of src/ includes only its floor and those below"
  VERBATIM)
