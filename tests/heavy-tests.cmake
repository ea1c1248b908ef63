# Included by ctest after the discovered tests are declared. A clean clone has
# no record of how long each test took, so ctest would start them in the
# order they were found and could leave the whole games played in child
# processes (about a minute each under the sanitisers) to the end, running
# alone. Starting them first lets the short tests fill the other cores beside
# them. The costs are rough seconds under the sanitisers; a later run in the
# same build folder goes by the times it measured instead. Tests that run
# several children at once say so, so that ctest does not start more work
# than there are cores.
function(heavy_test pattern cost processors)
  foreach(test IN LISTS loftwhack_tests_TESTS)
    if(test MATCHES "${pattern}")
      set_tests_properties("${test}" PROPERTIES COST ${cost} PROCESSORS ${processors})
    endif()
  endforeach()
endfunction()
heavy_test("^ThreeGames\\." 80 1)
heavy_test("^KillAndResume\\.Fifty" 65 1)
# Six games killed and restarted at a time.
heavy_test("^Bookings/BookingKillTest\\." 50 6)
heavy_test("^HostileStartTest\\.AFirstStartKilledAtAnyMoment" 20 6)
heavy_test("^WholeGameTest\\." 13 1)
