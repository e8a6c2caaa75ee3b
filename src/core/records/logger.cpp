#include "core/records/logger.h"

#include "core/base/install_layout.h"
#include "core/engine/rename_engine.h"
#include "core/fs/file_status.h"
#include "core/fs/paths.h"
#include "core/meta/library_messages.h"
#include "core/records/config_manager.h"
#include "core/text/utf8_bytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace quorlin {

Q_LOGGING_CATEGORY(quorlin_channel, "Quorlin")

const QLoggingCategory& quorlin_log()
{
    return quorlin_channel();
}

namespace {

#ifdef Q_OS_WIN
constexpr auto LINE_END = "\r\n"_L1;
#else
constexpr auto LINE_END = "\n"_L1;
#endif

const QString RULE = QString(60, u'=');
constexpr auto TIME_FORMAT = "yyyy-MM-dd HH:mm:ss"_L1;

// The one writer of the error log; the message handler may be called from
// any thread, hence the lock.
struct ErrorLogWriter {
    QRecursiveMutex mutex;
    const RenameToolLogger* owner = nullptr;
    QFile* file = nullptr;
    RenameToolLogger::Clock clock;
    QtMessageHandler previous = nullptr;
};

ErrorLogWriter& error_writer()
{
    static ErrorLogWriter writer;
    return writer;
}

QString level_name(QtMsgType type)
{
    switch (type) {
    case QtFatalMsg: return u"CRITICAL"_s;
    case QtWarningMsg: return u"WARNING"_s;
    default: return u"ERROR"_s;
    }
}

// Call with the writer's lock held.
void write_record(ErrorLogWriter& w, QtMsgType type, const QString& message)
{
    if (!w.file)
        return;
    const QDateTime now = w.clock ? w.clock() : QDateTime::currentDateTime();
    const QString line
        = now.toString(TIME_FORMAT) + u" - "_s + level_name(type) + u" - "_s + message + LINE_END;
    w.file->write(line.toUtf8());
    w.file->flush();
}

void write_error_record(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    ErrorLogWriter& w = error_writer();
    QtMessageHandler previous;
    {
        QMutexLocker lock(&w.mutex);
        previous = w.previous;
        const bool error_level = type == QtCriticalMsg || type == QtFatalMsg;
        if (error_level && context.category && qstrcmp(context.category, "Quorlin") == 0)
            write_record(w, type, message);
    }
    if (previous)
        previous(type, context, message);
}

// The metadata libraries' messages reach the error log only, never the console.
void write_library_record(LibraryMessageLevel level, const QString& message)
{
    ErrorLogWriter& w = error_writer();
    QMutexLocker lock(&w.mutex);
    write_record(w, level == LibraryMessageLevel::Error ? QtCriticalMsg : QtWarningMsg, message);
}

// A name may hold line breaks and other control characters; written as
// they are, they would split one entry over lines that read as others.
bool needs_escape(char16_t u)
{
    return u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029;
}

// `text` with control characters spelt out and a lone surrogate as "?",
// as the log has always shown it.
QString visible_text(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u == u'\n')
            shown += "\\n"_L1;
        else if (u == u'\r')
            shown += "\\r"_L1;
        else if (u == u'\t')
            shown += "\\t"_L1;
        else if (u == 0x2028 || u == 0x2029)
            shown += u"\\u"_s + QString::number(u, 16);
        else if (needs_escape(u))
            shown += u"\\x"_s + QString::number(u, 16).rightJustified(2, u'0');
        else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            shown.append(text.sliced(i++, 2));
        else if (QChar::isSurrogate(u))
            shown += u'?';
        else
            shown += QChar(u);
    }
    return shown;
}

// True when `text` goes to the log as it stands.
bool plain(QStringView text)
{
    const char16_t* at = text.utf16();
    const char16_t* const end = at + text.size();
#ifdef __SSE2__
    // Printable ASCII, the common case, eight units at a time: a unit from
    // 0x20 to 0x7E is at most 0x5E once 0x20 is taken off it.
    const __m128i space = _mm_set1_epi16(0x20);
    const __m128i printable_max = _mm_set1_epi16(0x5E);
    for (; end - at >= 8; at += 8) {
        const __m128i block = _mm_sub_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), space);
        const __m128i past = _mm_subs_epu16(block, printable_max);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(past, _mm_setzero_si128())) != 0xFFFF)
            break;
    }
#endif
    for (; at != end; ++at) {
        const char16_t u = *at;
        if (char16_t(u - 0x20) < 0x5f)
            continue; // printable ASCII, the common case, in one test
        if (needs_escape(u) || QChar::isSurrogate(u))
            return false;
    }
    return true;
}

} // namespace

RenameOperation::RenameOperation(const QDateTime& time, const QString& old_path_, const QString& new_path_,
    bool success_, const QString& message_)
    : timestamp(time)
    , old_path(old_path_)
    , new_path(new_path_)
    , old_name(file_name_of(old_path_))
    , new_name(file_name_of(new_path_))
    , success(success_)
    , message(message_)
{
}

namespace {

// Copies `bytes` to `out`; the end of what was written.
char* put(char* out, QByteArrayView bytes)
{
    std::memcpy(out, bytes.data(), std::size_t(bytes.size()));
    return out + bytes.size();
}

// "[time] status | old → new | message" in UTF-8, without the line end.
void append_operation_line(QByteArray& out, QStringView time_text, QStringView old_name, QStringView new_name,
    bool success, QStringView message)
{
    // Names are shown as they are unless they hold what must be spelt out.
    QString shown[3];
    QStringView parts[] = {old_name, new_name, message};
    for (std::size_t k = 0; k < std::size(parts); ++k) {
        if (!plain(parts[k])) {
            shown[k] = visible_text(parts[k]);
            parts[k] = shown[k];
        }
    }
    // One block with room for three bytes a unit, trimmed after.
    constexpr qsizetype FIXED_BYTES = 32;
    const qsizetype at = out.size();
    out.resize(
        at + FIXED_BYTES + 3 * (time_text.size() + parts[0].size() + parts[1].size() + parts[2].size()));
    char* p = put(out.data() + at, "[");
    p = write_utf8(time_text, p);
    p = put(p, "] ");
    p = put(p, success ? "✓ 成功" : "✗ 失败");
    p = put(p, " | ");
    char* const old_start = p;
    p = write_utf8(parts[0], p);
    const QByteArrayView old_bytes(old_start, p - old_start);
    p = put(p, " → ");
    // An entry that kept its name shows it twice.
    p = parts[1] == parts[0] ? put(p, old_bytes) : write_utf8(parts[1], p);
    p = put(p, " | ");
    p = write_utf8(parts[2], p);
    out.truncate(p - out.constData());
}

} // namespace

QString RenameOperation::to_log_line() const
{
    QByteArray line;
    append_operation_line(line, timestamp.toString(TIME_FORMAT), old_name, new_name, success, message);
    return QString::fromUtf8(line);
}

RenameToolLogger::RenameToolLogger(const QString& log_dir, Clock clock)
    : log_dir_(log_dir)
    , clock_(std::move(clock))
{
    make_data_folder_for(log_dir_);
    QDir().mkpath(log_dir_);
    const QString date = (clock_ ? clock_() : QDateTime::currentDateTime()).toString(u"yyyyMMdd"_s);
    operation_log_ = QDir(log_dir_).filePath(u"operations_"_s + date + u".log"_s);
    error_log_ = QDir(log_dir_).filePath(u"error_"_s + date + u".log"_s);

    ErrorLogWriter& w = error_writer();
    QMutexLocker lock(&w.mutex);
    if (w.owner)
        return;
    auto file = std::make_unique<QFile>(error_log_);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    w.owner = this;
    w.file = file.release();
    w.clock = clock_;
    w.previous = qInstallMessageHandler(write_error_record);
    set_library_message_sink(write_library_record);
}

RenameToolLogger::~RenameToolLogger()
{
    close_batch_log();
    ErrorLogWriter& w = error_writer();
    QMutexLocker lock(&w.mutex);
    if (w.owner != this)
        return;
    qInstallMessageHandler(w.previous);
    set_library_message_sink(nullptr);
    delete w.file;
    w.file = nullptr;
    w.owner = nullptr;
    w.clock = {};
    w.previous = nullptr;
}

QString RenameToolLogger::now_text() const
{
    if (clock_)
        return clock_().toString(TIME_FORMAT);
    // The text changes once a second; the local-time conversion is the
    // costly part of a line, so it runs only when the second does.
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    if (second != text_second_) {
        text_second_ = second;
        second_text_ = QDateTime::fromSecsSinceEpoch(second).toString(TIME_FORMAT);
    }
    return second_text_;
}

int RenameToolLogger::open_log() const
{
    return ::open(
        QFile::encodeName(operation_log_).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
}

void RenameToolLogger::close_batch_log()
{
    write_waiting();
    if (batch_fd_ >= 0)
        ::close(batch_fd_);
    batch_fd_ = -1;
}

void RenameToolLogger::write_waiting()
{
    if (waiting_.isEmpty())
        return;
    const int fd = batch_fd_ >= 0 ? batch_fd_ : open_log();
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t written
            = ::write(fd, waiting_.constData(), static_cast<size_t>(waiting_.size()));
        if (fd != batch_fd_)
            ::close(fd);
    }
    waiting_.resize(0); // keeps the room for the next records
}

void RenameToolLogger::append(const QString& text, Urgency urgency)
{
    waiting_ += text.toUtf8();
    flush(urgency);
}

void RenameToolLogger::flush(Urgency urgency)
{
    // Whole records only, in one write with those waiting before them; a
    // record may wait only inside a batch, and only so much.
    constexpr qsizetype MAX_WAITING = 1 << 16;
    if (urgency == Urgency::MayWait && batch_fd_ >= 0 && waiting_.size() < MAX_WAITING)
        return;
    write_waiting();
}

void RenameToolLogger::log_batch_start(qsizetype count)
{
    // Open from the start to the end of the batch, so that no handle stays
    // open between batches.
    close_batch_log();
    batch_fd_ = open_log();
    append(LINE_END + RULE + LINE_END + u'[' + now_text() + u"] 开始Quorlin - 共 "_s + QString::number(count)
            + u" 个文件"_s + LINE_END + RULE + LINE_END,
        Urgency::AtOnce);
}

void RenameToolLogger::log_rename_operation(
    const QString& old_path, const QString& new_path, bool success, const QString& message)
{
    // An entry that now stands under another path is on record at once; one
    // that stayed where it was (unchanged or failed) changed nothing, and its
    // record waits for the next write, so that it costs no system call.
    const bool moved = success && old_path != new_path;
    const PathSyntax& syntax = platform::path_syntax();
    append_operation_line(
        waiting_, now_text(), syntax.file_name(old_path), syntax.file_name(new_path), success, message);
    append_bytes(waiting_, QByteArrayView(LINE_END.data(), LINE_END.size()));
    flush(moved ? Urgency::AtOnce : Urgency::MayWait);
}

void RenameToolLogger::log_batch_end(int success, int failure)
{
    append(RULE + LINE_END + u'[' + now_text() + u"] Quorlin完成 - 成功: "_s + QString::number(success)
            + u", 失败: "_s + QString::number(failure) + LINE_END + RULE + LINE_END + LINE_END,
        Urgency::AtOnce);
    close_batch_log();
}

QString RenameToolLogger::get_log_content() const
{
    QFile file(operation_log_);
    if (!file.exists())
        return QCoreApplication::translate("Logger", "暂无操作日志");
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("Logger", "无法读取日志文件");
    QString text = QString::fromUtf8(file.readAll());
    text.replace(u"\r\n"_s, u"\n"_s);
    return text;
}

bool RenameToolLogger::export_log(const QString& target) const
{
    if (!special_file_refusal(target).isEmpty())
        return false;
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = get_log_content().toUtf8();
    return file.write(bytes) == bytes.size() && file.commit();
}

RenameToolLogger& get_logger()
{
    static RenameToolLogger logger(default_log_dir());
    return logger;
}

QString choose_log_dir(const QString& install_dir, const QString& home_dir)
{
    // Programs installed under a prefix (bin/ beside share/quorlin) are a
    // system-wide installation even where root can write to bin/: only a
    // portable folder keeps its log beside the programs.
    if (!packaged_resources_dir(install_dir).isEmpty())
        return QDir(home_dir).filePath(u".quorlin/logs"_s);
    const QString logs = QDir(install_dir).filePath(u"logs"_s);
    const auto writable
        = [](const QString& dir) { return ::access(QFile::encodeName(dir).constData(), W_OK | X_OK) == 0; };
    if (QFileInfo(logs).isDir() ? writable(logs) : writable(install_dir))
        return logs;
    return QDir(home_dir).filePath(u".quorlin/logs"_s);
}

QString default_log_dir()
{
    const QString chosen = qEnvironmentVariable("QUORLIN_LOG_DIR");
    if (!chosen.isEmpty())
        return chosen;
    return choose_log_dir(QCoreApplication::applicationDirPath(), QDir::homePath());
}

} // namespace quorlin
