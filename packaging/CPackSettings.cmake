# The Debian package: `cpack -G DEB` in the build folder (or the target `package`).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${DISASSEMBLER_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${DISASSEMBLER_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "${DISASSEMBLER_PUBLISHER} <${DISASSEMBLER_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lister for KD358 compiler output files")
set(CPACK_PACKAGE_DESCRIPTION
    "Lists the user-software memory image of the KD358 display and operating\n\
device from its compiler output file (.x19): hex dumps, decoded bus tables,\n\
parameter blocks and the stored texts, from the fixed addresses of the\n\
device's memory map.\n\
.\n\
The package holds the Qt window Disassembler, which lists and prints one\n\
area at a time, and the command-line lister x19list, which writes exactly\n\
the lines the window shows.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
