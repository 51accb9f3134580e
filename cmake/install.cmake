# Where an installed モフっぴ puts its files, and the Debian package.

set(MOFUPPI_APP_ID io.github.mofuppi.Mofuppi)

install(TARGETS mofuppi mofuppi-save RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS mofuppi-sound LIBRARY DESTINATION ${MOFUPPI_SOUND_MODULE_DIR})
install(DIRECTORY assets/pictures assets/music assets/sounds assets/help assets/himitsu
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mofuppi
  PATTERN pictures.tsv EXCLUDE)
# The windows' own icon.
install(FILES assets/icons/mofuppi.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/mofuppi/icons)
foreach(size 16 32 48 64 128)
  install(FILES assets/icons/mofuppi-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/mofuppi/icons)
endforeach()

# Launcher, menu icon and software-centre entry, all under the application id.
install(FILES data/${MOFUPPI_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${MOFUPPI_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128)
  install(FILES assets/icons/mofuppi-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${MOFUPPI_APP_ID}.png)
endforeach()
install(FILES assets/icons/mofuppi.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${MOFUPPI_APP_ID}.svg)

# Manual pages and the change log, compressed as Debian keeps them.
set(MOFUPPI_GZIPPED
  docs/man/mofuppi.6 ${CMAKE_INSTALL_MANDIR}/man6
  docs/man/mofuppi-save.6 ${CMAKE_INSTALL_MANDIR}/man6
  data/changelog ${CMAKE_INSTALL_DOCDIR})
set(gzipped_files)
while(MOFUPPI_GZIPPED)
  list(POP_FRONT MOFUPPI_GZIPPED source destination)
  get_filename_component(name ${source} NAME)
  set(out ${CMAKE_BINARY_DIR}/gz/${name}.gz)
  add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/gz
    COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/${source} > ${out}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${source} VERBATIM)
  list(APPEND gzipped_files ${out})
  install(FILES ${out} DESTINATION ${destination})
endwhile()
add_custom_target(gzipped_docs ALL DEPENDS ${gzipped_files})
install(FILES README.md data/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mofuppi)
set(CPACK_PACKAGE_VENDOR "モフっぴ team")
set(CPACK_PACKAGE_CONTACT "モフっぴ team <mofuppi@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop pet who lives by the computer's clock")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A little boy with a rocket on his back lives in a small window by the
clock: he wakes up, plays, walks his dog, gets hungry, waters his flower,
talks with the user and goes to bed, and lives on while the program is
closed. Friends exchange their pets by hand-copied passwords.
The interface is in Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/mofuppi/mofuppi")
# Libraries come from dpkg-shlibdeps (libqt6svg6, with its plugins, among them); the font
# and the soundfont are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, timgm6mb-soundfont | fluid-soundfont-gm")
# おたのしみ opens its page in the user's browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# Without a desktop the program asks to be run under xvfb-run.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xvfb, xauth")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
