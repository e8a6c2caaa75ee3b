#pragma once

#include "core/text/utf8_bytes.h"

#include <QByteArray>
#include <QString>

namespace quorlin {

// A path as the system calls take it, the bytes QFile::encodeName gives
// (UTF-8, a lone surrogate as U+FFFD), kept on the stack unless the path is
// long: a step of a batch hands the system two paths, and making each a
// QByteArray cost more than the call's own work.
class NativePath {
public:
    explicit NativePath(QStringView path)
    {
        char* out = small_;
        if (3 * path.size() >= qsizetype(sizeof small_)) {
            large_.resize(3 * path.size() + 1);
            out = large_.data();
        }
        end_ = write_utf8(path, out);
        *end_ = '\0';
        data_ = out;
    }
    NativePath(const NativePath&) = delete;
    NativePath& operator=(const NativePath&) = delete;

    const char* c_str() const { return data_; }
    QByteArrayView bytes() const { return {data_, end_}; }

private:
    char small_[768];
    QByteArray large_;
    const char* data_;
    char* end_;
};

} // namespace quorlin
