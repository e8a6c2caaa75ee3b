// The frame: layout of the regions, action bar, status bar and window-level commands.
#include "ui/main_window/main_window.h"
#include "ui/main_window/preview_conflicts.h"

#include "core/base/install_layout.h"
#include "core/base/version.h"
#include "ui/account/auth_integration.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main_window/background_batch.h"
#include "ui/main_window/preview_pass.h"
#include "ui/main_window/row_sorter.h"
#include "ui/widgets/resource_files.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

const QSize PREFERRED_SIZE(1200, 800);
const QSize MINIMUM_SIZE(1024, 640);
const int INITIAL_TABLE_HEIGHT = 400;
const int INITIAL_RULES_HEIGHT = 300;

// The splitter positions, kept between runs in the per-user data folder.
QString window_settings_file(const QString& config_dir)
{
    return QDir(config_dir).filePath(u"window.ini"_s);
}

const QString MAIN_SPLITTER_KEY = u"splitters/main"_s;
const QString TOP_SPLITTER_KEY = u"splitters/top"_s;

} // namespace

void MainWindow::restore_splitters()
{
    const QSettings settings(window_settings_file(config_manager.CONFIG_DIR), QSettings::IniFormat);
    main_splitter->restoreState(settings.value(MAIN_SPLITTER_KEY).toByteArray());
    top_splitter->restoreState(settings.value(TOP_SPLITTER_KEY).toByteArray());
}

void MainWindow::save_splitters() const
{
    QSettings settings(window_settings_file(config_manager.CONFIG_DIR), QSettings::IniFormat);
    settings.setValue(MAIN_SPLITTER_KEY, main_splitter->saveState());
    settings.setValue(TOP_SPLITTER_KEY, top_splitter->saveState());
}

void MainWindow::init_ui()
{
    setWindowTitle(u"Quorlin"_s);
    if (const QString icon = find_application_icon(icon_search_folders()); !icon.isEmpty())
        setWindowIcon(QIcon(icon));
    setMinimumSize(MINIMUM_SIZE);
    QSize size = PREFERRED_SIZE;
    if (const QScreen* s = screen()) {
        // The window manager's title bar is not known before the window is
        // shown; room for one keeps the status bar on the screen.
        const int title_bar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
        size = size.boundedTo(s->availableGeometry().size() - QSize(0, title_bar));
    }
    resize(size);

    create_menu_bar();

    auto* central = new QWidget(this);
    setCentralWidget(central);

    if (updates_itself())
        QTimer::singleShot(3000, this, [this] { check_update(true); });

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(create_action_bar());

    main_splitter = new QSplitter(Qt::Vertical, central);
    main_splitter->setObjectName(u"main_splitter"_s);
    top_splitter = new QSplitter(Qt::Horizontal, main_splitter);
    top_splitter->setObjectName(u"top_splitter"_s);
    top_splitter->addWidget(create_folder_tree());
    top_splitter->addWidget(create_file_table());
    top_splitter->setSizes({200, 950});
    main_splitter->addWidget(top_splitter);
    main_splitter->addWidget(create_rules_panel());
    main_splitter->setChildrenCollapsible(false);
    main_splitter->setHandleWidth(6);
    main_splitter->setStyleSheet(u"QSplitter#main_splitter::handle { background-color: #c8c8c8; }"_s);
    // The table takes what the window gains or loses; the rules keep their height.
    main_splitter->setStretchFactor(0, 1);
    main_splitter->setStretchFactor(1, 0);
    main_splitter->setSizes({INITIAL_TABLE_HEIGHT, INITIAL_RULES_HEIGHT});
    layout->addWidget(main_splitter);
    restore_splitters();

    create_status_bar();
    preview_conflicts = new PreviewConflicts(file_rows, conflict_count_label, this);
    setAcceptDrops(true);
}

QFrame* MainWindow::create_action_bar()
{
    auto* bar = new QFrame(this);
    bar->setObjectName(u"action_bar"_s);
    bar->setFixedHeight(38);
    bar->setStyleSheet(
        u"QFrame { background-color: #f5f5f5; border: 1px solid #ddd; border-radius: 3px; padding: 0px; }"_s);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(6);
    layout->setAlignment(Qt::AlignVCenter);

    auto* feedback = new QPushButton(tr("问题反馈"), bar);
    feedback->setObjectName(u"open_feedback"_s);
    feedback->setCursor(Qt::PointingHandCursor);
    feedback->setStyleSheet(u"QPushButton { background: transparent; color: #666; border: 1px solid #ddd; "
                            u"border-radius: 3px; padding: 4px 8px; }"
                            "QPushButton:hover { background: #eee; color: #333; border-color: #ccc; }"_s);
    connect(feedback, &QPushButton::clicked, this, [this] { open_feedback(); });
    layout->addWidget(feedback, 0, Qt::AlignVCenter);
    feedback->setVisible(auth_integration->is_online());
    // The account area, contact button and advertisement sit at the right end.
    auth_integration->setup_ui_in_action_bar(layout);
    return bar;
}

void MainWindow::create_status_bar()
{
    QStatusBar* bar = statusBar();
    status_msg_label = new QLabel(tr("就绪 - 选择文件夹或拖放文件开始"), bar);
    status_msg_label->setObjectName(u"status_msg_label"_s);
    bar->addWidget(status_msg_label, 1);
    conflict_count_label = new QLabel(bar);
    conflict_count_label->setObjectName(u"conflict_count_label"_s);
    conflict_count_label->setStyleSheet(u"QLabel { color: red; }"_s);
    conflict_count_label->hide();
    bar->addPermanentWidget(conflict_count_label, 0);

    auto* brand = new QWidget(bar);
    brand->setObjectName(u"brand_box"_s);
    auto* brand_layout = new QHBoxLayout(brand);
    brand_layout->setContentsMargins(0, 0, 0, 0);
    brand_layout->setSpacing(6);
    auto* brand_icon = new QLabel(brand);
    brand_icon->setObjectName(u"brand_icon"_s);
    brand_icon->setFixedSize(16, 16);
    if (const QString brand_file = find_resource_file({BRAND_ICON_NAME}, icon_search_folders());
        !brand_file.isEmpty())
        brand_icon->setPixmap(QPixmap(brand_file).scaledToHeight(16, Qt::SmoothTransformation));
    auto* brand_name = new QLabel(u"Quorlin"_s, brand);
    brand_name->setStyleSheet(u"QLabel { color: #999; font-size: 8pt; }"_s);
    brand_layout->addWidget(brand_icon);
    brand_layout->addWidget(brand_name);
    bar->addPermanentWidget(brand, 0);

    auto* version = new QLabel(tr("版本: ") + QLatin1StringView(VERSION) + u"  "_s, bar);
    version->setObjectName(u"version_label"_s);
    version->setStyleSheet(u"QLabel { color: #666; font-size: 9pt; margin-right: 10px; }"_s);
    bar->addPermanentWidget(version, 0);
}

void MainWindow::show_status(const QString& text)
{
    // The label keeps the message for when a menu's status tip clears it,
    // so that the start text does not come back once a folder is shown.
    status_msg_label->setText(text);
    statusBar()->showMessage(text);
}

void MainWindow::toggle_always_on_top()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, always_on_top_action->isChecked());
    // Changing the flags hides the window.
    show();
}

void MainWindow::toggle_zoom()
{
    if (is_zoomed) {
        setGeometry(normal_geometry);
        is_zoomed = false;
        show_status(tr("已恢复正常大小"));
        return;
    }
    normal_geometry = geometry();
    if (QScreen* s = screen())
        setGeometry(s->availableGeometry());
    is_zoomed = true;
    show_status(tr("已最大化"));
}

void MainWindow::show_about()
{
    dialogs.about(this, tr("关于"),
        tr("VellionAIQuorlin v1.0\n\n支持多种重命名规则:\n• 正则表达式替换\n• 文本替换\n• 字符移除\n"
           "• 前缀/后缀添加\n• 自动编号\n• 大小写转换\n• 扩展名处理\n• 等等..."));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    end_load_thread();
    preview_pass->cancel();
    row_sorter->cancel();
    // The entry in progress ends and the batch's records are closed; the
    // rename returns as soon as its thread has ended.
    if (running_batch)
        running_batch->cancel();
    _stop_folder_size_calculation();
    save_splitters();
    QMainWindow::closeEvent(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        hide_module_help_popup();
    QMainWindow::changeEvent(event);
}

} // namespace quorlin
