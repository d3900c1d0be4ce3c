#include "platform/work_ahead.h"

#include <sys/resource.h>
#include <unistd.h>

namespace platform {

void GiveWayToTheWindow()
{
    // On Linux a thread's nice value is its own, and a thread may always lower it. Work that runs
    // on the window's thread after all (no thread could be had for it) keeps that thread's.
    constexpr int kBelowTheWindow = 10;
    if (gettid() == getpid())
        return;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBelowTheWindow);
}

}  // namespace platform
