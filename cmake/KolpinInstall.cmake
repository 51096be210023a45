# Install layout and the Debian package.
#
# Debian's layout for a game: the command in games/, the pictures, logo and tracks
# (the same on every architecture) in share/games/kolpin/. The installed program
# finds that data folder from its own folder through the relative path below, so
# the tree works under any install prefix.
include(GNUInstallDirs)

set(KOLPIN_GAMES_BINDIR games)
set(KOLPIN_DATA_DIR ${CMAKE_INSTALL_DATADIR}/games/kolpin)
set(KOLPIN_APP_ID org.kolpin.Kolpin)

file(RELATIVE_PATH kolpin_data_from_program /prefix/${KOLPIN_GAMES_BINDIR} /prefix/${KOLPIN_DATA_DIR})
target_compile_definitions(kolpin_qt_platform PRIVATE KOLPIN_DATA_FROM_PROGRAM="${kolpin_data_from_program}")

install(TARGETS kolpin RUNTIME DESTINATION ${KOLPIN_GAMES_BINDIR})
# A stripped install (the package) also drops the sections Debian's own strip removes.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KOLPIN_GAMES_BINDIR}/kolpin\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/Images DESTINATION ${KOLPIN_DATA_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/sounds DESTINATION ${KOLPIN_DATA_DIR})
set(kolpin_track_files)
foreach(track IN LISTS KOLPIN_TRACK_NAMES)
  list(APPEND kolpin_track_files ${CMAKE_SOURCE_DIR}/assets/music/${track}.mid)
endforeach()
# The tracks' renderings, made by the build when it had the soundfont (audio/CMakeLists.txt).
install(FILES
  ${CMAKE_SOURCE_DIR}/assets/logo.png ${CMAKE_SOURCE_DIR}/assets/logo@2x.png
  ${kolpin_track_files} ${KOLPIN_RENDERINGS}
  DESTINATION ${KOLPIN_DATA_DIR})

foreach(size 16 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/kolpin-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME kolpin.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/kolpin.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${KOLPIN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The AppStream file with its releases, made from debian/changelog (cmake/KolpinRelease.cmake).
configure_file(${CMAKE_SOURCE_DIR}/packaging/${KOLPIN_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging-sources/${KOLPIN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging-sources/${KOLPIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The man page and the changelog go in compressed, without name or time stamp in the
# gzip header, so the same sources always give the same bytes.
find_program(KOLPIN_GZIP gzip REQUIRED)
set(kolpin_compressed_dir ${CMAKE_BINARY_DIR}/packaging)
# The man page names the version it documents; its keys and the rules' numbers come from the
# program's tables, through kolpin_man_page.
configure_file(${CMAKE_SOURCE_DIR}/packaging/kolpin.6.in
               ${CMAKE_BINARY_DIR}/packaging-sources/kolpin.6.in @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/packaging-sources/kolpin.6
  COMMAND kolpin_man_page ${CMAKE_BINARY_DIR}/packaging-sources/kolpin.6.in
          ${CMAKE_BINARY_DIR}/packaging-sources/kolpin.6
  DEPENDS kolpin_man_page ${CMAKE_BINARY_DIR}/packaging-sources/kolpin.6.in
  COMMENT "Writing the man page"
  VERBATIM)
set(kolpin_compressed)
# The changelog is the Debian one: this is the package's own (native) source.
foreach(source ${CMAKE_BINARY_DIR}/packaging-sources/kolpin.6 ${CMAKE_SOURCE_DIR}/debian/changelog)
  get_filename_component(file ${source} NAME)
  set(copy ${kolpin_compressed_dir}/${file})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${KOLPIN_GZIP} -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing ${file}"
    VERBATIM)
  list(APPEND kolpin_compressed ${copy}.gz)
endforeach()
add_custom_target(kolpin_compressed_docs ALL DEPENDS ${kolpin_compressed})
install(FILES ${kolpin_compressed_dir}/kolpin.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The copyright file carries the licence, so LICENSE itself is not installed.
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright ${kolpin_compressed_dir}/changelog.gz
              ${CMAKE_SOURCE_DIR}/CREDITS.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME kolpin)
set(CPACK_PACKAGE_VENDOR "The Kolpin developers")
set(CPACK_PACKAGE_CONTACT "The Kolpin developers <kolpin@kolpin.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-block puzzle game of three-tile pieces")
set(CPACK_PACKAGE_DESCRIPTION
    "A piece of three stacked tiles falls into a board ten cells wide and\n\
fifteen high; lines of three or more tiles of one kind, in rows, columns\n\
or diagonals, are removed in chained waves. Every hundred tiles raise the\n\
stage and bring a stage-clear piece. Four music tracks, five picture sets\n\
and a Hall of Fame.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# FluidSynth is opened at run time, so the package names it itself; and the General MIDI
# soundfont the music is played with, the small one first (the game prefers it: a track holds
# about 1 MiB of its samples against up to 30 MiB of the large one's).
set(kolpin_depends "timgm6mb-soundfont | fluid-soundfont-gm")
if(KOLPIN_FLUIDSYNTH_PACKAGE)
  set(kolpin_depends
      "${KOLPIN_FLUIDSYNTH_PACKAGE} (>= ${KOLPIN_FLUIDSYNTH_VERSION}), ${kolpin_depends}")
endif()
# The decoder of the tracks' renderings, opened at run time too (without it FluidSynth plays them).
if(KOLPIN_RENDERINGS AND KOLPIN_VORBISFILE_VERSION)
  set(kolpin_depends "libvorbisfile3 (>= ${KOLPIN_VORBISFILE_VERSION}), ${kolpin_depends}")
endif()
# SDL2 too is opened at run time, for the gamepads.
if(KOLPIN_SDL2_VERSION)
  set(kolpin_depends "libsdl2-2.0-0 (>= ${KOLPIN_SDL2_VERSION}), ${kolpin_depends}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${kolpin_depends}")
# Qt's Wayland plugin: without it, a Wayland session without X cannot show the window. Qt's own
# translations give its standard dialogs' buttons the game's language.
set(kolpin_recommends "pulseaudio | pipewire-pulse, qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${kolpin_recommends}")
# The same relations for the source package's build (debian/rules adds them to the package's
# substitution variables), so both packages name what this configure found.
file(WRITE ${CMAKE_BINARY_DIR}/packaging/kolpin.substvars
     "kolpin:Depends=${kolpin_depends}\nkolpin:Recommends=${kolpin_recommends}\n")
include(CPack)
