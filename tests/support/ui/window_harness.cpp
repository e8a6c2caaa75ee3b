#include "support/ui/window_harness.h"

#include "ui/main_window/table_columns.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace quorlin::test {

void use_temporary_home()
{
    static QTemporaryDir home(QDir::tempPath() + u"/quorlin-home-XXXXXX"_s);
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
}

void use_temporary_logs()
{
    static QTemporaryDir logs(QDir::tempPath() + u"/quorlin-logs-XXXXXX"_s);
    QVERIFY(logs.isValid());
    qputenv("QUORLIN_LOG_DIR", QFile::encodeName(logs.path()));
}

void select_rows(MainWindow& window, const QList<int>& rows)
{
    RowSelection& selection = window.file_rows->selection();
    selection.clicked.fill(false);
    selection.confirmed.fill(false);
    for (const int row : rows)
        selection.confirmed.set(row, true);
}

QList<int> clicked_rows(const MainWindow& window)
{
    return window.file_rows->selection().clicked.rows();
}

WindowHarness::WindowHarness()
    : window(std::make_unique<MainWindow>(dialogs))
{
    window->show();
}

WindowHarness::~WindowHarness()
{
    window->close();
}

int WindowHarness::rows() const
{
    return window->file_table->model()->rowCount();
}

QVariant WindowHarness::data(int row, int column, int role) const
{
    return window->file_table->model()->index(row, column).data(role);
}

QString WindowHarness::cell(int row, int column) const
{
    const QModelIndex index = window->file_table->model()->index(row, column);
    return index.isValid() ? index.data().toString() : u"<no cell>"_s;
}

QStringList WindowHarness::column(int column) const
{
    QStringList texts;
    for (int row = 0; row < rows(); ++row)
        texts << cell(row, column);
    return texts;
}

QStringList WindowHarness::row_paths() const
{
    QStringList paths;
    for (int row = 0; row < rows(); ++row)
        paths << data(row, 0, Qt::UserRole).toString();
    return paths;
}

TableCellView WindowHarness::item(int row, int column) const
{
    return {window->file_table->model()->index(row, column)};
}

QRect WindowHarness::cell_rect(int row, int column) const
{
    return window->file_table->visualRect(window->file_table->model()->index(row, column));
}

namespace {

// The cell as `delegate` paints it on a white image.
QImage painted_cell(QTableView* table, QAbstractItemDelegate* delegate, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.rect = QRect(0, 0, 400, table->rowHeight(0));
    option.widget = table;
    option.font = table->font();
    option.textElideMode = Qt::ElideMiddle;
    option.state |= QStyle::State_Enabled;
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate->paint(&painter, option, index);
    return image;
}

} // namespace

bool WindowHarness::marks_change(int row) const
{
    QTableView* table = window->file_table;
    const QModelIndex cell = table->model()->index(row, COLUMN_NEW_NAME);
    QStyledItemDelegate plain;
    return painted_cell(table, table->itemDelegateForColumn(COLUMN_NEW_NAME), cell)
        != painted_cell(table, &plain, cell);
}

QString WindowHarness::background(int row, int column) const
{
    const QVariant value = data(row, column, Qt::BackgroundRole);
    if (!value.isValid())
        return {};
    const QColor c = value.value<QBrush>().color();
    return u"%1,%2,%3"_s.arg(c.red()).arg(c.green()).arg(c.blue());
}

QString WindowHarness::status() const
{
    return window->statusBar()->currentMessage();
}

bool WindowHarness::drop(const QStringList& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.get(), &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.get(), &event);
    return true;
}

void WindowHarness::click(int row, int column)
{
    QTableView* table = window->file_table;
    table->scrollTo(table->model()->index(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell_rect(row, column).center());
}

bool WindowHarness::wait_for_folder_sizes(int timeout_ms)
{
    return QTest::qWaitFor([this] { return window->folder_size_worker.isNull(); }, timeout_ms);
}

bool WindowHarness::recover_interrupted_batches(int timeout_ms)
{
    const auto ended = std::make_shared<bool>(false);
    window->recover_interrupted_batches([ended] { *ended = true; });
    return QTest::qWaitFor([ended] { return *ended; }, timeout_ms);
}

UnprivilegedRun run_unprivileged(const char* test_function)
{
    UnprivilegedRun run;
    if (geteuid() != 0)
        return run;
    run.needed = true;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    process.setProcessEnvironment(env);
    process.start(u"setpriv"_s,
        {u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s, QCoreApplication::applicationFilePath(),
            QString::fromLatin1(test_function)});
    if (!process.waitForFinished(120000))
        process.kill();
    run.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAll();
    return run;
}

} // namespace quorlin::test
