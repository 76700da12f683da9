# Scripted tests of the installed tree and the packages, run through the test environment (the
# sanitizer options and the headless settings reach the installed programs too).
add_dependencies(test_install void-sentry-unpack)
# The icon tests draw the emblem through the generator's library.
target_link_libraries(test_install PRIVATE contentgen_lib)
set(install_scripts ${CMAKE_CURRENT_LIST_DIR})
set(install_root ${CMAKE_BINARY_DIR}/test-tmp/install-tree)

add_test(NAME install_tree COMMAND ${VS_TEST_LAUNCHER} bash ${install_scripts}/install_tree.sh ${CMAKE_BINARY_DIR} ${install_root})
set_tests_properties(install_tree PROPERTIES FIXTURES_SETUP installed_tree)
add_test(NAME installed_game COMMAND ${VS_TEST_LAUNCHER} bash ${install_scripts}/installed_game.sh ${install_root})
add_test(NAME installed_metadata
         COMMAND ${VS_TEST_LAUNCHER} bash ${install_scripts}/installed_metadata.sh ${install_root} ${PROJECT_VERSION})
set_tests_properties(installed_game installed_metadata PROPERTIES FIXTURES_REQUIRED installed_tree)

# Builds both packages (compressing the whole data directory twice): the heaviest test here.
add_test(NAME deb_package COMMAND ${VS_TEST_LAUNCHER} bash ${install_scripts}/deb_package.sh
         ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/test-tmp/packages ${PROJECT_VERSION})
set_tests_properties(deb_package PROPERTIES TIMEOUT 900)
