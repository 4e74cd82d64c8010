# Cross build of the 64-bit Windows program, for systems that have dropped 32-bit support. Its
# tests also run under wine64 on Linux hosts whose kernel runs no 32-bit code.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KALMISENO_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)
