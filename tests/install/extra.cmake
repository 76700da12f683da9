# Scripted tests of the installed tree and the packages, run through the test environment (the
# sanitizer options and the headless settings reach the installed programs too).
add_dependencies(test_install void-sentry-unpack)
# The icon tests draw the emblem through the generator's library.
target_link_libraries(test_install PRIVATE contentgen_lib)
# The configured layout, for the search of the data beside the program.
target_compile_definitions(test_install PRIVATE VS_INSTALL_BINDIR="${CMAKE_INSTALL_BINDIR}"
                                                VS_DATA_INSTALL_DIR="${VS_DATA_INSTALL_DIR}")
set(install_scripts ${CMAKE_CURRENT_LIST_DIR})
set(install_root ${CMAKE_BINARY_DIR}/test-tmp/install-tree)
set(install_layout ${CMAKE_INSTALL_BINDIR} ${VS_DATA_INSTALL_DIR} ${CMAKE_INSTALL_DATAROOTDIR})

add_test(NAME install_tree
         COMMAND ${VS_TEST_LAUNCHER} bash ${install_scripts}/install_tree.sh ${CMAKE_BINARY_DIR} ${install_root} ${install_layout})
set_tests_properties(install_tree PROPERTIES FIXTURES_SETUP installed_tree)
add_test(NAME installed_game
         COMMAND ${VS_TEST_LAUNCHER} bash ${install_scripts}/installed_game.sh ${install_root} ${CMAKE_INSTALL_BINDIR})
add_test(NAME installed_metadata COMMAND ${VS_TEST_LAUNCHER} bash ${install_scripts}/installed_metadata.sh
         ${install_root} ${PROJECT_VERSION} ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATAROOTDIR})
set_tests_properties(installed_game installed_metadata PROPERTIES FIXTURES_REQUIRED installed_tree)
# Installs twice into a home's ~/.local around a game saved there.
add_test(NAME reinstall_keeps_saves COMMAND ${VS_TEST_LAUNCHER} bash ${install_scripts}/reinstall_keeps_saves.sh
         ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/test-tmp/reinstall ${CMAKE_INSTALL_BINDIR})
# Both install this build tree, which rewrites its install_manifest.txt.
set_tests_properties(install_tree reinstall_keeps_saves PROPERTIES RESOURCE_LOCK build_tree_install)

# The packages are checked as a packager makes them: from a Release tree with Debian's games
# layout. That is this tree when it is one, or the tree named here (the test script names its
# Release build, so that the sanitised test build does not build and compress the packages too).
set(VS_PACKAGE_BUILD_DIR "" CACHE PATH "A Release build tree with the games layout whose packages the tests check")
if(VS_PACKAGE_BUILD_DIR)
  set(package_tree ${VS_PACKAGE_BUILD_DIR})
  load_cache(${package_tree} READ_WITH_PREFIX package_ CMAKE_BUILD_TYPE CMAKE_INSTALL_BINDIR)
else()
  set(package_tree ${CMAKE_BINARY_DIR})
  set(package_CMAKE_BUILD_TYPE ${CMAKE_BUILD_TYPE})
  set(package_CMAKE_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
endif()
if(NOT package_CMAKE_BUILD_TYPE STREQUAL "Release" OR NOT package_CMAKE_INSTALL_BINDIR STREQUAL "games")
  message(STATUS "The package tests need a Release tree configured with -DCMAKE_INSTALL_BINDIR=games "
                 "-DCMAKE_INSTALL_DATADIR=share/games; name one with -DVS_PACKAGE_BUILD_DIR=DIR to run them")
  return()
endif()

set(packages ${CMAKE_BINARY_DIR}/test-tmp/packages)
# Builds both packages and the tarball (compressing the whole data directory twice): the
# heaviest test here.
add_test(NAME deb_build COMMAND ${VS_TEST_LAUNCHER} bash ${install_scripts}/deb_build.sh ${package_tree} ${packages})
set_tests_properties(deb_build PROPERTIES FIXTURES_SETUP deb_packages TIMEOUT 900)
add_test(NAME deb_package COMMAND ${VS_TEST_LAUNCHER} bash ${install_scripts}/deb_package.sh ${packages} ${PROJECT_VERSION})
add_test(NAME deb_lintian COMMAND ${VS_TEST_LAUNCHER} bash ${install_scripts}/deb_lintian.sh ${packages})
add_test(NAME deb_hardening COMMAND ${VS_TEST_LAUNCHER} bash ${install_scripts}/deb_hardening.sh ${packages})
set_tests_properties(deb_package deb_lintian deb_hardening PROPERTIES FIXTURES_REQUIRED deb_packages)
# lintian unpacks and reads all 40 MB of data.
set_tests_properties(deb_lintian deb_hardening PROPERTIES SKIP_RETURN_CODE 77)
set_tests_properties(deb_lintian PROPERTIES TIMEOUT 900)
