#include "cli/cli_output.h"

#include "cli/cli_options.h"

#include "core/records/json_writer.h"

namespace quorlin::cli {

namespace {
constexpr qsizetype BLOCK_SIZE = 1 << 20;
}

Output::Output(std::FILE* stream)
    : stream_(stream)
{
    buffer_.reserve(BLOCK_SIZE + 4096);
}

Output& Output::operator<<(QByteArrayView bytes)
{
    buffer_.append(bytes);
    flush_if_full();
    return *this;
}

Output& Output::text(QStringView text)
{
    // Encoded straight into the buffer, without a temporary per line.
    const qsizetype used = buffer_.size();
    buffer_.resize(used + encoder_.requiredSpace(text.size()));
    char* end = encoder_.appendToBuffer(buffer_.data() + used, text);
    buffer_.truncate(end - buffer_.constData());
    flush_if_full();
    return *this;
}

Output& Output::json_string(QStringView text)
{
    append_json_string(buffer_, text);
    flush_if_full();
    return *this;
}

void Output::flush_if_full()
{
    if (buffer_.size() < BLOCK_SIZE)
        return;
    if (std::fwrite(buffer_.constData(), 1, std::size_t(buffer_.size()), stream_)
        != std::size_t(buffer_.size()))
        failed_ = true;
    buffer_.clear();
}

bool Output::finish()
{
    if (!buffer_.isEmpty()
        && std::fwrite(buffer_.constData(), 1, std::size_t(buffer_.size()), stream_)
            != std::size_t(buffer_.size()))
        failed_ = true;
    buffer_.clear();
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
