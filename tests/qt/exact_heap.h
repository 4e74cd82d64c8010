// Heap figures that count only the blocks in use.
#pragma once

namespace qttest {

// glibc keeps freed blocks in a cache per thread and its figures count them as in use, which the
// soak would read as growth. The cache can only be switched off at start-up (a tunable in the
// environment), so without it the program starts itself again with it; should that fail, it
// runs on and the soak says why it has no figures.
void restartWithExactHeapFigures(char** argv);

} // namespace qttest
