#pragma once

// In a sanitized build, what a test binary asks of the sanitizers when the environment does not
// say: no leak search (Qt and the libraries keep what the process ends with), and a test ends at
// the first report of undefined behaviour, which fails it as a memory report does. Included once
// by each test binary's main.
#ifdef YV_SANITIZED
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}
#endif
