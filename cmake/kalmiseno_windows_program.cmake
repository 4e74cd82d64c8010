# Finishes the Windows program: GUI subsystem, static runtime, and its resources (the icon
# MAINICON, the manifest and the version record) compiled by windres into the executable.
function(kalmiseno_finish_executable target)
    set(KALMISENO_ICON ${PROJECT_SOURCE_DIR}/resources/icon/kalmiseno.ico)
    set(KALMISENO_MANIFEST ${PROJECT_SOURCE_DIR}/resources/windows/kalmiseno.manifest)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/kalmiseno.rc)
    set(object ${CMAKE_CURRENT_BINARY_DIR}/kalmiseno_resources.o)
    configure_file(${PROJECT_SOURCE_DIR}/resources/windows/kalmiseno.rc ${script} @ONLY)
    add_custom_command(OUTPUT ${object}
        COMMAND ${CMAKE_RC_COMPILER} --input-format=rc --output-format=coff
                --input=${script} --output=${object}
        DEPENDS ${script} ${KALMISENO_ICON} ${KALMISENO_MANIFEST}
        COMMENT "Compiling the Windows resources"
        VERBATIM)
    set_source_files_properties(${object} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
    target_sources(${target} PRIVATE ${object})
    # -s: no symbol tables in the shipped program.
    target_link_options(${target} PRIVATE -mwindows -static -static-libgcc -static-libstdc++ -s)
endfunction()
