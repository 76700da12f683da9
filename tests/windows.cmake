# The Windows cross build runs, under Wine, the tests of the parts that need neither a GL context
# nor POSIX processes: the game's own mathematics, the file calls under the player's files, the
# saved games, high scores and settings in a player folder of each test's own, the asset loaders
# on files, the mission tables and flight, the unpacker's list and decoding pieces, the script
# parser. What stays with the Linux suite needs a GL context, forks, FIFOs, links to devices,
# the XDG variables or outside programs. The end-to-end runs of the Windows programs are driven
# from the Linux suite (tests/windows/).
include(GoogleTest)

add_library(vs_test_support STATIC ${CMAKE_CURRENT_SOURCE_DIR}/support/scratch.cpp)
target_include_directories(vs_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(vs_test_support PUBLIC vs_app GTest::gtest)

set(VS_WINDOWS_TESTS
  "core: core/stable_math_test.cpp"
  "assets: assets/asset_fixtures.cpp assets/current_game_test.cpp assets/font_widths_test.cpp assets/image_prefetch_test.cpp assets/md2_parser_test.cpp assets/tga_decoder_test.cpp"
  "persist: persist/persist_fixture.cpp persist/high_scores_test.cpp persist/save_slots_test.cpp persist/settings_test.cpp persist/text_lines_test.cpp persist/user_dirs_test.cpp"
  "platform: platform/file_system_test.cpp"
  "missions: missions/mission_table_test.cpp missions/reinforcements_test.cpp missions/starting_ships_test.cpp"
  "combat: combat/flight_test.cpp combat/ship_table_test.cpp"
  "app: app/script_test.cpp"
  "unpacker: unpacker/decode_pieces_test.cpp unpacker/list_test.cpp unpacker/ogg_source_test.cpp unpacker/pcm16_test.cpp unpacker/unpack_bytes.cpp")

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-tmp)
foreach(entry ${VS_WINDOWS_TESTS})
  string(REGEX MATCH "^[a-z]+" area ${entry})
  string(REGEX REPLACE "^[a-z]+: " "" files ${entry})
  separate_arguments(files)
  list(TRANSFORM files PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  add_executable(test_${area} ${files})
  target_link_libraries(test_${area} PRIVATE vs_test_support vs_app unpacker_lib GTest::gtest GTest::gmock
                                             GTest::gtest_main)
  # Listed and run through CMAKE_CROSSCOMPILING_EMULATOR (Wine), when ctest runs; the shipped
  # files some tests read come from the Linux build's data directory.
  gtest_discover_tests(test_${area} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                       PROPERTIES ENVIRONMENT "VS_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp"
                       ENVIRONMENT_MODIFICATION "VS_DATA_DIR=set:${VS_HOST_DATA_DIR}")
endforeach()
