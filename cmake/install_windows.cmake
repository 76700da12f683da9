# The Windows release: one folder that a player unpacks anywhere and runs, holding the two
# programs, the data beside them (found there by the game), and the licence of every library
# linked in. `cpack` in the cross build tree turns it into void-sentry-<version>-windows-x64.zip.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# Each program carries the emblem as its icon and the release's version information.
function(vs_windows_resources target description)
  set(VS_RC_NAME ${target})
  set(VS_RC_DESCRIPTION ${description})
  set(rc ${CMAKE_BINARY_DIR}/dist/${target}.rc)
  configure_file(${CMAKE_SOURCE_DIR}/dist/windows/void-sentry.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
vs_windows_resources(void-sentry "Void Sentry")
vs_windows_resources(void-sentry-unpack "Void Sentry Ogg to WAV unpacker")

# The zip keeps the data beside the programs, where the game looks first.
target_compile_definitions(vs_app PUBLIC VS_DATA_FROM_PROGRAM=".")
install(TARGETS void-sentry void-sentry-unpack RUNTIME DESTINATION .)
# The game reads only Pics/, Sounds/ (its WAV files) and Save/; the Ogg files and their list are
# what the unpacker already turned into those WAV files when the data was made.
install(DIRECTORY ${VS_HOST_DATA_DIR}/ DESTINATION .
        PATTERN Oggdata.z EXCLUDE
        PATTERN *.ogg EXCLUDE
        PATTERN *.generated EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION . RENAME README.txt)
# The test framework is linked into the tests only.
install(DIRECTORY ${VS_WINDOWS_PREFIX}/licences/ DESTINATION licences PATTERN googletest EXCLUDE)
# The C and C++ runtimes and the thread library that MinGW-w64 links into every program.
foreach(runtime gcc-mingw-w64-base mingw-w64-common)
  install(FILES /usr/share/doc/${runtime}/copyright DESTINATION licences/${runtime})
endforeach()

set(CPACK_PACKAGE_NAME void-sentry)
set(CPACK_PACKAGE_VENDOR "Void Sentry developers")
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME void-sentry-${PROJECT_VERSION}-windows-x64)
set(CPACK_STRIP_FILES ON)
include(CPack)
