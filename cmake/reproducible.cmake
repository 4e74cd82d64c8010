# The same commit builds to the same bytes: no folder names, dates or times baked into a binary.
# The build folder may lie inside the sources, so its mapping comes last, where GCC looks first.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
    "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
if(WIN32)
    # The PE header's link time stamp.
    add_link_options(-Wl,--no-insert-timestamp)
endif()
# Folders that an install makes (into a package too) get the same permissions whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
