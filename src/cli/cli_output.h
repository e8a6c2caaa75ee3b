#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <cstdio>
#include <cstring>

namespace quorlin::cli {

// Collects output and writes it in large blocks: one write per line would
// dominate the time for a hundred thousand paths.
class Output {
public:
    explicit Output(std::FILE* stream);
    // Inline: a listing adds a few short pieces per line.
    Output& operator<<(QByteArrayView bytes)
    {
        std::memcpy(room(bytes.size()), bytes.data(), std::size_t(bytes.size()));
        used_ += bytes.size();
        return *this;
    }
    // `text` in UTF-8, each text on its own (a lone surrogate as U+FFFD).
    Output& text(QStringView text);
    // `text`, `between`, `text` again: the text encoded once.
    Output& text_twice(QStringView text, QByteArrayView between);
    // A JSON string of `text`.
    Output& json_string(QStringView text);
    // Writes the rest; false when any write failed.
    bool finish();

private:
    // Room for `size` more bytes after what is held, writing that out first
    // when the block is full.
    char* room(qsizetype size)
    {
        if (used_ + size > buffer_.size())
            make_room(size);
        return block_ + used_;
    }
    void make_room(qsizetype size);
    void write_out();
    std::FILE* stream_;
    // Kept at its full length; the first `used_` bytes are the output.
    QByteArray buffer_;
    char* block_;
    qsizetype used_ = 0;
    QByteArray json_;
    bool failed_ = false;
};

// Finishes a command's output: EXIT_OK, or EXIT_FAILED after saying on the
// error output that the output could not be written.
int finish_output(Output& out);

} // namespace quorlin::cli
