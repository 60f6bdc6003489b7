# The soak program: a bench, and the program a test runs a short campaign with.
add_executable(soak ${CMAKE_CURRENT_LIST_DIR}/soak.cpp)
target_link_libraries(soak PRIVATE game platform_sdl)
add_dependencies(soak art audio_assets)
