#include "ui/main_window/release_in_background.h"

#include "core/base/platform.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <atomic>

namespace quorlin {

namespace {

// How long releases must stop before what they freed is given back: longer
// than the gap between the passes of a user who types.
constexpr int QUIET_MS = 300;

} // namespace

void return_free_memory()
{
    // Calls since the running give-back began; only the first starts one.
    static std::atomic<int> asked {0};
    if (asked.fetch_add(1) != 0)
        return;
    QThreadPool::globalInstance()->start([] {
        for (int served = asked.load();; served = asked.load()) {
            platform::return_free_memory();
            // What was freed after a call came during this one asks again.
            if (asked.fetch_sub(served) == served)
                return;
        }
    });
}

void return_free_memory_when_quiet()
{
    QCoreApplication* const app = QCoreApplication::instance();
    if (!app) {
        return_free_memory();
        return;
    }
    // Timed on the application's thread, each call starting the wait anew.
    QMetaObject::invokeMethod(
        app,
        [app] {
            static QPointer<QTimer> quiet;
            if (!quiet) {
                quiet = new QTimer(app);
                quiet->setSingleShot(true);
                quiet->setInterval(QUIET_MS);
                QObject::connect(quiet, &QTimer::timeout, app, &return_free_memory);
            }
            quiet->start();
        },
        Qt::QueuedConnection);
}

} // namespace quorlin
