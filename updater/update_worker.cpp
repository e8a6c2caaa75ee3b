#include "updater/update_worker.h"

#include "updater/package_download.h"
#include "updater/package_install.h"
#include "updater/process_control.h"
#include "updater/texts.h"
#include "updater/update_log.h"
#include "updater/update_signals.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <exception>

using namespace Qt::StringLiterals;

namespace updater {

namespace {

constexpr int PROCESS_EXIT_WAIT_MS = 10000;
constexpr int PROCESS_POLL_MS = 500;
constexpr int AFTER_KILL_PAUSE_MS = 1000;
constexpr int INSTALL_ATTEMPTS = 5;
constexpr int PERMISSION_RETRY_PAUSE_MS = 2000;
constexpr int OTHER_RETRY_PAUSE_MS = 1000;

// TEMP as on Windows, else the usual Unix variable, else the current folder.
QString temp_folder()
{
    for (const char* name : {"TEMP", "TMPDIR"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return QDir::currentPath();
}

class Worker {
public:
    Worker(const UpdaterOptions& options, UpdateSignals* signals)
        : options_(options)
        , signals_(signals)
    {
    }

    void run()
    {
        step_ = u"waiting for the main program"_s;
        wait_for_main_program();
        signals_->progress(10);
        if (!options_.url.isEmpty()) {
            step_ = u"download"_s;
            if (!download())
                return fail();
        } else if (!options_.hash.isEmpty()) {
            step_ = u"package check"_s;
            if (!check_local_package())
                return fail();
        }
        step_ = u"installation"_s;
        if (!install())
            return fail();
        step_ = u"clean-up and restart"_s;
        clean_up();
        if (!restart())
            return fail();
        signals_->progress(100);
        signals_->finished(true);
    }

    const QString& step() const { return step_; }

private:
    void fail() { signals_->finished(false); }

    void wait_for_main_program()
    {
        if (options_.pid == 0)
            return;
        signals_->status(texts::shown(texts::CLOSING_MAIN));
        signals_->progress(5);
        // Waiting for ourselves would end in killing ourselves.
        if (options_.pid == QCoreApplication::applicationPid()) {
            log(u"Process %1 is this updater; nothing to wait for"_s.arg(options_.pid));
            return;
        }
        const QDeadlineTimer deadline(PROCESS_EXIT_WAIT_MS);
        while (is_process_running(options_.pid)) {
            if (deadline.hasExpired()) {
                log(u"Process %1 did not exit. Killing it."_s.arg(options_.pid));
                kill_process(options_.pid);
                QThread::msleep(AFTER_KILL_PAUSE_MS);
                return;
            }
            QThread::msleep(PROCESS_POLL_MS);
        }
    }

    QString package_path() const
    {
        if (!options_.zip.isEmpty())
            return options_.zip;
        // Without a download there is no package of ours in TEMP to open.
        if (options_.url.isEmpty())
            return {};
        return QDir(temp_folder()).filePath(u"update_package.zip"_s);
    }

    bool download()
    {
        signals_->status(texts::shown(texts::DOWNLOADING));
        // Nothing unverified is ever installed, so without a hash there is no point fetching.
        if (options_.hash.isEmpty()) {
            log(u"No expected hash given for the download; the package cannot be verified"_s);
            signals_->status(texts::shown(texts::HASH_FAILED));
            return false;
        }
        DownloadOutcome outcome = download_package(
            options_.url, package_path(), [this](int value) { signals_->progress(value); });
        if (!outcome.ok) {
            log(u"Download failed: "_s + outcome.error);
            signals_->status(texts::shown(texts::DOWNLOAD_FAILED).arg(outcome.error));
            return false;
        }
        package_ = std::move(outcome.file);
        if (!hash_matches(QString::fromLatin1(outcome.sha256)))
            return false;
        log(u"Download successful"_s);
        return true;
    }

    // A local package given with a hash is held to it as well.
    bool check_local_package()
    {
        QFile package;
        QCryptographicHash digest(QCryptographicHash::Sha256);
        if (open_package(package_path(), package_).kind != InstallOutcome::Done
            || !package.open(package_.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)
            || !digest.addData(&package)) {
            log(u"Cannot read the package to check it: "_s + package_path());
            signals_->status(texts::shown(texts::HASH_FAILED));
            return false;
        }
        return hash_matches(QString::fromLatin1(digest.result().toHex()));
    }

    bool hash_matches(const QString& actual)
    {
        const QString expected = options_.hash.toLower();
        if (actual == expected)
            return true;
        log(u"Hash mismatch. Expected: %1, Actual: %2"_s.arg(expected, actual));
        signals_->status(texts::shown(texts::HASH_FAILED));
        return false;
    }

    bool install()
    {
        signals_->status(texts::shown(texts::INSTALLING));
        signals_->progress(50);
        InstallRequest request {-1, package_path(), options_.dir,
            QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
            [this](int value) { signals_->progress(value); }};
        for (int attempt = 1; attempt <= INSTALL_ATTEMPTS; ++attempt) {
            InstallOutcome outcome = open_package(request.package, package_);
            if (outcome.kind == InstallOutcome::Done) {
                request.package_fd = package_.get();
                outcome = install_package(request);
            }
            if (outcome.kind == InstallOutcome::Done) {
                log(u"Extraction successful"_s);
                return true;
            }
            if (outcome.kind == InstallOutcome::NotEnoughSpace
                || outcome.kind == InstallOutcome::UnsafePackage) {
                log(u"Package refused: "_s + outcome.error);
                signals_->status(
                    texts::shown(outcome.kind == InstallOutcome::NotEnoughSpace ? texts::NOT_ENOUGH_SPACE
                                                                                : texts::UNSAFE_PACKAGE));
                return false;
            }
            if (outcome.kind == InstallOutcome::PermissionError) {
                log(u"Permission error (attempt %1/%2): %3"_s.arg(attempt)
                        .arg(INSTALL_ATTEMPTS)
                        .arg(outcome.error));
                signals_->status(texts::shown(texts::RETRYING).arg(attempt).arg(INSTALL_ATTEMPTS));
                QThread::msleep(PERMISSION_RETRY_PAUSE_MS);
            } else {
                log(u"Error during installation (attempt %1/%2): %3"_s.arg(attempt)
                        .arg(INSTALL_ATTEMPTS)
                        .arg(outcome.error));
                QThread::msleep(OTHER_RETRY_PAUSE_MS);
            }
        }
        signals_->status(texts::shown(texts::INSTALL_FAILED));
        return false;
    }

    void clean_up()
    {
        signals_->progress(95);
        signals_->status(texts::shown(texts::CLEANING_UP));
        QFile package(package_path());
        if (!package.exists())
            return;
        if (package.remove())
            log(u"Cleaned up zip file"_s);
        else
            log(u"Failed to remove zip: "_s + package.errorString());
    }

    bool restart()
    {
        const QString executable = QDir(options_.dir).absoluteFilePath(options_.exe);
        if (!QFileInfo(executable).isFile()) {
            log(u"Executable not found: "_s + executable);
            signals_->status(texts::shown(texts::EXE_MISSING));
            return false;
        }
        // Detached, in the installation folder, with no terminal attached.
        QProcess process;
        process.setProgram(executable);
        process.setWorkingDirectory(QDir(options_.dir).absolutePath());
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        if (!process.startDetached()) {
            log(u"Failed to restart application: "_s + process.errorString());
            signals_->status(texts::shown(texts::RESTART_FAILED));
            return false;
        }
        log(u"Application restarted"_s);
        return true;
    }

    const UpdaterOptions& options_;
    UpdateSignals* signals_;
    Descriptor package_; // open from its download or first reading until the end
    QString step_;
};

} // namespace

void update_worker(const UpdaterOptions& options, UpdateSignals* signals)
{
    Worker worker(options, signals);
    const auto report = [&](const QString& description) {
        log(u"Critical error in worker: %1 (during %2)"_s.arg(description, worker.step()));
        signals->status(texts::shown(texts::WORKER_ERROR));
        signals->finished(false);
    };
    try {
        worker.run();
    } catch (const std::exception& error) {
        report(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        report(u"unknown exception"_s);
    }
}

} // namespace updater
