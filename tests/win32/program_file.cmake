# The Windows program's file, read without running it: its machine, subsystem, name, imports and
# size (check_program.sh). Included by this folder's tests, and by the test tree alone where the
# host cannot run this build's programs.
if(TARGET kalmiseno)
    add_test(NAME win32.program_file
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_program.sh $<TARGET_FILE:kalmiseno>
                ${CMAKE_OBJDUMP} ${CMAKE_SYSTEM_PROCESSOR})
endif()
