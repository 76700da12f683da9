# The asset parsers: TGA and JPEG decoding, MD2 models and font width files, each built from its
# pure source (no OpenGL, no file access) plus what it needs.
set(VS_ASSETS_DIR ${CMAKE_SOURCE_DIR}/src/assets)
set(VS_ASSETS_FUZZ_DIR ${CMAKE_SOURCE_DIR}/tests/assets/fuzz)
vs_add_fuzzer(assets_tga
  SOURCES ${VS_ASSETS_FUZZ_DIR}/tga_fuzz.cpp ${VS_ASSETS_DIR}/tga_decoder.cpp
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/assets_tga)
vs_add_fuzzer(assets_jpeg
  SOURCES ${VS_ASSETS_FUZZ_DIR}/jpeg_fuzz.cpp ${VS_ASSETS_DIR}/jpeg_decoder.cpp
  LIBS vs::jpeg
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/assets_jpeg)
vs_add_fuzzer(assets_md2
  SOURCES ${VS_ASSETS_FUZZ_DIR}/md2_fuzz.cpp ${VS_ASSETS_DIR}/md2_parser.cpp ${CMAKE_SOURCE_DIR}/src/core/vec.cpp
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/assets_md2)
vs_add_fuzzer(assets_font_widths
  SOURCES ${VS_ASSETS_FUZZ_DIR}/font_widths_fuzz.cpp ${VS_ASSETS_DIR}/font_widths.cpp
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/assets_font_widths)
# The test runner starts fuzz targets from the top of the fuzz build tree.
set_target_properties(assets_tga assets_jpeg assets_md2 assets_font_widths
  PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
