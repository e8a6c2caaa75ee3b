// 选择(12), the selection filter, and 新位置(13), the new location.
#include "ui/main_window/main_window.h"

#include "core/batch/selection_filter.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main_window/file_table_model.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/main_window/row_filter_pass.h"
#include "ui/widgets/resetable_group_box.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <utility>

using namespace Qt::StringLiterals;

namespace quorlin {

using namespace rules_ui;

ResetableGroupBox* MainWindow::create_filter_group()
{
    filter_pattern = line_edit("filter_pattern", 0, u"*"_s);
    filter_pattern->setMinimumWidth(60);
    filter_folders = check_box("filter_folders", folder_text());
    filter_folders->setChecked(true);
    filter_hidden = check_box("filter_hidden", tr("隐藏"));
    filter_min_name_len = spin_box("filter_min_name_len", 0, 999, 0, 55);
    filter_max_name_len = spin_box("filter_max_name_len", 0, 999, 0, 55);
    filter_case_sensitive = check_box("filter_case_sensitive", case_sensitive_text());
    filter_files = check_box("filter_files", tr("文件"));
    filter_files->setChecked(true);
    filter_subfolders = check_box("filter_subfolders", tr("子文件夹"));
    filter_min_path_len = spin_box("filter_min_path_len", 0, 999, 0, 55);
    filter_max_path_len = spin_box("filter_max_path_len", 0, 999, 0, 55);

    auto* layout = new QVBoxLayout;
    layout->setSpacing(2);
    layout->addLayout(row(4,
        {label(tr("过滤:")), {filter_pattern, 1}, STRETCH, filter_folders, STRETCH, filter_hidden, STRETCH,
            label(tr("最小名称长")), filter_min_name_len, STRETCH, label(max_text()), filter_max_name_len}));
    layout->addLayout(row(4,
        {filter_case_sensitive, STRETCH, filter_files, STRETCH, filter_subfolders, STRETCH,
            label(tr("最小路径长")), filter_min_path_len, STRETCH, label(max_text()), filter_max_path_len}));
    filter_check
        = module_box(tr("选择(12)"), "filter_check", layout, false, [this] { reset_filter_group(); });
    return filter_check;
}

ResetableGroupBox* MainWindow::create_new_location_group()
{
    new_location_path = line_edit("new_location_path", 0, tr("E:\\测试2"));
    new_location_copy = check_box("new_location_copy", tr("复制不移动"));
    auto* browse = new QPushButton(u"..."_s);
    browse->setObjectName(u"browse_new_location"_s);
    browse->setFixedWidth(25);
    connect(browse, &QPushButton::clicked, this, &MainWindow::browse_new_location);

    QGridLayout* layout = grid(2,
        {
            {label(tr("路径:")), 0, 0},
            {new_location_path, 0, 1},
            {browse, 0, 2},
            {new_location_copy, 1, 0, 3},
        });
    new_location_check = module_box(
        tr("新位置(13)"), "new_location_check", layout, false, [this] { reset_new_location_group(); });
    return new_location_check;
}

void MainWindow::apply_filter()
{
    // This pass covers any filter change a hold kept waiting (a reload
    // inside a reset applies the filter itself).
    changes_due.filter = false;
    FilterSettings settings;
    settings.pattern = filter_pattern->text();
    settings.case_sensitive = filter_case_sensitive->isChecked();
    settings.show_folders = filter_folders->isChecked();
    settings.show_files = filter_files->isChecked();
    settings.min_name_len = filter_min_name_len->value();
    settings.max_name_len = filter_max_name_len->value();
    settings.min_path_len = filter_min_path_len->value();
    settings.max_path_len = filter_max_path_len->value();
    // A status left waiting by a pass that was cut short belongs to no pass now.
    status_after_filter.clear();
    filter_pass->start(settings);
}

void MainWindow::setup_filter_pass()
{
    filter_pass = new RowFilterPass(file_table, file_rows, this);
    filter_pass->setObjectName(u"filter_pass"_s);
    connect(filter_pass, &RowFilterPass::finished, this, [this](int shown) {
        show_status(tr("过滤后显示 %n 个文件", nullptr, shown));
        if (!status_after_filter.isEmpty())
            show_status(std::exchange(status_after_filter, {}));
    });
}

void MainWindow::show_after_filter(const QString& status)
{
    if (filter_pass->running())
        status_after_filter = status;
    else
        show_status(status);
}

void MainWindow::browse_new_location()
{
    const QString folder = dialogs.existing_directory(this, tr("选择目标文件夹"), QString());
    if (!folder.isEmpty())
        new_location_path->setText(folder);
}

void MainWindow::reset_filter_group()
{
    save_current_input_state();
    hold_changes();
    filter_pattern->clear();
    filter_case_sensitive->setChecked(false);
    filter_folders->setChecked(true);
    filter_files->setChecked(true);
    filter_hidden->setChecked(false);
    filter_subfolders->setChecked(false);
    for (QSpinBox* bound :
        {filter_min_name_len, filter_max_name_len, filter_min_path_len, filter_max_path_len})
        bound->setValue(0);
    end_held_changes();
    apply_filter();
    show_after_filter(tr("选择过滤模块已重置"));
}

void MainWindow::reset_new_location_group()
{
    save_current_input_state();
    new_location_path->clear();
    new_location_copy->setChecked(false);
    show_status(tr("新位置模块已重置"));
}

} // namespace quorlin
