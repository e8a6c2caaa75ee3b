#include "ui/main_window/main_window.h"

#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/widgets/resetable_group_box.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <vector>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {
// One row of modules with their starting widths.
struct ModuleRow {
    QList<QWidget*> panes;
    QList<int> sizes;
};

QSplitter* splitter_row(const ModuleRow& row)
{
    auto* splitter = new QSplitter(Qt::Horizontal);
    for (QWidget* pane : row.panes)
        splitter->addWidget(pane);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes(row.sizes);
    return splitter;
}
} // namespace

QWidget* MainWindow::create_rules_panel()
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    // Created row by row, left to right. English texts make the modules
    // wider, so an English panel lays them out in three rows to fit the
    // window's start width; the creation order stays the reading order.
    QWidget* regex = create_regex_group();
    QWidget* replace = create_replace_group();
    QWidget* remove = create_remove_group();
    QWidget* add = create_add_group();
    QWidget* auto_date = create_auto_date_group();
    QWidget* numbering = create_numbering_group();
    QWidget* name = create_name_group();
    QWidget* case_group = create_case_group();
    QWidget* move_copy = create_move_copy_group();
    QWidget* folder_name = create_folder_name_group();
    QWidget* extension = create_extension_group();
    QWidget* filter = create_filter_group();
    QWidget* new_location = create_new_location_group();
    const std::vector<ModuleRow> rows = rules_ui::translated_interface()
        ? std::vector<ModuleRow>{
              {{regex, replace, remove, add}, {150, 160, 450, 130}},
              {{auto_date, numbering, name, case_group}, {330, 230, 200, 220}},
              {{move_copy, folder_name, extension}, {360, 190, 180}},
              {{filter, new_location}, {500, 250}},
          }
        : std::vector<ModuleRow>{
              {{regex, replace, remove, add, auto_date, numbering}, {150, 150, 300, 150, 180, 180}},
              {{name, case_group, move_copy, folder_name, extension}, {200, 200, 250, 200, 200}},
              {{filter, new_location}, {500, 250}},
          };
    for (const ModuleRow& modules : rows)
        layout->addWidget(splitter_row(modules));

    // With little room the modules scroll; the action buttons beside them
    // stay in view.
    auto* area = new QWidget;
    auto* area_layout = new QHBoxLayout(area);
    area_layout->setContentsMargins(0, 0, 0, 0);
    area_layout->setSpacing(2);
    rules_scroll = new QScrollArea(area);
    rules_scroll->setObjectName(u"rules_scroll"_s);
    rules_scroll->setWidgetResizable(true);
    rules_scroll->setFrameShape(QFrame::NoFrame);
    rules_scroll->setWidget(panel);
    area_layout->addWidget(rules_scroll, 1);
    area_layout->addWidget(create_action_group());
    return area;
}

QWidget* MainWindow::create_action_group()
{
    auto* group = new QGroupBox(tr("操作"));
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(2);
    layout->setContentsMargins(3, 12, 3, 2);

    auto* restore = new QPushButton(tr("恢复"));
    restore->setObjectName(u"restore_last_input"_s);
    restore->setToolTip(tr("恢复上一次的模块输入内容"));
    connect(restore, &QPushButton::clicked, this, &MainWindow::restore_last_input);

    auto* rename = new QPushButton(tr("重命名"));
    rename->setObjectName(u"execute_rename"_s);
    rename->setStyleSheet(u"QPushButton { background-color: #4CAF50; color: white; font-weight: bold; }\n"
                          "QPushButton:hover { background-color: #45a049; }"_s);
    connect(rename, &QPushButton::clicked, this, &MainWindow::execute_rename);

    auto* clear = new QPushButton(tr("清除规则"));
    clear->setObjectName(u"clear_rules"_s);
    connect(clear, &QPushButton::clicked, this, &MainWindow::clear_rules);

    layout->addWidget(restore);
    layout->addWidget(rename);
    layout->addWidget(clear);
    layout->addStretch();
    return group;
}

} // namespace quorlin
