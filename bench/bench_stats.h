#pragma once

// The statistics every benchmark reports; Qt Core only.

#include <QList>

#include <algorithm>

namespace bench {

// The middle value of repeated measurements.
inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace bench
