include(GNUInstallDirs)

# Two packages: the game, and the server, which is no game and which a host may install alone. The components
# marked system hold what only a package installs: files under /etc and /lib.
set(debian ${PROJECT_SOURCE_DIR}/cmake/debian)
set(made ${PROJECT_BINARY_DIR}/package)
set(gamedoc ${CMAKE_INSTALL_DATADIR}/doc/lettertrail)
set(serverdoc ${CMAKE_INSTALL_DATADIR}/doc/lettertrail-server)
set(assetFolder share/games/lettertrail)

# A game's program goes into games and its own files into share/games, as Debian places them: apart from the
# player's data, which with the prefix ~/.local lies in ~/.local/share/lettertrail, so that deleting that to start
# afresh leaves the installation whole. The game and the server look for the assets in ../share/games/lettertrail,
# and the game for the server in ../bin, so an installation can be moved as a whole.
install(TARGETS lettertrail DESTINATION games COMPONENT game)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${assetFolder} COMPONENT game
  PATTERN CMakeFiles EXCLUDE PATTERN "*.cmake" EXCLUDE
  # The pages read the font from the system's font package, which the game depends on too.
  PATTERN Fonts EXCLUDE)
# The menu entry names the game by its full path, as it is found at install time: a user's ~/.local/games is on no
# PATH.
install(CODE "
  set(lettertrail_program \"\${CMAKE_INSTALL_PREFIX}/games/lettertrail\")
  string(FIND \"\${lettertrail_program}\" \" \" lettertrail_space)
  if(NOT lettertrail_space EQUAL -1)
    set(lettertrail_program \"\\\"\${lettertrail_program}\\\"\")
  endif()
  file(READ \"${PROJECT_SOURCE_DIR}/assets/lettertrail.desktop\" lettertrail_entry)
  string(REPLACE \"Exec=lettertrail\" \"Exec=\${lettertrail_program}\" lettertrail_entry \"\${lettertrail_entry}\")
  file(WRITE \"${made}/lettertrail.desktop\" \"\${lettertrail_entry}\")" COMPONENT game)
install(FILES ${made}/lettertrail.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES assets/Icons/app.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME lettertrail.svg COMPONENT game)
install(FILES ${debian}/lettertrail/installation.json DESTINATION /etc/lettertrail
  COMPONENT game_system EXCLUDE_FROM_ALL)

install(TARGETS lettertrail-server DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT server)
install(FILES docs/server.md docs/protocol.md DESTINATION ${serverdoc} COMPONENT server)
install(FILES ${debian}/lettertrail-server/lettertrail-server.service DESTINATION /lib/systemd/system
  COMPONENT server_system EXCLUDE_FROM_ALL)

# The copyright files in Debian's format: ours, and the game's also of the dictionaries' sources.
file(READ ${debian}/copyright-ours ours)
file(READ ${debian}/copyright-words words)
file(READ LICENSE licence)
string(REGEX REPLACE "^[^\n]*\n\n" "" licence "${licence}")
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" licence "${licence}")
set(expat "\nLicense: Expat\n ${licence}")
file(WRITE ${made}/lettertrail/copyright "${ours}${words}${expat}")
file(WRITE ${made}/lettertrail-server/copyright "${ours}${expat}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${debian}/copyright-ours ${debian}/copyright-words LICENSE)
install(FILES ${made}/lettertrail/copyright ${made}/changelog.gz DESTINATION ${gamedoc} COMPONENT game)
install(FILES ${made}/lettertrail-server/copyright ${made}/changelog.gz DESTINATION ${serverdoc} COMPONENT server)

# Without a timestamp, so that the same sources give the same package.
add_custom_command(OUTPUT ${made}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${debian}/changelog ${made}/changelog
  COMMAND gzip -9nf ${made}/changelog
  DEPENDS ${debian}/changelog
  VERBATIM)
set(documents ${made}/changelog.gz)

# The manual pages are the programs' own --help, so that the two never disagree, and the files that each uses, from
# cmake/debian/PROGRAM.h2m. The defaults that --help shows are the ones of a user whose home is ~.
find_program(HELP2MAN help2man)
function(lettertrail_manual program section summary component)
  set(page ${made}/${program}.${section})
  add_custom_command(OUTPUT ${page}.gz
    COMMAND env -u XDG_DATA_HOME HOME=~ PATH=$<TARGET_FILE_DIR:${program}>:/usr/bin:/bin
            ${HELP2MAN} --no-info --section=${section} --name=${summary} --version-string=${PROJECT_VERSION}
            --include=${debian}/${program}.h2m --output=${page} ${program}
    COMMAND gzip -9nf ${page}
    DEPENDS ${program} ${debian}/${program}.h2m
    COMMENT "Writing the manual page of ${program}"
    VERBATIM)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${component})
  set(documents ${documents} ${page}.gz PARENT_SCOPE)
endfunction()
if(HELP2MAN)
  lettertrail_manual(lettertrail 6 "a word game of letters traced through a board" game)
  lettertrail_manual(lettertrail-server 1 "the game server of Lettertrail" server)
endif()
add_custom_target(documents ALL DEPENDS ${documents})

set(LETTERTRAIL_MAINTAINER "The Lettertrail developers <lettertrail@example.org>"
  CACHE STRING "Who answers for the packages, with a mail address")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_COMPONENTS_ALL game game_system server server_system)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LETTERTRAIL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Each package's description begins with its own summary. CPack puts none before it when the shared summary is
# CPack's own default.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_NAME} built using CMake")

set(CPACK_DEBIAN_GAME_PACKAGE_NAME lettertrail)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_DESCRIPTION "word game of letters traced through a board
Each turn, a player adds one letter to the board and traces a word through
it, in Russian or English: against a robot, among friends passing one
computer around, or online. The mouse is the finger.")
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-manrope, fonts-noto-color-emoji, fonts-material-design-icons-iconfont")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS
  "lettertrail-server (= ${PROJECT_VERSION}), libgl1, libgl1-mesa-dri, ca-certificates, xdg-utils")
set(CPACK_DEBIAN_GAME_PACKAGE_CONTROL_EXTRA ${debian}/lettertrail/conffiles)

set(CPACK_DEBIAN_SERVER_PACKAGE_NAME lettertrail-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVER_DESCRIPTION "game server of the word game Lettertrail
It keeps the accounts, open tables, games, chat and scores of Lettertrail's
online play, and serves its web pages. The game starts it by itself for
play on one computer; its systemd service, off until enabled, runs it for
a network as a user of its own.")
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "adduser, fonts-manrope")
# The backups and the reports that docs/server.md shows are commands of the sqlite3 program.
set(CPACK_DEBIAN_SERVER_PACKAGE_SUGGESTS sqlite3)
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA ${debian}/lettertrail-server/postinst
  ${debian}/lettertrail-server/prerm ${debian}/lettertrail-server/postrm)

include(CPack)
cpack_add_component_group(game)
cpack_add_component_group(server)
cpack_add_component(game GROUP game)
cpack_add_component(game_system GROUP game)
cpack_add_component(server GROUP server)
cpack_add_component(server_system GROUP server)
