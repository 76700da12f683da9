# Installing like any Linux program: the two programs into the bin directory, the generated data
# into <datadir>/void-sentry/data/ (found from the program by the game itself, so the tree is
# relocatable), and the desktop entry, icons, AppStream metadata, manual pages and documents where
# desktops and package tools look for them. `cpack` in the build tree turns the installed tree
# into two .deb packages (the programs, and their architecture-independent data) and a .tar.gz.
#
# Debian's games layout: -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games puts the
# programs into /usr/games and the data under /usr/share/games; the files desktops read stay
# under the data root (/usr/share/applications, ...), which the games layout does not move.
include(GNUInstallDirs)
# Installing and packaging take a finished build as it stands, instead of first building every
# test and benchmark.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
# Installed folders are rwxr-xr-x whatever the umask of the one who builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The date of the release named by the project's version (AppStream and the manual pages).
set(VS_RELEASE_DATE 2026-12-17)

# The data folder ends in data/, a name the player's own folder never has: saves live in
# $XDG_DATA_HOME/void-sentry/Save/, so installing with the prefix ~/.local into
# share/void-sentry/ itself would make the shipped Save/ the player's save folder, and every
# reinstall would overwrite the player's games with the empty shipped slots.
set(VS_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/void-sentry/data)
# The game looks for its data by this path from its own program's folder.
file(RELATIVE_PATH VS_DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/void-sentry/data)
target_compile_definitions(vs_app PUBLIC VS_DATA_FROM_PROGRAM="${VS_DATA_FROM_PROGRAM}")

install(TARGETS void-sentry void-sentry-unpack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)

# The game reads only Pics/, Sounds/ (its WAV files) and Save/; the Ogg files and their list are
# what the unpacker already turned into those WAV files during the build.
if(TARGET game_data)
  install(DIRECTORY ${VS_DATA_DIR}/ DESTINATION ${VS_DATA_INSTALL_DIR} COMPONENT data
          PATTERN Oggdata.z EXCLUDE
          PATTERN *.ogg EXCLUDE)
endif()

# Packages: `cpack -G DEB` and `cpack -G TGZ` in the build tree.
set(CPACK_PACKAGE_NAME void-sentry)
set(CPACK_PACKAGE_VENDOR "Void Sentry developers")
set(CPACK_PACKAGE_CONTACT "Void Sentry developers <voidsentry@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://voidsentry.github.io/)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
if(NOT WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/install_desktop.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/package_deb.cmake)
endif()
include(CPack)
