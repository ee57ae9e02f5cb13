# What `cmake --install` puts where, and the Debian package CPack makes of it (scripts/package.sh).
install(TARGETS skelmint RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/skelmint.dat data/target.ico DESTINATION ${CMAKE_INSTALL_DATADIR}/skelmint)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skelmint)
set(CPACK_PACKAGE_VENDOR "The Skelmint contributors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "generator of simple windowed application skeletons")
set(CPACK_PACKAGE_DESCRIPTION
    "Skelmint asks in a row of dialogs, drawn in the terminal, for a program name, a target "
    "directory, a description and the author's name, and writes the skeleton of a simple "
    "windowed application for a 16-bit windowing platform: source, header, module definition, "
    "resource script, make file and icon.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
# The package installs where the build was configured to, so the usage and the manual page name
# the folder the shipped files really are in.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Skelmint contributors <skelmint@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The libraries the program links (libc, libstdc++, ncursesw, tinfo), found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
