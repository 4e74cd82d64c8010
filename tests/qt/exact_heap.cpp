/*
 * Restarts the running program once with glibc's per-thread cache turned off through its
 * environment.
 */
#include "exact_heap.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace qttest {

void restartWithExactHeapFigures(char** argv) {
    constexpr std::string_view noCache = "glibc.malloc.tcache_count=0";
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    // The restarted program finds the setting here and returns, which prevents an endless restart.
    if (tunables != nullptr && std::string_view(tunables).find(noCache) != std::string_view::npos)
        return;
    const std::string value = tunables == nullptr
                                  ? std::string(noCache)
                                  : std::string(tunables) + ":" + std::string(noCache);
    setenv("GLIBC_TUNABLES", value.c_str(), 1);
    // On success execv does not return.
    execv("/proc/self/exe", argv);
}

} // namespace qttest
