# Hardening of every binary the project builds: position independence, stack protection,
# fortified library calls and a read-only relocation table on Linux; ASLR, DEP and the loader's
# other flags on Windows.
option(KALMISENO_HARDEN "Build with the hardening flags" ON)
if(NOT KALMISENO_HARDEN)
    return()
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()

if(WIN32)
    # mingw-w64's binutils turn ASLR and DEP on by default; saying so keeps it true if that
    # changes. The program stores nothing per user, so it may say it is Terminal Server aware.
    add_link_options(-Wl,--dynamicbase -Wl,--nxcompat -Wl,--tsaware)
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        add_link_options(-Wl,--high-entropy-va)
    else()
        # The 32-bit images have no structured exception handlers (C++ exceptions there unwind
        # by DWARF tables), so no handler may be called in them.
        add_link_options(-Wl,--no-seh)
    endif()
else()
    add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection=full)
    # Fortified calls need the optimiser; the sanitizer build turns hardening off.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    add_link_options(-Wl,-z,relro -Wl,-z,now -Wl,-z,noexecstack)
endif()
