#pragma once

#include <algorithm>
#include <vector>

namespace bench {

// The middle one of a run of measurements (the upper middle of an even count); 0 for none.
inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace bench
