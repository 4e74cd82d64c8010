# Hardening of every binary the project builds: position independence, stack protection,
# fortified library calls and a read-only relocation table on Linux; ASLR and DEP on Windows.
option(KALMISENO_HARDEN "Build with the hardening flags" ON)
if(NOT KALMISENO_HARDEN)
    return()
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()

if(WIN32)
    # mingw-w64's binutils turn these on by default; saying so keeps it true if that changes.
    add_link_options(-Wl,--dynamicbase -Wl,--nxcompat)
else()
    add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection=full)
    # Fortified calls need the optimiser; the sanitizer build turns hardening off.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    add_link_options(-Wl,-z,relro -Wl,-z,now -Wl,-z,noexecstack)
endif()
