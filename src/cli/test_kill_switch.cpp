#include "cli/test_kill_switch.h"

#include <QByteArray>

#include <csignal>
#include <cstdlib>

namespace quorlin::cli {

namespace {

class KillAtStep : public SystemFileOps {
public:
    KillAtStep(long step, bool after, int signal)
        : step_(step)
        , after_(after)
        , signal_(signal)
    {
    }

    FileResult rename_no_replace(const QString& from, const QString& to) override
    {
        return around([&] { return SystemFileOps::rename_no_replace(from, to); });
    }
    FileResult copy_no_replace(const QString& from, const QString& to) override
    {
        return around([&] { return SystemFileOps::copy_no_replace(from, to); });
    }

private:
    template <typename Step>
    FileResult around(const Step& step)
    {
        const bool here = ++taken_ == step_;
        if (here && !after_)
            std::raise(signal_);
        const FileResult result = step();
        if (here && after_)
            std::raise(signal_);
        return result;
    }

    long step_;
    bool after_;
    int signal_;
    long taken_ = 0;
};

} // namespace

std::unique_ptr<FileOps> command_file_ops()
{
    const QByteArray kill_at = qgetenv("QUORLIN_TEST_KILL_AT_STEP");
    if (kill_at.isEmpty())
        return std::make_unique<SystemFileOps>();
    const QByteArray signal = qgetenv("QUORLIN_TEST_KILL_SIGNAL");
    return std::make_unique<KillAtStep>(
        std::atol(kill_at.constData()), kill_at.endsWith('+'), signal.isEmpty() ? SIGKILL : signal.toInt());
}

} // namespace quorlin::cli
