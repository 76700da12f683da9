# What a Linux desktop and its package tools read, beside the game: the desktop entry, the icons,
# the AppStream metadata, the compressed manual pages, and each package's documents (README,
# licences in Debian's machine-readable copyright format, changelog). All of them go under the
# data root (/usr/share), which Debian's games layout leaves where desktops look.
set(VS_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
configure_file(${CMAKE_SOURCE_DIR}/dist/void-sentry.desktop.in ${VS_DIST_DIR}/${VS_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/void-sentry.metainfo.xml.in ${VS_DIST_DIR}/${VS_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/copyright ${VS_DIST_DIR}/copyright COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/changelog ${VS_DIST_DIR}/changelog COPYONLY)

# The paths the manual pages name are the configured ones.
set(VS_INSTALLED_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/void-sentry/data)
string(REPLACE "-" "\\-" VS_MAN_DATA_DIR "${VS_INSTALLED_DATA_DIR}")
string(REPLACE "-" "\\-" VS_MAN_DATA_FROM_PROGRAM "${VS_DATA_FROM_PROGRAM}")
set(VS_MAN_PAGES void-sentry.6 void-sentry-unpack.6)

# Manual pages and the changelog are shipped compressed the way Debian does: the most compression
# and no name or time stamp inside, so two builds give the same bytes.
set(compressed "")
foreach(name ${VS_MAN_PAGES} changelog)
  if(name IN_LIST VS_MAN_PAGES)
    configure_file(${CMAKE_SOURCE_DIR}/dist/${name}.in ${VS_DIST_DIR}/${name} @ONLY)
  endif()
  add_custom_command(OUTPUT ${VS_DIST_DIR}/${name}.gz
    COMMAND gzip -9nkf ${VS_DIST_DIR}/${name}
    DEPENDS ${VS_DIST_DIR}/${name}
    COMMENT "Compressing ${name}")
  list(APPEND compressed ${VS_DIST_DIR}/${name}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})

# The desktop icons: the game's emblem at the hicolor sizes and as SVG, drawn by the generator.
if(TARGET contentgen)
  set(VS_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
  add_custom_command(OUTPUT ${VS_ICON_DIR}/icons.generated
    COMMAND $<TARGET_FILE:contentgen> --icons ${VS_ICON_DIR} ${VS_APP_ID}
    COMMAND ${CMAKE_COMMAND} -E touch ${VS_ICON_DIR}/icons.generated
    DEPENDS contentgen
    COMMENT "Drawing the desktop icons")
  add_custom_target(desktop_icons ALL DEPENDS ${VS_ICON_DIR}/icons.generated)
  install(DIRECTORY ${VS_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons COMPONENT game)
endif()

install(FILES ${VS_DIST_DIR}/${VS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications COMPONENT game)
install(FILES ${VS_DIST_DIR}/${VS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo COMPONENT game)
install(FILES ${VS_DIST_DIR}/void-sentry.6.gz ${VS_DIST_DIR}/void-sentry-unpack.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)

# Each package keeps its documents in a folder of its own name.
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${VS_DIST_DIR}/copyright ${VS_DIST_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/void-sentry COMPONENT game)
install(FILES ${VS_DIST_DIR}/copyright ${VS_DIST_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/void-sentry-data COMPONENT data)
# lintian's notes that are wrong about these packages, each with its reason inside.
install(FILES ${CMAKE_SOURCE_DIR}/dist/void-sentry-data.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME void-sentry-data COMPONENT data)
