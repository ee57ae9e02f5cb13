# What `cmake --install` puts where, and the Debian package CPack makes of it (scripts/package.sh).
# skelmint-build and the platform it builds with are installed by tools/build_project, the manual
# pages by docs.
install(TARGETS skelmint RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/skelmint.dat data/target.ico DESTINATION ${CMAKE_INSTALL_DATADIR}/skelmint)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The copyright file in Debian's machine-readable form, made from LICENSE: its copyright line,
# then the licence's text as a field's continuation lines (an empty line written as " .").
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
if(NOT license MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE holds no \"Copyright (c) YEAR HOLDER\" line followed by the text")
endif()
set(license_holder "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n" "\n " license_text " ${CMAKE_MATCH_2}")
string(REGEX REPLACE "\n \n" "\n .\n" license_text "${license_text}")
file(
  WRITE ${CMAKE_BINARY_DIR}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Skelmint

Files: *
Copyright: ${license_holder}
License: Expat
${license_text}
")
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian changelog, whose newest entry must be this version: the package is Skelmint's own
# (native), so it is installed as changelog.gz.
file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/debian-changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^skelmint \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "cmake/debian-changelog begins with \"${newest}\", not with an entry for "
                      "version ${PROJECT_VERSION}")
endif()
add_custom_command(
  OUTPUT changelog.gz
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/cmake/debian-changelog >changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/debian-changelog
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
add_custom_target(debian_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Everything installed that a build makes: scripts/package.sh builds this and no more.
add_custom_target(installed_files DEPENDS skelmint ${SKELMINT_KIT_TARGETS} manual_pages
                                          debian_changelog)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skelmint)
set(CPACK_PACKAGE_VENDOR "The Skelmint developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "generator of simple windowed application skeletons")
# Lines of at most 80 characters: each is a line of the package's description.
set(CPACK_PACKAGE_DESCRIPTION
    "Skelmint asks in a row of dialogs, drawn in the terminal, for a program name,\n"
    "a target directory, a description and the author's name, and writes the\n"
    "skeleton of a simple windowed application for a 16-bit windowing platform:\n"
    "source, header, module definition, resource script, make file and icon.\n"
    "\n"
    "skelmint-build builds such a project to run in the terminal, against the\n"
    "stand-in for the platform this package installs, or with --windows for the\n"
    "64-bit Windows API with the mingw-w64 cross toolchain, to run under Wine.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
# The package installs where the build was configured to, so the usage and the manual page name
# the folder the shipped files really are in.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The project, and no person; it has no mail host of its own, so the address is on a host that
# can never exist (.invalid is reserved for that).
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Skelmint developers <developers@skelmint.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link (libc, libstdc++, ncursesw, tinfo) are found by dpkg-shlibdeps;
# skelmint-build needs the compilers, the binutils and the terminal library's development files.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gcc, g++, cpp, binutils, libncurses-dev")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gcc-mingw-w64-x86-64, binutils-mingw-w64-x86-64, wine64")
include(CPack)

# A stripped install (`cmake --install --strip`, and CPack's) strips as Debian's own tools do: the
# programs' comment and note sections too, and the platform's archives down to their symbols.
install(
  CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    foreach(program ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:skelmint>
                    ${SKELMINT_KIT_DESTINATION}/$<TARGET_FILE_NAME:skelmint_rc>
                    ${SKELMINT_KIT_DESTINATION}/$<TARGET_FILE_NAME:skelmint_check_exports>)
      execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
                              \"\${root}/\${program}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    file(GLOB archives \"\${root}/${SKELMINT_KIT_DESTINATION}/*.a\")
    foreach(archive \${archives})
      execute_process(COMMAND ${CMAKE_STRIP} --strip-debug --remove-section=.comment
                              --remove-section=.note --enable-deterministic-archives
                              \"\${archive}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
")
