# The game: one library of every subsystem folder, and the executable around it.
set(GAME_FOLDERS core app match event tournament training gates)
set(GAME_SOURCES)
foreach(folder IN LISTS GAME_FOLDERS)
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND GAME_SOURCES ${folder_sources})
endforeach()
list(REMOVE_ITEM GAME_SOURCES ${PROJECT_SOURCE_DIR}/app/main.cpp)

# Compiled once: linked whole into the program and the benchmarks (scenes register themselves
# from static initialisers, so every object must be kept), and into one shared library for the tests.
add_library(velmora_game_objects OBJECT ${GAME_SOURCES})
target_include_directories(velmora_game_objects PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(velmora_game_objects PUBLIC engine nlohmann_json::nlohmann_json)
target_compile_options(velmora_game_objects PRIVATE ${VELMORA_WARNINGS})

if(VELMORA_TESTS)
  # Its engine symbols come first on a test's link line, so no engine object is linked twice.
  add_library(velmora_game_shared SHARED)
  target_link_libraries(velmora_game_shared PUBLIC velmora_game_objects)
endif()

add_executable(velmora-soccer ${PROJECT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(velmora-soccer PRIVATE velmora_game_objects)
target_compile_options(velmora-soccer PRIVATE ${VELMORA_WARNINGS})
include(GNUInstallDirs)
set(VELMORA_INSTALL_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/velmora-soccer)
target_compile_definitions(velmora-soccer PRIVATE VELMORA_INSTALL_DATA_DIR="${VELMORA_INSTALL_DATA_DIR}")
add_dependencies(velmora-soccer assets)

install(TARGETS velmora-soccer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${VELMORA_ASSET_DIR} DESTINATION ${VELMORA_INSTALL_DATA_DIR})
