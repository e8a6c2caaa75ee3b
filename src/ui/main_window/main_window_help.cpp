// The help menu's fixed texts, the search and the daily tip.
#include "ui/main_window/main_window.h"

#include "core/base/help_content.h"
#include "ui/dialogs/dialogs.h"

#include <QRandomGenerator>

namespace quorlin {

void MainWindow::show_help_content()
{
    const HelpMessage page = help_contents();
    dialogs.rich_information(this, page.title, page.text);
}

void MainWindow::show_help_index()
{
    const HelpMessage page = help_index();
    dialogs.rich_information(this, page.title, page.text);
}

void MainWindow::show_help_search()
{
    const HelpMessage prompt = help_search_prompt();
    const std::optional<QString> keyword = dialogs.text_input(this, prompt.title, prompt.text);
    if (!keyword || keyword->isEmpty())
        return;
    const HelpMessage found = help_search(*keyword);
    dialogs.information(this, found.title, found.text);
}

void MainWindow::show_daily_tip()
{
    const QStringList tips = daily_tips();
    dialogs.information(this, daily_tip_title(), tips.at(QRandomGenerator::global()->bounded(tips.size())));
}

} // namespace quorlin
