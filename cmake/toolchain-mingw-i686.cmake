# Cross build of the 32-bit Windows program, the one that runs on every Windows from 7 on, 32-bit
# or 64-bit.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(KALMISENO_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)
