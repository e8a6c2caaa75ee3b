#include "support/named_pipe.h"

#include <QFile>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorlin::test {

NamedPipe::NamedPipe(const QString& path)
    : path_(path)
{
    const QByteArray encoded = QFile::encodeName(path);
    made_ = ::mkfifo(encoded.constData(), 0600) == 0;
    if (!made_)
        return;
    releaser_ = std::thread([this, encoded] {
        while (!stop_) {
            // Succeeds only while a reader has the pipe open (ENXIO otherwise).
            const int fd = ::open(encoded.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

NamedPipe::~NamedPipe()
{
    stop_ = true;
    if (releaser_.joinable())
        releaser_.join();
    if (made_)
        ::unlink(QFile::encodeName(path_).constData());
}

} // namespace quorlin::test
