#include "platform/inert_writes.h"

#include <map>
#include <utility>

namespace platform {

namespace {
// Keyed by the name's address: counting a write builds no string.
std::map<std::pair<const char*, int>, int>& Counts()
{
    static std::map<std::pair<const char*, int>, int> counts;
    return counts;
}
}  // namespace

void CountInertWrite(const InertSlot& slot)
{
    ++Counts()[{slot.array, slot.index}];
}

std::vector<InertWrite> InertWrites()
{
    // Two arrays of one name declared apart may give their names at two addresses.
    std::map<std::pair<QString, int>, int> merged;
    for (const auto& [key, count] : Counts())
        merged[{QString::fromUtf8(key.first), key.second}] += count;
    std::vector<InertWrite> writes;
    for (const auto& [key, count] : merged)
        writes.push_back({key.first, key.second, count});
    return writes;
}

void ClearInertWrites()
{
    Counts().clear();
}

}  // namespace platform
