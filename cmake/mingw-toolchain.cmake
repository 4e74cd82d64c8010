# The part of the mingw-w64 cross build that both Windows programs share; the toolchain file of
# each sets KALMISENO_MINGW_TRIPLET and CMAKE_SYSTEM_PROCESSOR first, then includes this file.
# The posix thread model is taken because std::mutex and std::thread, which GoogleTest needs, are
# missing from the win32 model. Tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${KALMISENO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KALMISENO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KALMISENO_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KALMISENO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained executable per program and test: no mingw runtime DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
