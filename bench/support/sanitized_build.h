#pragma once

#include <cstdio>

namespace bench {

// Figures are taken of the program as a learner runs it: a build whose code checks its own memory
// use and behaviour as it runs (the sanitized test build) measures something else, so no
// benchmark runs on one. True, with a word on the standard error, on such a build.
inline bool RefusedOnSanitizedBuild()
{
#ifdef YV_SANITIZED
    std::fputs("This build is sanitized: benchmarks run on a release build only (see docs/development.md).\n", stderr);
    return true;
#else
    return false;
#endif
}

}  // namespace bench
