# Desktop integration, the manual pages and the Debian package.
include(GNUInstallDirs)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/zelmar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/zelmar.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zelmar/examples)
# The course for the students' machines: the reference solutions stay with
# the teachers, in the source tree, and so do the grading tests, which
# compare a program with its solution.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/course/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zelmar/course
        PATTERN solution.zmt EXCLUDE PATTERN grading.tests.toml EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/docs/teaching.md ${PROJECT_SOURCE_DIR}/docs/links.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(packaging_out ${PROJECT_BINARY_DIR}/packaging)

# The browser page, a folder of static files a teacher copies to any web
# server; scripts/build-web makes it with emscripten and npm.
option(ZELMAR_PACKAGE_WEB "Build the browser page and ship it under share/zelmar/web" OFF)
if(ZELMAR_PACKAGE_WEB)
  set(web_site ${PROJECT_BINARY_DIR}/web-site)
  add_custom_target(web_page ALL
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-web ${web_site}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "The browser page"
    VERBATIM)
  install(DIRECTORY ${web_site}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zelmar/web)
endif()

# Manual pages: help2man makes each from the program's own --help and
# --version, so that every option the program takes is in its page, and adds
# the sections of packaging/man/PROGRAM.h2m (output, file formats, examples).
option(ZELMAR_BUILD_MANUALS "Make the manual pages zelmar(1) and zelmar-run(1) (needs help2man)" OFF)
if(ZELMAR_BUILD_MANUALS)
  find_program(HELP2MAN help2man REQUIRED)
  set(manual_pages)
  foreach(program IN ITEMS zelmar zelmar-run)
    if(NOT TARGET ${program})
      continue()
    endif()
    set(include_file ${CMAKE_CURRENT_LIST_DIR}/man/${program}.h2m)
    add_custom_command(OUTPUT ${packaging_out}/${program}.1.gz
      COMMAND ${CMAKE_COMMAND} -DHELP2MAN=${HELP2MAN} -DPROGRAM=$<TARGET_FILE:${program}>
              -DINCLUDE=${include_file} -DPAGE=${packaging_out}/${program}.1
              -P ${CMAKE_CURRENT_LIST_DIR}/man/make-page.cmake
      DEPENDS ${program} ${include_file} ${CMAKE_CURRENT_LIST_DIR}/man/make-page.cmake
      COMMENT "Manual page ${program}(1)"
      VERBATIM)
    list(APPEND manual_pages ${packaging_out}/${program}.1.gz)
  endforeach()
  add_custom_target(manual_pages ALL DEPENDS ${manual_pages})
  install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# What Debian asks of every package: the copyright and licence in the
# machine-readable form, the changelog compressed as dpkg does, and the
# reasons for the checks the package is let off.
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in ${packaging_out}/copyright @ONLY)
set(changelog ${CMAKE_CURRENT_LIST_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
execute_process(COMMAND gzip -9n -c ${changelog} OUTPUT_FILE ${packaging_out}/changelog.gz
  COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${packaging_out}/copyright ${packaging_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zelmar)

set(CPACK_PACKAGE_NAME zelmar)
set(CPACK_PACKAGE_VENDOR "ZELMAR developers")
# No public address yet: debian/lintian-overrides says so.
set(CPACK_PACKAGE_CONTACT "ZELMAR developers <zelmar@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [[
ZELMAR emulates a small microprogrammed processor: a 4-bit ALU slice and a
microprogram sequencer. Students type a sixteen-row microprogram, load it and
step it while the window shows every register and flag.
zelmar-run executes and grades program files without the window.]])
set(CPACK_PACKAGE_INSTALL_DIRECTORY zelmar)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not found through the linked libraries: the platform plugin that draws the
# window, the font its layout is measured with, and Qt's Russian texts for
# its own buttons and dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, qt6-translations-l10n")
# The programs go without their symbols; no debug package is made.
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
