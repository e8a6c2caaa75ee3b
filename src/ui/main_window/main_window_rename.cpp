// The rename command, its undo and the undo script.
#include "ui/main_window/main_window.h"

#include "core/base/core_messages.h"
#include "core/batch/journal.h"
#include "core/batch/journal_recovery.h"
#include "core/batch/rename_executor.h"
#include "core/batch/undo_script.h"
#include "core/engine/rule_modules.h"
#include "core/fs/file_ops.h"
#include "core/fs/file_status.h"
#include "core/fs/paths.h"
#include "core/records/logger.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main_window/background_batch.h"
#include "ui/main_window/interrupted_batch_scan.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/main_window/moved_rows.h"
#include "ui/main_window/preview_conflicts.h"
#include "ui/main_window/release_in_background.h"
#include "ui/main_window/table_columns.h"
#include "ui/widgets/resetable_group_box.h"

#include <QAction>
#include <QDir>
#include <QMutex>
#include <QScopeGuard>
#include <QTableView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

// The confirmation's name of each module, in the order it lists them.
const std::array<std::pair<RuleModule, const char*>, 11> MODULE_NAMES {{
    {RuleModule::Regex, QT_TRANSLATE_NOOP("quorlin::MainWindow", "正则")},
    {RuleModule::Replace, QT_TRANSLATE_NOOP("quorlin::MainWindow", "替换")},
    {RuleModule::Remove, QT_TRANSLATE_NOOP("quorlin::MainWindow", "移除")},
    {RuleModule::Add, QT_TRANSLATE_NOOP("quorlin::MainWindow", "添加")},
    {RuleModule::AutoDate, QT_TRANSLATE_NOOP("quorlin::MainWindow", "自动日期")},
    {RuleModule::Numbering, QT_TRANSLATE_NOOP("quorlin::MainWindow", "编号")},
    {RuleModule::Name, QT_TRANSLATE_NOOP("quorlin::MainWindow", "文件名")},
    {RuleModule::Case, QT_TRANSLATE_NOOP("quorlin::MainWindow", "大小写")},
    {RuleModule::MoveCopy, QT_TRANSLATE_NOOP("quorlin::MainWindow", "移动/复制")},
    {RuleModule::FolderName, QT_TRANSLATE_NOOP("quorlin::MainWindow", "文件夹名")},
    {RuleModule::Ext, QT_TRANSLATE_NOOP("quorlin::MainWindow", "扩展名")},
}};

const char* const NOTICE = QT_TRANSLATE_NOOP("quorlin::MainWindow", "提示");
const char* const CANCELLED = QT_TRANSLATE_NOOP("quorlin::MainWindow", " - 已取消, %1 个未处理");
// Batches up to this size run at once: they end before a dialog could show.
constexpr qsizetype BACKGROUND_FROM = 300;

// The error log's record of an entry an undo could not bring back.
const QString UNDO_FAILED = u"撤消失败: "_s;
// A box lists no more entries than fit on a screen.
constexpr qsizetype NOT_UNDONE_SHOWN = 10;

// How many batches of earlier runs the undo history holds.
constexpr qsizetype EARLIER_BATCHES = 20;

const char* const SAVE_FAILED_TITLE = QT_TRANSLATE_NOOP("quorlin::MainWindow", "错误");
const char* const SAVE_FAILED = QT_TRANSLATE_NOOP("quorlin::MainWindow", "保存失败: ");

QString date_text(const QDateTime& time)
{
    return time.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s);
}

// Asks what to do with the interrupted batches `found`: one question for
// the batches that renamed and one for undos cut off, each counting what
// its answer decides. The choice for each batch, in order.
QList<RecoveryChoice> ask_recovery_choices(MainWindow& window, const QList<JournalBatch>& found)
{
    struct Asked {
        qsizetype completed = 0;
        const JournalBatch* newest = nullptr;
    };
    Asked renamed;
    Asked undone;
    for (const JournalBatch& batch : found) {
        const RecoveryQuestion question = question_for(batch, found);
        if (question == RecoveryQuestion::None)
            continue;
        Asked& asked = question == RecoveryQuestion::Renamed ? renamed : undone;
        asked.completed += batch.completed();
        if (!asked.newest)
            asked.newest = &batch;
    }
    // Its own context: the restore button's 恢复 is another word in English.
    const QString title = QCoreApplication::translate("Recovery", "恢复");
    RecoveryChoice for_renamed = RecoveryChoice::Keep;
    if (renamed.newest
        && window.dialogs.choice(&window, title,
            MainWindow::tr("上次的重命名没有完成（%1，%n 个条目已完成）。撤消已完成的部分吗？", nullptr,
                int(renamed.completed))
                .arg(date_text(renamed.newest->start.time)),
            MainWindow::tr("撤消"), MainWindow::tr("保留")))
        for_renamed = RecoveryChoice::Undo;
    RecoveryChoice for_undone = RecoveryChoice::Keep;
    if (undone.newest
        && !window.dialogs.choice(&window, title,
            MainWindow::tr(
                "上次的撤消没有完成（%1，%n 个条目已撤消）。完成撤消吗？", nullptr, int(undone.completed))
                .arg(date_text(undone.newest->start.time)),
            MainWindow::tr("完成撤消"), MainWindow::tr("保留重命名")))
        for_undone = RecoveryChoice::Undo;
    QList<RecoveryChoice> choices;
    for (const JournalBatch& batch : found) {
        switch (question_for(batch, found)) {
        case RecoveryQuestion::Renamed: choices.append(for_renamed); break;
        case RecoveryQuestion::Undone: choices.append(for_undone); break;
        case RecoveryQuestion::None: choices.append(RecoveryChoice::Keep); break;
        }
    }
    return choices;
}

// The entries not brought back, with where they stay and why, as a list
// under `heading`.
QString listed(const QString& heading, const QStringList& lines)
{
    QString text = heading;
    const qsizetype shown = std::min(lines.size(), NOT_UNDONE_SHOWN);
    for (const QString& line : lines.first(shown))
        text += u'\n' + line;
    if (lines.size() > shown)
        text += MainWindow::tr("\n……另有 %1 项").arg(lines.size() - shown);
    return text;
}

// The outcomes a batch's thread reports, taken by the window's thread.
class ReportedOutcomes {
public:
    void add(qsizetype entry, const RenameOutcome& outcome)
    {
        const QMutexLocker locked(&lock_);
        waiting_.append({entry, outcome});
    }
    QList<std::pair<qsizetype, RenameOutcome>> take()
    {
        const QMutexLocker locked(&lock_);
        return std::exchange(waiting_, {});
    }

private:
    QMutex lock_;
    QList<std::pair<qsizetype, RenameOutcome>> waiting_;
};

FileOps& operations(FileOps* chosen)
{
    static SystemFileOps system;
    return chosen ? *chosen : system;
}

} // namespace

void MainWindow::setup_rename_commands()
{
    const std::pair<const char*, void (MainWindow::*)()> commands[] = {
        {"execute_rename", &MainWindow::execute_rename},
        {"undo_rename", &MainWindow::undo_rename},
        {"create_undo_batch", &MainWindow::create_undo_batch},
    };
    for (const auto& [name, run] : commands)
        enable_action(name, std::bind_front(run, this));
    // 复制到新位置 is the new location's "复制不移动" reached from the menu.
    connect(copy_to_new_action, &QAction::toggled, new_location_copy, &QCheckBox::setChecked);
    connect(new_location_copy, &QCheckBox::toggled, copy_to_new_action, &QAction::setChecked);
}

RenameOrder MainWindow::rename_order() const
{
    if (reverse_rename_action->isChecked())
        return RenameOrder::Reverse;
    return avoid_duplicates_action->isChecked() ? RenameOrder::Planned : RenameOrder::Given;
}

HeldName MainWindow::held_name_choice() const
{
    return overwrite_action->isChecked() && rename_order() == RenameOrder::Planned ? HeldName::ToTrash
                                                                                   : HeldName::Conflict;
}

RenameTarget MainWindow::rename_target() const
{
    QString folder = new_location_path->text().trimmed();
    // A relative folder lies beside the shown entries, not wherever the
    // program happened to be started.
    if (!folder.isEmpty() && QDir::isRelativePath(folder) && current_folder)
        folder = QDir::cleanPath(QDir(*current_folder).filePath(folder));
    const bool copy = !folder.isEmpty() && new_location_copy->isChecked();
    return {std::move(folder), copy};
}

void MainWindow::execute_rename()
{
    if (busy())
        return;
    if (file_list.isEmpty()) {
        dialogs.information(this, tr(NOTICE), tr("没有文件需要重命名"));
        return;
    }
    const QList<int> rows = get_selected_rows();
    if (rows.isEmpty()) {
        dialogs.information(
            this, tr(NOTICE), tr("请先选择要重命名的文件\n\n提示：点击文件行选中，或使用全选按钮"));
        return;
    }
    // The rules are the preview's: every change of the panel has reached
    // them, and what the panel cannot show (a loaded case mode of NONE)
    // stays as it was loaded.
    const RenameTarget target = rename_target();
    QStringList modules;
    for (const auto& [module, name] : MODULE_NAMES) {
        if (engine.rules.*module_flag(module))
            modules << tr(name);
    }
    if (!target.folder.isEmpty())
        modules << tr("新位置");
    // Only rows of the list can be selected.
    const qsizetype manual
        = manual_names.isEmpty() ? 0 : std::count_if(rows.cbegin(), rows.cend(), [this](int row) {
              return manual_names.contains(file_list.at(row));
          });
    if (manual > 0)
        modules << tr("手动名称");
    if (modules.isEmpty()) {
        dialogs.warning(this, tr("未勾选模块"),
            tr("您尚未勾选任何重命名模块！\n\n请先在下方规则面板中：\n1. 配置需要的重命名规则\n"
               "2. 勾选对应模块的复选框\n\n只有勾选的模块才会在重命名时生效。\n\n"
               "提示：如果只想移动文件，请勾选'新位置(13)'并填写目标路径。"));
        return;
    }

    // Every name is asked before the question, so that it can tell how many
    // entries the planned order skips.
    FileOps& ops = operations(rename_file_ops);
    QList<RenameEntry> entries;
    RenamePlan plan;
    RenameBatchResult result;
    // However the command ends: a million entries' names and steps would
    // keep this thread for a while.
    const auto let_go = qScopeGuard([&] {
        release_in_background(
            std::make_tuple(std::move(entries), std::move(plan), std::move(result)), GiveBack::Yes);
    });
    bool stopped = false;
    // With an engine of its own: the window's may preview meanwhile.
    RenameEngine naming;
    naming.take_settings(engine);
    run_file_batch(tr("正在准备重命名"), rows.size(),
        [&, listed = file_list, manual = manual_names, order = rename_order(), held = held_name_choice()](
            BackgroundBatch* batch) {
            const std::atomic<bool>* stop = batch ? &batch->stop_flag() : nullptr;
            QStringList paths;
            paths.reserve(rows.size());
            for (const int row : rows)
                paths.append(listed.at(row));
            // Numbered by their place in the selection.
            entries = rename_entries(naming, paths);
            plan = plan_batch(name_requests(naming, entries, manual, stop), target, order, ops, held,
                DiskLook::Every, stop);
            stopped = stop && stop->load();
        });
    if (stopped) {
        show_status(tr("已取消重命名，未改动任何文件"));
        return;
    }
    QString question
        = tr("确定要重命名选中的 %n 个文件吗？\n\n将应用以下模块: %1", nullptr, int(entries.size()))
              .arg(modules.join(u", "_s));
    if (manual > 0)
        question += tr("\n\n其中 %n 个条目使用手动名称。", nullptr, int(manual));
    // Select-all takes the rows the filter hides, which the table does not show.
    qsizetype hidden = 0;
    for (qsizetype i = 0; i < plan.unchanged.size(); ++i)
        hidden += !plan.unchanged.at(i) && file_table->isRowHidden(rows.at(i));
    if (hidden > 0)
        question += tr("\n\n其中 %n 个被过滤隐藏的条目也将改名。", nullptr, int(hidden));
    if (const qsizetype conflicted = count_conflicts(plan.conflicts))
        question += tr("\n\n其中 %n 个条目有冲突，将被跳过。", nullptr, int(conflicted));
    const qsizetype trashed = std::count_if(plan.conflicts.cbegin(), plan.conflicts.cend(),
        [](const Conflict& c) { return !c.to_trash.isEmpty(); });
    if (trashed > 0)
        question += tr("\n\n其中 %n 个已存在的目标将先移到回收站。", nullptr, int(trashed));
    if (!dialogs.question(this, tr("确认重命名"), question))
        return;

    JournalFile journal(default_journal_folder());
    JournalStart start = rename_batch_start(u"quorlin"_s, target, engine.rules, entries.size());
    bool recorded = false;
    if (!begin_journal(journal, start, &recorded))
        return;
    // The status column shows the batch's outcomes, no longer the preview's marks.
    preview_conflicts->forget();
    // The rows change as the batch reports, a slice at a time. Entries below
    // a renamed folder move with it: the batch's thread works out where,
    // from the paths the rows have now (a copy, however the rows change).
    ReportedOutcomes reported;
    QHash<QString, QString> moved_folders;
    const bool folder_moves = !target.copy
        && std::any_of(rows.cbegin(), rows.cend(), [this](int row) { return file_rows->at(row).is_folder; });
    QStringList before = folder_moves ? file_list : QStringList();
    QList<std::pair<int, QString>> moved;
    const auto show_reported = [&] { show_rename_outcomes(reported.take(), rows, moved_folders); };
    run_file_batch(
        tr("正在重命名"), plan.requests.size(),
        [&](BackgroundBatch* batch) {
            BatchHooks hooks;
            hooks.journal = recorded ? &journal : nullptr;
            qsizetype done = 0;
            if (batch)
                hooks.stop = &batch->stop_flag();
            hooks.on_outcome = [&done, &reported, batch](qsizetype entry, const RenameOutcome& outcome) {
                reported.add(entry, outcome);
                if (batch)
                    batch->report(++done, path_file_name(outcome.path));
            };
            result = run_rename_plan(plan, ops, &get_logger(), hooks);
            if (folder_moves) {
                moved = moved_rows(before, result.batch);
                drop_shown_rows(moved, rows, result.outcomes);
            }
        },
        show_reported, before.size());
    show_reported();
    show_moved_rows(moved, before, moved_folders);
    // The rows' old paths are often the last references to a million strings.
    release_in_background(std::make_pair(std::move(before), std::move(moved)), GiveBack::Yes);
    pending_folders_moved(moved_folders);
    if (!result.batch.isEmpty())
        rename_history.append(
            {result.batch, result.left, recorded ? start.id : QString(), start.time, result.success, false});
    QString summary = tr("重命名完成: %1 成功, %2 失败").arg(result.success).arg(result.failure);
    if (result.stopped)
        summary += tr(CANCELLED).arg(std::count_if(result.outcomes.cbegin(), result.outcomes.cend(),
            [](const RenameOutcome& outcome) { return outcome.path.isEmpty(); }));
    show_status(summary);
    if (keep_numbering_action->isChecked() && engine.rules.numbering_enabled)
        reset_all_but_numbering(
            engine.next_numbering_start(std::ranges::max(entries, {}, &RenameEntry::index).index));
    else
        reset_all_modules();
}

void MainWindow::show_rename_outcomes(const QList<std::pair<qsizetype, RenameOutcome>>& outcomes,
    const QList<int>& rows, QHash<QString, QString>& moved_folders)
{
    if (outcomes.isEmpty())
        return;
    int first = int(file_rows->size());
    int last = -1;
    for (const auto& [entry, outcome] : outcomes) {
        const int row = rows.at(entry);
        first = std::min(first, row);
        last = std::max(last, row);
        FileRow& shown = file_rows->row(row);
        shown.status = shown_message(outcome.status_text);
        if (outcome.status == RenameStatus::Failed)
            shown.status_tint = StatusTint::Red;
        if (outcome.status != RenameStatus::Success)
            continue;
        shown.status_tint = StatusTint::Green;
        const QString& old_path = file_list.at(row);
        manual_names.remove(old_path);
        if (shown.is_folder) {
            moved_folders.insert(old_path, outcome.new_path);
            folder_row_moved(row, old_path, outcome.new_path);
        }
        file_list[row] = outcome.new_path;
        file_rows->set_path(row, outcome.new_path, outcome.new_name);
        shown.bare_name = true;
    }
    file_rows->rows_changed(first, last);
}

void MainWindow::show_moved_rows(const QList<std::pair<int, QString>>& moved, const QStringList& before,
    QHash<QString, QString>& moved_folders)
{
    int first = int(file_rows->size());
    int last = -1;
    for (const auto& [row, path] : moved) {
        const QString now = file_list.at(row);
        if (now == path)
            continue;
        first = std::min(first, row);
        last = std::max(last, row);
        if (const auto manual = manual_names.constFind(now); manual != manual_names.cend()) {
            const QString name = *manual;
            manual_names.erase(manual);
            manual_names.insert(path, name);
        }
        FileRow& shown = file_rows->row(row);
        if (shown.is_folder) {
            moved_folders.insert(before.at(row), path);
            folder_row_moved(row, now, path);
        }
        file_list[row] = path;
        file_rows->set_path(row, path, path_file_name(path));
    }
    file_rows->rows_changed(first, last);
}

void MainWindow::run_file_batch(const QString& title, qsizetype total,
    const std::function<void(BackgroundBatch*)>& work, const std::function<void()>& refresh,
    qsizetype rows_followed)
{
    if (total <= BACKGROUND_FROM && rows_followed < rows_followed_in_thread_from) {
        work(nullptr);
        return;
    }
    BackgroundBatch batch(this, title, total);
    if (refresh)
        connect(&batch, &BackgroundBatch::refreshed, this, refresh);
    running_batch = &batch;
    batch.run([&] { work(&batch); });
    running_batch = nullptr;
}

bool MainWindow::begin_journal(JournalFile& journal, JournalStart& start, bool* recorded)
{
    *recorded = journal.begin(start);
    return *recorded
        || dialogs.question(this, tr("无法记录"),
            tr("无法写入重命名记录（%1：%2）。\n\n"
               "不留记录继续吗？没有记录的批次在崩溃后无法恢复，重启后也无法撤消。")
                .arg(default_journal_folder(), journal.error()));
}

void MainWindow::read_earlier_history()
{
    if (earlier_history_read)
        return;
    earlier_history_read = true;
    QSet<QString> known;
    for (const UndoableBatch& batch : rename_history)
        known.insert(batch.journal_id);
    QList<UndoableBatch> earlier;
    for (const JournalBatch& batch : undoable_batches(default_journal_folder(), EARLIER_BATCHES)) {
        if (known.contains(batch.start.id))
            continue;
        UndoSteps steps = undo_steps_of(batch);
        earlier.prepend({std::move(steps.batch), std::move(steps.left), batch.start.id, batch.start.time,
            batch.completed(), true});
    }
    rename_history = earlier + rename_history;
}

void MainWindow::undo_rename()
{
    if (busy())
        return;
    read_earlier_history();
    if (rename_history.isEmpty()) {
        dialogs.information(this, tr(NOTICE), tr("没有可撤消的重命名操作"));
        return;
    }
    const UndoableBatch& last = rename_history.last();
    if (last.earlier_run
        && !dialogs.question(this, tr("撤消重命名"),
            tr("撤消 %1 的 %n 个重命名？", nullptr, int(last.renamed)).arg(date_text(last.time))))
        return;
    JournalFile journal(default_journal_folder());
    JournalStart start = undo_batch_start(u"quorlin"_s, last.steps.size(), last.journal_id);
    bool recorded = false;
    if (!begin_journal(journal, start, &recorded))
        return;
    const UndoableBatch batch = rename_history.takeLast();
    UndoResult result;
    // A shown folder is loaded again; rows listed without one take their
    // old paths back, the entries below a folder too.
    const bool in_place = !current_folder;
    QStringList before = in_place ? file_list : QStringList();
    QList<std::pair<int, QString>> moved;
    run_file_batch(
        tr("正在撤消"), batch.steps.size(),
        [&](BackgroundBatch* background) {
            UndoProgress progress;
            RenameBatch back;
            if (in_place) {
                progress.on_restored = [&back, &batch](qsizetype step) {
                    back.append({batch.steps.at(step).second, batch.steps.at(step).first});
                };
            }
            if (background) {
                progress.stop = &background->stop_flag();
                progress.on_entry = [background](qsizetype done, const QString& path) {
                    background->report(done, path_file_name(path));
                };
            }
            result = undo_batch(batch.steps, operations(rename_file_ops), batch.left,
                recorded ? &journal : nullptr, progress);
            moved = moved_rows(before, back);
        },
        {}, before.size());
    if (in_place) {
        QHash<QString, QString> moved_folders;
        show_moved_rows(moved, before, moved_folders);
        pending_folders_moved(moved_folders);
        update_preview();
    }
    release_in_background(std::make_pair(std::move(before), std::move(moved)), GiveBack::Yes);
    // What a cancel left renamed can still be undone.
    if (result.unreached > 0) {
        UndoableBatch rest = batch;
        rest.steps = batch.steps.first(result.unreached);
        rest.left = batch.left.first(std::min(batch.left.size(), result.unreached));
        rename_history.append(rest);
    }
    for (const UndoFailure& failure : result.failures)
        qWarning().noquote() << UNDO_FAILED + failure.reason;
    refresh_directory();
    QString undone = tr("已撤消 %n 个文件的重命名", nullptr, int(result.restored));
    if (result.unreached > 0)
        undone += tr(CANCELLED).arg(result.unreached);
    if (result.failures.isEmpty() && result.replaced.isEmpty()) {
        dialogs.information(this, tr("撤消完成"), undone);
        return;
    }
    QStringList failures;
    for (const UndoFailure& failure : result.failures)
        failures << failure.path + u"\n    "_s + shown_message(failure.reason);
    QString text = undone;
    if (!failures.isEmpty())
        text
            += listed(tr("\n\n以下 %n 项未能撤消，仍在现在的位置:", nullptr, int(failures.size())), failures);
    if (!result.replaced.isEmpty())
        text += listed(
            tr("\n\n以下 %n 项的新名字下已是别的文件，未撤消:", nullptr, int(result.replaced.size())),
            result.replaced);
    dialogs.warning(this, tr("撤消完成"), text);
}

void MainWindow::recover_interrupted_batches(const std::function<void()>& then)
{
    FileOps& ops = operations(rename_file_ops);
    auto* scan = new InterruptedBatchScan(this);
    recovery_scan = scan;
    connect(scan, &InterruptedBatchScan::finished, this,
        [this, scan, &ops, then](const InterruptedBatches& found) {
            scan->deleteLater();
            const auto recovered = qScopeGuard([&] {
                recovery_scan = nullptr;
                if (then)
                    then();
            });
            if (!found.batches.isEmpty())
                recover(found, ask_recovery_choices(*this, found.batches), ops);
        });
    scan->start(ops);
}

void MainWindow::recover(const InterruptedBatches& found, const QList<RecoveryChoice>& choices, FileOps& ops)
{
    qsizetype total = 0;
    for (qsizetype i = 0; i < found.batches.size(); ++i)
        total += recovery_entries(found.batches.at(i), choices.at(i));
    QStringList notes;
    QSet<QString> changed_folders;
    qsizetype done = 0;
    bool stopped = false;
    run_file_batch(tr("正在恢复"), total, [&](BackgroundBatch* background) {
        UndoProgress progress;
        if (background) {
            progress.stop = &background->stop_flag();
            progress.on_entry = [background, &done](qsizetype, const QString& path) {
                background->report(++done, path_file_name(path));
            };
        }
        // A stop leaves this batch and those after it for the next start.
        for (qsizetype i = 0; i < found.batches.size() && !stopped; ++i) {
            const JournalBatch& batch = found.batches.at(i);
            const RecoveryResult result
                = recover_batch(batch, choices.at(i), ops, found.folder, u"quorlin"_s, progress);
            for (const QString& note : result.notes)
                notes << shown_message(note);
            notes << result.undo.replaced;
            for (const UndoFailure& failure : result.undo.failures)
                notes << failure.path + u"\n    "_s + shown_message(failure.reason);
            changed_folders.unite(result.changed_folders);
            stopped = result.stopped;
        }
    });
    // The shown folder, opened while the journals were read, shows the
    // names the recovery gave.
    if (current_folder) {
        const QString shown = current_folder->endsWith(u'/') ? *current_folder : *current_folder + u'/';
        if (std::any_of(changed_folders.cbegin(), changed_folders.cend(),
                [&shown](const QString& folder) { return QString(folder + u'/').startsWith(shown); }))
            refresh_directory();
    }
    if (!stopped && notes.isEmpty())
        return;
    const QString title = stopped ? tr("恢复已取消") : tr("恢复完成");
    const QString summary
        = stopped ? tr("已处理 %n 个条目，其余的下次启动时再询问。", nullptr, int(done)) : QString();
    if (notes.isEmpty()) {
        dialogs.information(this, title, summary);
        return;
    }
    const QString heading = tr("以下 %n 项需要查看:", nullptr, int(notes.size()));
    dialogs.warning(this, title, listed(summary.isEmpty() ? heading : summary + u"\n\n"_s + heading, notes));
}

void MainWindow::create_undo_batch()
{
    if (busy())
        return;
    if (rename_history.isEmpty()) {
        dialogs.information(this, tr(NOTICE), tr("没有重命名历史记录"));
        return;
    }
    const UndoScriptFormat& format = undo_script_format ? *undo_script_format : native_undo_script();
    const QString path = dialogs.save_file(this, tr("保存撤消批处理"), format.file_name, format.filter);
    if (path.isEmpty())
        return;
    if (const QString refusal = special_file_refusal(path); !refusal.isEmpty()) {
        dialogs.warning(this, tr(SAVE_FAILED_TITLE), tr(SAVE_FAILED) + shown_message(refusal));
        return;
    }
    QList<RenameBatch> history;
    for (const UndoableBatch& batch : rename_history)
        history.append(batch.steps);
    UndoScriptSave saved;
    run_file_batch(tr("正在保存撤消批处理"), undo_script_entries(history), [&](BackgroundBatch* batch) {
        UndoScriptProgress progress;
        if (batch) {
            progress = [batch](qsizetype done, const HistoryPair& pair) {
                batch->report(done, path_file_name(pair.second));
            };
        }
        saved = save_undo_script(format, history, path, progress, batch ? &batch->stop_flag() : nullptr);
    });
    if (saved.stopped)
        show_status(tr("已取消保存撤消批处理，未写入任何文件"));
    else if (!saved.saved)
        dialogs.warning(this, tr(SAVE_FAILED_TITLE), tr(SAVE_FAILED) + saved.error);
    else
        dialogs.information(this, tr("成功"), tr("撤消批处理已保存到:\n") + path);
}

} // namespace quorlin
