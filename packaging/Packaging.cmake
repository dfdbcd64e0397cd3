# Desktop integration and the Debian package.
include(GNUInstallDirs)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/zelmar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/zelmar.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zelmar/examples)

set(CPACK_PACKAGE_NAME zelmar)
set(CPACK_PACKAGE_VENDOR "ZELMAR developers")
set(CPACK_PACKAGE_CONTACT "ZELMAR developers <zelmar@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Laboratory bench for teaching microprogramming")
set(CPACK_PACKAGE_DESCRIPTION
    "ZELMAR emulates a small microprogrammed processor (a 4-bit ALU slice and a microprogram "
    "sequencer). Students type a sixteen-row microprogram, load it and step it while the window "
    "shows every register and flag. zelmar-run executes and grades program files headless.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zelmar)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not found through the linked libraries: the platform plugin that draws the
# window, and the font its layout is measured with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_GENERATOR DEB)
include(CPack)
