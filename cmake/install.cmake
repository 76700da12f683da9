# Installing like any Linux program: the two programs into bin/, the generated data into
# share/void-sentry/ (found from bin/ by the game itself, so the tree is relocatable), and the
# desktop entry, icons, AppStream metadata, manual page and documents where desktops and package
# tools look for them. `cpack` in the build tree turns the installed tree into a .deb and a .tar.gz.
include(GNUInstallDirs)
# Installing and packaging take a finished build as it stands, instead of first building every
# test and benchmark.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The date of the release named by the project's version (AppStream and the manual page).
set(VS_RELEASE_DATE 2026-12-17)

set(VS_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
configure_file(${CMAKE_SOURCE_DIR}/dist/void-sentry.desktop.in ${VS_DIST_DIR}/${VS_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/void-sentry.metainfo.xml.in ${VS_DIST_DIR}/${VS_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/void-sentry.6.in ${VS_DIST_DIR}/void-sentry.6 @ONLY)

install(TARGETS void-sentry void-sentry-unpack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The game reads only Pics/, Sounds/ (its WAV files) and Save/; the Ogg files and their list are
# what the unpacker already turned into those WAV files during the build.
if(TARGET game_data)
  install(DIRECTORY ${VS_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/void-sentry
          PATTERN Oggdata.z EXCLUDE
          PATTERN *.ogg EXCLUDE)
endif()

# The desktop icons: the game's emblem at the hicolor sizes and as SVG, drawn by the generator.
if(TARGET contentgen)
  set(VS_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
  add_custom_command(OUTPUT ${VS_ICON_DIR}/icons.generated
    COMMAND $<TARGET_FILE:contentgen> --icons ${VS_ICON_DIR} ${VS_APP_ID}
    COMMAND ${CMAKE_COMMAND} -E touch ${VS_ICON_DIR}/icons.generated
    DEPENDS contentgen
    COMMENT "Drawing the desktop icons")
  add_custom_target(desktop_icons ALL DEPENDS ${VS_ICON_DIR}/icons.generated)
  install(DIRECTORY ${VS_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

install(FILES ${VS_DIST_DIR}/${VS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VS_DIST_DIR}/${VS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VS_DIST_DIR}/void-sentry.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/void-sentry)

# Packages: `cpack -G DEB` and `cpack -G TGZ` in the build tree.
set(CPACK_PACKAGE_NAME void-sentry)
set(CPACK_PACKAGE_VENDOR "Void Sentry developers")
set(CPACK_PACKAGE_CONTACT "Void Sentry developers <voidsentry@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://voidsentry.github.io/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "top-down space combat for one of four warring sides")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Void Sentry is a single-player 3D space-combat game seen from straight above the player's ship. "
    "Four sides each fly a fourteen-mission campaign of fleet battles, bosses, escorts and pursuits, "
    "with bonus weapons, ship upgrades, six save slots and a Survival mode with high scores.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The unpacker's progress window loads SDL2 and SDL2_ttf at run time (the library scan cannot see
# them) and writes with DejaVu Sans, opened by path.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-2.0-0, libsdl2-ttf-2.0-0")
include(CPack)
