# The libraries of the Windows cross build: static, from the prefix that scripts/build-windows.sh
# fills from Debian's source packages. Each is exposed under the same vs::<name> as on Linux.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(Ogg REQUIRED CONFIG)
find_package(Vorbis REQUIRED CONFIG)
find_package(JPEG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
# Header-only libraries, copied from Debian's packages into the prefix.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${VS_WINDOWS_PREFIX}/include/header-only)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_link_libraries(CLI11::CLI11 INTERFACE nlohmann_json::nlohmann_json)

add_library(vs::sdl2 INTERFACE IMPORTED)
target_link_libraries(vs::sdl2 INTERFACE SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)
add_library(vs::gl INTERFACE IMPORTED)
target_link_libraries(vs::gl INTERFACE opengl32 glu32)
add_library(vs::jpeg INTERFACE IMPORTED)
target_link_libraries(vs::jpeg INTERFACE JPEG::JPEG)
add_library(vs::png INTERFACE IMPORTED)
target_link_libraries(vs::png INTERFACE PNG::PNG)
add_library(vs::vorbisfile INTERFACE IMPORTED)
target_link_libraries(vs::vorbisfile INTERFACE Vorbis::vorbisfile)
# The unpacker loads SDL and SDL_ttf at run time when a window is wanted: headers only.
add_library(vs::sdl2_headers INTERFACE IMPORTED)
target_include_directories(vs::sdl2_headers INTERFACE $<TARGET_PROPERTY:SDL2::SDL2-static,INTERFACE_INCLUDE_DIRECTORIES>
                                                      ${VS_WINDOWS_PREFIX}/include/header-only)

if(VS_TESTS)
  find_package(GTest REQUIRED CONFIG)
endif()
