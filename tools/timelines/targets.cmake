# The generator of the ball-flight key frames; run it by hand:
#   build/loftwhack_timelines_tool <source dir>
add_executable(loftwhack_timelines_tool
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimelineGenerator.cpp
)
target_link_libraries(loftwhack_timelines_tool PRIVATE loftwhack_game)
