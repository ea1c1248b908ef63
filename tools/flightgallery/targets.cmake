# Draws every ball flight over an outline of the stadium, one PNG per stroke.
add_executable(loftwhack_flight_gallery ${CMAKE_CURRENT_LIST_DIR}/FlightGallery.cpp)
target_link_libraries(loftwhack_flight_gallery PRIVATE loftwhack_game)

# Run by `make gallery`.
add_custom_target(flight_gallery
  COMMAND $<TARGET_FILE:loftwhack_flight_gallery> ${CMAKE_BINARY_DIR}/gallery/flights
  DEPENDS loftwhack_flight_gallery)
