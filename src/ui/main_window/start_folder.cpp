#include "ui/main_window/start_folder.h"

#include "core/base/start_arguments.h"
#include "ui/main_window/main_window.h"

#include <QTimer>

#include <cstdio>

namespace quorlin {

void open_start_arguments(MainWindow& window, const QStringList& arguments)
{
    const StartArguments start = parse_start_arguments(arguments);
    for (const QString& message : start.ignored_messages)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    if (!start.folder.isEmpty()) {
        QTimer::singleShot(0, &window, [&window, folder = start.folder] { window.load_folder(folder); });
    } else if (!start.entries.isEmpty()) {
        QTimer::singleShot(0, &window, [&window, entries = start.entries] {
            window.show_status(MainWindow::tr("已载入 %n 个条目", nullptr, int(window.add_entries(entries))));
        });
    }
}

} // namespace quorlin
