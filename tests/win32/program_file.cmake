# The Windows program's file and the Wine that runs it, read without running either:
# - the program's machine, subsystem, name, DLLs and size (check_program.sh);
# - every function it imports being one that Windows 7, the oldest Windows the programs support,
#   has (check_imports.py);
# - every X library that the Wine of this build's architecture opens at run time being installed
#   and named by the setup (check_wine_x_libraries.sh), on every host, whether it runs 32-bit
#   programs or not.
# Included by this folder's tests, and by the test tree alone where the host cannot run this
# build's programs.
if(TARGET kalmiseno)
    add_test(NAME win32.program_file
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_program.sh $<TARGET_FILE:kalmiseno>
                ${CMAKE_OBJDUMP} ${CMAKE_SYSTEM_PROCESSOR})
    find_program(KALMISENO_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
    add_test(NAME win32.imports_on_windows7
        COMMAND ${KALMISENO_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/check_imports.py
                $<TARGET_FILE:kalmiseno> ${CMAKE_CURRENT_LIST_DIR}/imports_on_windows7.txt)
endif()
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    set(wine_architecture i386)
else()
    set(wine_architecture ${CMAKE_SYSTEM_PROCESSOR})
endif()
add_test(NAME win32.wine_x_libraries
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_wine_x_libraries.sh ${wine_architecture})
