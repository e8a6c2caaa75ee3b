#include "updater/command_line.h"
#include "updater/interface_language.h"
#include "updater/update_log.h"
#include "updater/update_signals.h"
#include "updater/update_window.h"
#include "updater/update_worker.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr int QUIT_AFTER_SUCCESS_MS = 1000;
constexpr int QUIT_AFTER_FAILURE_MS = 5000;
constexpr int WORKER_JOIN_MS = 1000;

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Every step is echoed on the console too, for runs from a terminal or a script.
void echo_to_console(const updater::UpdateSignals& signals)
{
    QObject::connect(&signals, &updater::UpdateSignals::status, &signals,
        [](const QString& text) { print(stdout, u"status: "_s + text + u'\n'); });
    QObject::connect(&signals, &updater::UpdateSignals::progress, &signals,
        [](int value) { print(stdout, u"progress: %1\n"_s.arg(value)); });
    QObject::connect(&signals, &updater::UpdateSignals::finished, &signals,
        [](bool success) { print(stdout, success ? u"finished: success\n"_s : u"finished: failure\n"_s); });
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const updater::CommandLine command_line = updater::parse_command_line(arguments);
    if (command_line.show_help) {
        print(stdout, command_line.help_text);
        return 0;
    }
    if (!command_line.error.isEmpty()) {
        print(stderr, command_line.usage + u"\nupdater: error: "_s + command_line.error + u'\n');
        return 2;
    }

    QApplication app(argc, argv);
    if (updater::speaks_english())
        updater::install_english(app);
    updater::set_log_folder(QCoreApplication::applicationDirPath());

    updater::UpdateWindow window;
    window.show();
    window.center_on_screen();

    updater::UpdateSignals update_signals;
    QObject::connect(
        &update_signals, &updater::UpdateSignals::status, &window, &updater::UpdateWindow::update_status);
    QObject::connect(
        &update_signals, &updater::UpdateSignals::progress, &window, &updater::UpdateWindow::update_progress);
    QObject::connect(&update_signals, &updater::UpdateSignals::finished, &app, [](bool success) {
        // exit(), not quit(): the card refuses to close, and quit() asks windows first.
        QTimer::singleShot(success ? QUIT_AFTER_SUCCESS_MS : QUIT_AFTER_FAILURE_MS, Qt::PreciseTimer, qApp,
            [] { QCoreApplication::exit(0); });
    });
    echo_to_console(update_signals);

    const updater::UpdaterOptions options = command_line.options;
    QThread* worker
        = QThread::create([&options, &update_signals] { updater::update_worker(options, &update_signals); });
    worker->start();
    const int status = app.exec();

    // The worker never keeps the program alive: if it is still busy, leave without it.
    if (!worker->wait(QDeadlineTimer(WORKER_JOIN_MS)))
        std::_Exit(status);
    delete worker;
    return status;
}
