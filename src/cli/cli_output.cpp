#include "cli/cli_output.h"

#include "cli/cli_options.h"

#include "core/records/json_writer.h"
#include "core/text/utf8_bytes.h"

#include <cstring>

namespace quorlin::cli {

namespace {
// Reused from block to block: each page of a larger block is one more fault
// to take, which a short run feels more than the extra writes.
constexpr qsizetype BLOCK_SIZE = 64 * 1024;
} // namespace

Output::Output(std::FILE* stream)
    : stream_(stream)
    , buffer_(BLOCK_SIZE, Qt::Uninitialized)
    , block_(buffer_.data())
{
}

void Output::make_room(qsizetype size)
{
    write_out();
    if (size > buffer_.size()) {
        buffer_.resize(size);
        block_ = buffer_.data();
    }
}

void Output::write_out()
{
    if (used_ > 0 && std::fwrite(buffer_.constData(), 1, std::size_t(used_), stream_) != std::size_t(used_))
        failed_ = true;
    used_ = 0;
}

Output& Output::text(QStringView text)
{
    // Encoded straight into the buffer, without a temporary per line.
    char* at = room(3 * text.size());
    used_ = write_utf8(text, at) - block_;
    return *this;
}

Output& Output::text_twice(QStringView text, QByteArrayView between)
{
    char* const start = room(6 * text.size() + between.size());
    char* at = write_utf8(text, start);
    const std::size_t once = std::size_t(at - start);
    at = static_cast<char*>(std::memcpy(at, between.data(), std::size_t(between.size()))) + between.size();
    std::memcpy(at, start, once);
    used_ = at + once - block_;
    return *this;
}

Output& Output::json_string(QStringView text)
{
    json_.resize(0);
    append_json_string(json_, text);
    return *this << json_;
}

bool Output::finish()
{
    write_out();
    if (std::fflush(stream_) != 0)
        failed_ = true;
    return !failed_;
}

int finish_output(Output& out)
{
    if (out.finish())
        return EXIT_OK;
    std::fputs("quorlin-cli: cannot write the output\n", stderr);
    return EXIT_FAILED;
}

} // namespace quorlin::cli
