#include "core/text/changed_span.h"

#include <algorithm>

namespace quorlin {

TextSpan changed_span(QStringView original, QStringView changed)
{
    const qsizetype shorter = std::min(original.size(), changed.size());
    qsizetype head = 0;
    while (head < shorter && original[head] == changed[head])
        ++head;
    if (head > 0 && head < changed.size() && changed[head].isLowSurrogate())
        --head;
    qsizetype tail = 0;
    while (
        tail < shorter - head && original[original.size() - 1 - tail] == changed[changed.size() - 1 - tail])
        ++tail;
    if (tail > 0 && changed[changed.size() - tail].isLowSurrogate())
        --tail;
    return {head, changed.size() - head - tail};
}

} // namespace quorlin
