add_executable(loftwhack_gallery_tool ${SOURCES_DIR}/GalleryMain.cpp ${SOURCES_DIR}/Screens.cpp)
target_link_libraries(loftwhack_gallery_tool PRIVATE loftwhack_game)
