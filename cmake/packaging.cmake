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
# Every date in a package from the last commit, read when cpack runs: a new commit needs no new
# configure.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_dates.cmake)
set(CPACK_KALMISENO_SOURCE_DIR ${PROJECT_SOURCE_DIR})

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    # The 32-bit program runs on 32-bit and 64-bit Windows 7 and later; the 64-bit one is for
    # systems without 32-bit support.
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        set(CPACK_SYSTEM_NAME win64)
    else()
        set(CPACK_SYSTEM_NAME win32)
    endif()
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
    # The Qt libraries and everything else the binary links, as dpkg-shlibdeps finds them, after
    # the fonts. Those are Depends, not Recommends: the program runs without them, but in DejaVu
    # Sans for every face, and its audience would see neither the Bookman number nor the script
    # congratulation; apt skips Recommends where they are turned off, as on minimal systems.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35, fonts-liberation")
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # GNOME and KDE run Wayland by default; without Qt's Wayland platform the program still runs
    # there, through Xwayland.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
    configure_file(${PROJECT_SOURCE_DIR}/resources/metainfo/kalmiseno.metainfo.xml
        ${PROJECT_BINARY_DIR}/package/kalmiseno.metainfo.xml @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/package/kalmiseno.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

include(CPack)
