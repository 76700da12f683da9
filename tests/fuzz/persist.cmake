# The readers of the player's files: saved-game slots, the high-score file and the settings, each
# built from its text source alone (no files, no game records).
set(VS_PERSIST_DIR ${CMAKE_SOURCE_DIR}/src/persist)
set(VS_PERSIST_FUZZ_DIR ${CMAKE_SOURCE_DIR}/tests/persist/fuzz)
vs_add_fuzzer(persist_slot
  SOURCES ${VS_PERSIST_FUZZ_DIR}/save_slot_fuzz.cpp ${VS_PERSIST_DIR}/save_slot_text.cpp ${VS_PERSIST_DIR}/text_lines.cpp
    ${CMAKE_SOURCE_DIR}/src/core/ship_ladder.cpp
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/persist_slot)
vs_add_fuzzer(persist_scores
  SOURCES ${VS_PERSIST_FUZZ_DIR}/high_scores_fuzz.cpp ${VS_PERSIST_DIR}/high_score_text.cpp ${VS_PERSIST_DIR}/text_lines.cpp
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/persist_scores)
vs_add_fuzzer(persist_settings
  SOURCES ${VS_PERSIST_FUZZ_DIR}/settings_fuzz.cpp ${VS_PERSIST_DIR}/settings_text.cpp ${VS_PERSIST_DIR}/text_lines.cpp
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/persist_settings)
vs_add_fuzzer(persist_level_names
  SOURCES ${VS_PERSIST_FUZZ_DIR}/level_names_fuzz.cpp ${VS_PERSIST_DIR}/level_names_text.cpp
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/persist_level_names)
