# Install layout and the Debian package.
#
# The program's folder holds the executable with Images/, the logo and the four
# tracks beside it; bin/kolpin is a link to it, and the game finds its folder
# through the real executable, the link resolved.
include(GNUInstallDirs)

set(KOLPIN_PROGRAM_DIR lib/kolpin)
set(KOLPIN_APP_ID org.kolpin.Kolpin)

install(TARGETS kolpin RUNTIME DESTINATION ${KOLPIN_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/Images DESTINATION ${KOLPIN_PROGRAM_DIR})
install(FILES
  ${CMAKE_SOURCE_DIR}/assets/logo.png ${CMAKE_SOURCE_DIR}/assets/logo@2x.png
  ${CMAKE_SOURCE_DIR}/assets/music/BGM01.mid
  ${CMAKE_SOURCE_DIR}/assets/music/BGM02.mid
  ${CMAKE_SOURCE_DIR}/assets/music/BGM03.mid
  ${CMAKE_SOURCE_DIR}/assets/music/BGM04.mid
  DESTINATION ${KOLPIN_PROGRAM_DIR})

install(CODE "
  set(bin_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bin_dir}\")
  file(CREATE_LINK ../${KOLPIN_PROGRAM_DIR}/kolpin \"\${bin_dir}/kolpin\" SYMBOLIC)
")

foreach(size 16 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/kolpin-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME kolpin.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/kolpin.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${KOLPIN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${KOLPIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/kolpin.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/CREDITS.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME kolpin)
set(CPACK_PACKAGE_VENDOR "The Kolpin developers")
set(CPACK_PACKAGE_CONTACT "The Kolpin developers <kolpin@kolpin.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-block puzzle game of three-tile pieces")
set(CPACK_PACKAGE_DESCRIPTION
    "A piece of three stacked tiles falls into a board ten cells wide and fifteen high;\n\
lines of three or more tiles of one kind, in rows, columns or diagonals, are\n\
removed in chained waves. Every hundred tiles raise the stage and bring a\n\
stage-clear piece. Four music tracks, five picture sets and a Hall of Fame.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The General MIDI soundfont the music is played with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fluid-soundfont-gm | timgm6mb-soundfont")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")
include(CPack)
