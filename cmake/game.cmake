# The game: one library of every subsystem folder, and the executable around it.
set(GAME_FOLDERS core app match event tournament training gates)
set(GAME_SOURCES)
foreach(folder IN LISTS GAME_FOLDERS)
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND GAME_SOURCES ${folder_sources})
endforeach()
list(REMOVE_ITEM GAME_SOURCES ${PROJECT_SOURCE_DIR}/app/main.cpp)

add_library(velmora_game STATIC ${GAME_SOURCES})
target_include_directories(velmora_game PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(velmora_game PUBLIC engine nlohmann_json::nlohmann_json)
target_compile_options(velmora_game PRIVATE ${VELMORA_WARNINGS})

add_executable(velmora-soccer ${PROJECT_SOURCE_DIR}/app/main.cpp)
# Scenes register themselves from static initialisers, so every object file must be kept.
target_link_libraries(velmora-soccer PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,velmora_game>")
target_compile_options(velmora-soccer PRIVATE ${VELMORA_WARNINGS})
include(GNUInstallDirs)
set(VELMORA_INSTALL_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/velmora-soccer)
target_compile_definitions(velmora-soccer PRIVATE VELMORA_INSTALL_DATA_DIR="${VELMORA_INSTALL_DATA_DIR}")
add_dependencies(velmora-soccer assets)

install(TARGETS velmora-soccer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${VELMORA_ASSET_DIR} DESTINATION ${VELMORA_INSTALL_DATA_DIR})
