# The Windows tests under Wine in CTest's terms: a fixture sets up the Wine
# prefix, its wineserver and a private X server in the build folder before the
# first test that needs them and ends them after the last
# (cmake/wine-fixture.sh); each test program runs through the emulator,
# cmake/wine-run.sh, in that prefix.
set(QUENBY_WINE_STATE ${CMAKE_BINARY_DIR}/wine)
add_test(NAME wine_setup COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/wine-fixture.sh setup ${QUENBY_WINE_STATE})
add_test(NAME wine_cleanup COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/wine-fixture.sh cleanup ${QUENBY_WINE_STATE})
set_tests_properties(wine_setup PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_cleanup PROPERTIES FIXTURES_CLEANUP wine)

# A test program's tests, each under Wine with the fixture. They are read from
# the program's sources: listing them by running it would need Wine before
# the fixture has started it.
# Usage: quenby_wine_tests(target [TEST_SUFFIX suffix] [PROPERTIES name value...])
function(quenby_wine_tests target)
  cmake_parse_arguments(arg "" "TEST_SUFFIX" "PROPERTIES" ${ARGN})
  gtest_add_tests(TARGET ${target} TEST_SUFFIX "${arg_TEST_SUFFIX}" TEST_LIST tests)
  set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED wine ${arg_PROPERTIES})
endfunction()
