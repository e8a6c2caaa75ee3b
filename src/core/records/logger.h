#pragma once

#include <QDateTime>
#include <QLoggingCategory>
#include <QString>

#include <functional>
#include <limits>

namespace quorlin {

// The program's named log channel; its error-level records (qCCritical)
// reach the error log once the logger exists.
const QLoggingCategory& quorlin_log();

// One logged outcome of the rename command.
struct RenameOperation {
    QDateTime timestamp;
    QString old_path;
    QString new_path;
    QString old_name;
    QString new_name;
    bool success = false;
    QString message;

    RenameOperation(const QDateTime& time, const QString& old_path, const QString& new_path, bool success,
        const QString& message);
    // "[time] status | old → new | message", without the line end.
    QString to_log_line() const;
};

// The operation log and the error log of one process.
class RenameToolLogger {
public:
    using Clock = std::function<QDateTime()>;

    // Creates `log_dir` and opens the error log; works on (skipping every
    // write) when either fails.
    explicit RenameToolLogger(const QString& log_dir, Clock clock = {});
    ~RenameToolLogger();
    RenameToolLogger(const RenameToolLogger&) = delete;
    RenameToolLogger& operator=(const RenameToolLogger&) = delete;

    // A batch keeps the operation log open from its start to its end. The
    // record of an entry that moved is written at once; the records of
    // entries that stayed where they were wait for the next write, at the
    // latest the batch's end. Every write holds whole records only.
    void log_batch_start(qsizetype count);
    void log_rename_operation(
        const QString& old_path, const QString& new_path, bool success, const QString& message);
    void log_batch_end(int success, int failure);

    // The operation log with single line feeds, or a placeholder text.
    QString get_log_content() const;
    bool export_log(const QString& target) const;
    QString get_log_file_path() const { return operation_log_; }
    QString error_log_file_path() const { return error_log_; }
    QString log_dir() const { return log_dir_; }

private:
    enum class Urgency { AtOnce, MayWait };
    void append(const QString& text, Urgency urgency);
    // Writes the waiting records, unless they may wait longer.
    void flush(Urgency urgency);
    void write_waiting();
    QString now_text() const;
    int open_log() const;
    void close_batch_log();

    QString log_dir_;
    QString operation_log_;
    QString error_log_;
    Clock clock_;
    // The operation log while a batch is written, else -1.
    int batch_fd_ = -1;
    // Records not yet written, whole lines in UTF-8.
    QByteArray waiting_;
    // The last time text of the system clock and its second.
    mutable qint64 text_second_ = std::numeric_limits<qint64>::min();
    mutable QString second_text_;
};

// The process's logger, created on first use in default_log_dir().
RenameToolLogger& get_logger();

// The log folder: QUORLIN_LOG_DIR when set, else `logs` in the installation
// folder when that is a portable folder that can be written, else
// `.quorlin/logs` in the home folder.
QString default_log_dir();
QString choose_log_dir(const QString& install_dir, const QString& home_dir);

} // namespace quorlin
