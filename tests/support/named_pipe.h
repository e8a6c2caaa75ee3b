#pragma once

#include <QString>

#include <atomic>
#include <thread>

namespace quorlin::test {

// A named pipe at `path` that never leaves a reader hanging: while it
// exists, a helper thread opens it for writing whenever a reader waits on
// it and closes it at once, so that the reader sees an empty file instead.
// A program that should refuse the pipe is then caught reading it, not stuck.
class NamedPipe {
public:
    explicit NamedPipe(const QString& path);
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool made() const { return made_; }
    QString path() const { return path_; }

private:
    QString path_;
    bool made_ = false;
    std::atomic<bool> stop_ {false};
    std::thread releaser_;
};

} // namespace quorlin::test
