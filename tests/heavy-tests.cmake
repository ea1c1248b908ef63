# Included by ctest after the discovered tests are declared. A clean clone has
# no record of how long each test took, so ctest would start them in the
# order they were found and could leave the whole games played in child
# processes (about a minute each under the sanitisers) to the end, running
# alone. Starting them first lets the short tests fill the other cores beside
# them. The costs are rough seconds under the sanitisers; a later run in the
# same build folder goes by the times it measured instead.
function(heavy_test pattern cost)
  foreach(test IN LISTS loftwhack_tests_TESTS)
    if(test MATCHES "${pattern}")
      set_tests_properties("${test}" PROPERTIES COST ${cost})
    endif()
  endforeach()
endfunction()
heavy_test("^ThreeGames\\." 80)
heavy_test("^KillAndResume\\.Fifty" 65)
heavy_test("^Bookings/BookingKillTest\\." 50)
heavy_test("^HostileStartTest\\.AFirstStartKilledAtAnyMoment" 20)
heavy_test("^WholeGameTest\\." 13)
