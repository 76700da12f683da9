# The unpacker's parsers: the list file, and Ogg decoding from a source in memory (sequential
# against segmented). Built from the unpacker's sources directly, without SDL.
set(VS_UNPACKER_DIR ${CMAKE_SOURCE_DIR}/src/unpacker)
vs_add_fuzzer(unpack_list
  SOURCES ${CMAKE_SOURCE_DIR}/tests/unpacker/fuzz/list_fuzz.cpp ${VS_UNPACKER_DIR}/ogg_list.cpp ${VS_UNPACKER_DIR}/wav_format.cpp
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/unpack_list)
vs_add_fuzzer(unpack_decode
  SOURCES ${CMAKE_SOURCE_DIR}/tests/unpacker/fuzz/decode_fuzz.cpp ${VS_UNPACKER_DIR}/ogg_decode.cpp
          ${VS_UNPACKER_DIR}/ogg_source.cpp ${VS_UNPACKER_DIR}/ogg_pages.cpp ${VS_UNPACKER_DIR}/pcm16.cpp
          ${VS_UNPACKER_DIR}/wav_format.cpp
  LIBS vs::vorbisfile
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/unpack_decode)
