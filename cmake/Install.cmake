include(GNUInstallDirs)

# The game looks for its assets in ../share/lettertrail, so an installation can be moved as a whole.
install(TARGETS lettertrail lettertrail-server)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/lettertrail
  PATTERN CMakeFiles EXCLUDE PATTERN "*.cmake" EXCLUDE)
install(FILES assets/lettertrail.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/Icons/app.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME lettertrail.svg)
install(FILES NOTICE docs/server.md docs/protocol.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lettertrail)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lettertrail)
set(CPACK_PACKAGE_CONTACT "The Lettertrail team")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Add a letter to the board and trace a word through it, in Russian or English:\nagainst a robot, among friends or online. The game server is included.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-manrope, fonts-noto-color-emoji, fonts-material-design-icons-iconfont")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1, libgl1-mesa-dri, ca-certificates, xdg-utils")
include(CPack)
