# The Debian packages, split as Debian splits games: void-sentry holds the programs and what
# desktops read, void-sentry-data the architecture-independent data (nearly all of the size),
# so every architecture shares one data package. The .tar.gz stays one tree of both.
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME void-sentry)
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "void-sentry-data (= ${PROJECT_VERSION})")
# The unpacker's progress window loads SDL2_ttf at run time and writes with DejaVu Sans; without
# them it reports its progress on the console, so they are recommended, not required.
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "fonts-dejavu-core, libsdl2-ttf-2.0-0")
string(JOIN "\n" CPACK_DEBIAN_GAME_DESCRIPTION
  "top-down space combat for one of four warring sides"
  "Void Sentry is a single-player 3D space-combat game seen from straight above"
  "the player's ship. Four sides each fly a fourteen-mission campaign of fleet"
  "battles, bosses, escorts and pursuits, with bonus weapons, ship upgrades, six"
  "save slots and a Survival mode with high scores."
  ""
  "This package holds the game and void-sentry-unpack, which turns Ogg Vorbis"
  "files into the WAV files the game plays.")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME void-sentry-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
string(JOIN "\n" CPACK_DEBIAN_DATA_DESCRIPTION
  "data files for the space-combat game Void Sentry"
  "Void Sentry is a single-player 3D space-combat game seen from straight above"
  "the player's ship."
  ""
  "This package holds the game's pictures, models, fonts, sounds, music and the"
  "empty saved-game slots that seed each player's save folder.")
