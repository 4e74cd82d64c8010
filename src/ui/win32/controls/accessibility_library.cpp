/*
 * Finds the accessibility functions by name at run time and hands them out as a full set or not at
 * all. The first call to accessibilityLibrary runs load, and the outcome, good or bad, is kept for
 * the rest of the program.
 */
#include "ui/win32/controls/accessibility_library.h"

namespace ui::win32 {

namespace {
template <class Function> Function lookUp(HMODULE library, const char* name) {
    // A library that failed to load thus yields null functions, and load needs no check of its
    // own.
    if (library == nullptr)
        return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

AccessibilityLibrary load() {
    using CoInitializeExFunction = HRESULT(WINAPI*)(void*, DWORD);
    // This runs once, on the thread that makes the first call; a later call from another thread
    // does not join that one to an apartment.
    if (auto coInitializeEx =
            lookUp<CoInitializeExFunction>(LoadLibraryW(L"ole32.dll"), "CoInitializeEx"))
        coInitializeEx(nullptr, COINIT_APARTMENTTHREADED); // a thread already in one stays there
    // The library handles are never released, because the function pointers hold only while their
    // libraries stay loaded.
    const HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
    AccessibilityLibrary library;
    library.lresultFromObject =
        lookUp<decltype(library.lresultFromObject)>(oleacc, "LresultFromObject");
    library.createStdAccessibleObject =
        lookUp<decltype(library.createStdAccessibleObject)>(oleacc, "CreateStdAccessibleObject");
    library.sysAllocString =
        lookUp<decltype(library.sysAllocString)>(LoadLibraryW(L"oleaut32.dll"), "SysAllocString");
    return library;
}
} // namespace

const AccessibilityLibrary* accessibilityLibrary() {
    static const AccessibilityLibrary library = load();
    // One missing function withholds the whole set, so a caller needs to test only the returned
    // pointer.
    const bool complete = library.lresultFromObject != nullptr &&
                          library.createStdAccessibleObject != nullptr &&
                          library.sysAllocString != nullptr;
    return complete ? &library : nullptr;
}

} // namespace ui::win32
