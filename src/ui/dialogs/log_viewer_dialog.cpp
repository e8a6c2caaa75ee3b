#include "ui/dialogs/log_viewer_dialog.h"

#include "core/records/logger.h"
#include "ui/dialogs/dialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorlin {

LogViewerDialog::LogViewerDialog(RenameToolLogger& logger, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent)
    , logger_(logger)
    , dialogs_(dialogs)
{
    setWindowTitle(tr("操作日志"));
    resize(800, 500);

    log_text = new QPlainTextEdit(this);
    log_text->setObjectName(u"log_text"_s);
    log_text->setReadOnly(true);
    QFont font(u"Consolas"_s, 10);
    font.setStyleHint(QFont::Monospace);
    font.setFamilies({u"Consolas"_s, u"monospace"_s});
    log_text->setFont(font);

    auto* buttons = new QHBoxLayout;
    const auto add_button = [&](const QString& text, const char* name, void (LogViewerDialog::*run)()) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1StringView(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, run);
        buttons->addWidget(button);
    };
    add_button(tr("刷新"), "refresh_log", &LogViewerDialog::refresh_log);
    add_button(tr("导出日志"), "export_log", &LogViewerDialog::export_log);
    add_button(tr("打开日志文件夹"), "open_log_folder", &LogViewerDialog::open_log_folder);
    buttons->addStretch();
    add_button(tr("关闭"), "close_log", &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(log_text);
    layout->addLayout(buttons);

    refresh_log();
}

void LogViewerDialog::refresh_log()
{
    log_text->setPlainText(logger_.get_log_content());
}

void LogViewerDialog::export_log()
{
    const QString path
        = dialogs_.save_file(this, tr("导出日志"), u"rename_log.txt"_s, tr("文本文件 (*.txt)"));
    if (path.isEmpty())
        return;
    if (logger_.export_log(path))
        dialogs_.information(this, tr("成功"), tr("日志已导出到:\n%1").arg(path));
    else
        dialogs_.warning(this, tr("错误"), tr("导出失败"));
}

void LogViewerDialog::open_log_folder()
{
    const QString folder = QFileInfo(logger_.get_log_file_path()).absolutePath();
    if (QDir(folder).exists())
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace quorlin
