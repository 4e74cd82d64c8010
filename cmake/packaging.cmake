# Packages: a .deb on Linux, a .zip with the one executable and a short readme on Windows.
# The version comes from the project() call, the one place it is written.
if(NOT TARGET kalmiseno)
    return()
endif()
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME kalmiseno)
set(CPACK_PACKAGE_VENDOR "Kalmiseno")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/")

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME win32)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    install(TARGETS kalmiseno RUNTIME DESTINATION .)
    foreach(language IN ITEMS sk en)
        configure_file(${PROJECT_SOURCE_DIR}/resources/package/readme-${language}.txt
            ${PROJECT_BINARY_DIR}/package/readme-${language}.txt @ONLY NEWLINE_STYLE CRLF)
        install(FILES ${PROJECT_BINARY_DIR}/package/readme-${language}.txt DESTINATION .)
    endforeach()
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION education)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kalmiseno developers")
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
        "A satire for lectures and lessons: the operator types three winners in advance;\n on the audience page a big number races, and each press of Stop reveals the\n next winner typed in beforehand, whatever number is showing. Slovak texts.")
    # The Qt libraries and everything else the binary links, as dpkg-shlibdeps finds them.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    configure_file(${PROJECT_SOURCE_DIR}/resources/metainfo/kalmiseno.metainfo.xml
        ${PROJECT_BINARY_DIR}/package/kalmiseno.metainfo.xml @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/package/kalmiseno.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

include(CPack)
