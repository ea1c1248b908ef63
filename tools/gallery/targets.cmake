add_executable(loftwhack_gallery_tool ${CMAKE_CURRENT_LIST_DIR}/BatsmanSheets.cpp ${CMAKE_CURRENT_LIST_DIR}/GalleryMain.cpp
               ${CMAKE_CURRENT_LIST_DIR}/Screens.cpp ${CMAKE_CURRENT_LIST_DIR}/StadiumMoments.cpp
               ${CMAKE_CURRENT_LIST_DIR}/StatsScreens.cpp)
target_link_libraries(loftwhack_gallery_tool PRIVATE loftwhack_game)
# The stadium's moments are played on the tests' fake clock.
target_include_directories(loftwhack_gallery_tool PRIVATE ${CMAKE_SOURCE_DIR}/tests)
