# Debian's own interpreter, which has the pefile module that scripts/setup installs; another
# python3 earlier on the PATH (a pyenv, say) need not have it. Found once, kept in the cache.
find_program(KALMISENO_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

# Finishes the Windows program: GUI subsystem, static runtime, and its resources (the icon
# MAINICON, the manifest and the version record) compiled by windres into the executable,
# and the PE checksum written after linking.
function(kalmiseno_finish_executable target)
    set(KALMISENO_ICON ${PROJECT_SOURCE_DIR}/resources/icon/kalmiseno.ico)
    # Windows refuses to start a program whose manifest names another processor than its image
    # ("side-by-side configuration is incorrect"), so each build fills in its own.
    if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
        set(KALMISENO_MANIFEST_ARCHITECTURE amd64)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^i[3-6]86$")
        set(KALMISENO_MANIFEST_ARCHITECTURE x86)
    else()
        message(FATAL_ERROR "No manifest architecture for processor ${CMAKE_SYSTEM_PROCESSOR}")
    endif()
    set(KALMISENO_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/kalmiseno.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/resources/windows/kalmiseno.manifest
        ${KALMISENO_MANIFEST} @ONLY)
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
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${KALMISENO_PYTHON} ${PROJECT_SOURCE_DIR}/cmake/set_pe_checksum.py
                $<TARGET_FILE:${target}>
        COMMENT "Writing the PE checksum"
        VERBATIM)
endfunction()
