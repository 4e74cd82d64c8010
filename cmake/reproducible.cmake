# The same commit builds to the same bytes: no folder names, dates or times baked into a binary.
# The build folder may lie inside the sources, so its mapping comes last, where GCC looks first.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
    "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
if(WIN32)
    # The PE header's link time stamp.
    add_link_options(-Wl,--no-insert-timestamp)
endif()
