#include "core/batch/journal.h"

#include "core/records/config_manager.h"
#include "core/records/json_writer.h"
#include "core/records/rule_file.h"
#include "core/text/utf8_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

constexpr char SUFFIX[] = ".journal";
// How often the file reaches the disk: every few hundred steps, and at
// least once a second for a slow batch. A kill loses no record (each is
// written before the next step); a power cut may lose the records of the
// steps since the last sync that finished, whose renames the file system
// may have kept. A sync also commits the file system's own record of every
// rename so far, which is most of its cost: the periodic ones run beside
// the batch (DeferredSync), those at the start and the end are waited for.
constexpr int SYNC_EVERY_STEPS = 512;
constexpr auto SYNC_INTERVAL = std::chrono::seconds(1);
// How many following milliseconds a batch tries when its own is taken.
constexpr int ID_TRIES = 1000;

const QLatin1StringView KIND_NAMES[] = {"rename"_L1, "move"_L1, "copy"_L1, "undo"_L1};
const QLatin1StringView PLACE_NAMES[] = {"old"_L1, "new"_L1, "temp"_L1};

template <typename Enum, std::size_t N>
Enum enum_named(const QLatin1StringView (&names)[N], const QString& name)
{
    const auto found = std::find(std::begin(names), std::end(names), name);
    return Enum(found == std::end(names) ? 0 : found - std::begin(names));
}

// ,"key": before a value.
void add_key(QByteArray& line, QByteArrayView key)
{
    append_bytes(line, ",\"");
    append_bytes(line, key);
    append_bytes(line, "\":");
}

void add_string(QByteArray& line, const char* key, QStringView value)
{
    add_key(line, key);
    append_json_string(line, value);
}

void add_name(QByteArray& line, const char* key, QLatin1StringView name)
{
    add_key(line, key);
    append_bytes(line, "\"");
    append_bytes(line, QByteArrayView(name.data(), name.size()));
    append_bytes(line, "\"");
}

void add_digits(QByteArray& line, qint64 value)
{
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    append_bytes(line, QByteArrayView(digits, end - digits));
}

void add_number(QByteArray& line, const char* key, qint64 value)
{
    add_key(line, key);
    add_digits(line, value);
}

void add_identity(QByteArray& line, const FileIdentity& identity)
{
    if (!identity.exists())
        return;
    add_number(line, "dev", qint64(identity.device));
    add_number(line, "ino", qint64(identity.inode));
}

// `recovered`: how a recovery ended the batch, empty for its own end.
void add_end(QByteArray& line, const JournalEnd& end, QLatin1StringView recovered)
{
    line += "{\"end\":1";
    add_number(line, "success", end.success);
    add_number(line, "failure", end.failure);
    if (end.stopped)
        line += ",\"stopped\":true";
    if (!recovered.isEmpty())
        add_name(line, "recovered", recovered);
    line += "}\n";
}

QString new_batch_id(const QDateTime& time)
{
    return time.toUTC().toString(u"yyyyMMdd-HHmmsszzz"_s) + u'-' + QString::number(::getpid());
}

QString system_error(int error)
{
    return qt_error_string(error);
}

} // namespace

JournalStart rename_batch_start(
    const QString& program, const RenameTarget& target, const RenameRules& rules, qsizetype count)
{
    const BatchKind kind = target.copy ? BatchKind::Copy
        : target.folder.isEmpty()      ? BatchKind::Rename
                                       : BatchKind::Move;
    return {{}, QDateTime::currentDateTimeUtc(), program, kind, rule_file_text(rules), count, {}};
}

JournalStart undo_batch_start(const QString& program, qsizetype count, const QString& undoes)
{
    return {{}, QDateTime::currentDateTimeUtc(), program, BatchKind::Undo, {}, count, undoes};
}

qsizetype BatchJournal::intents(const QList<JournalIntent>& intents)
{
    qsizetype recorded = 0;
    while (recorded < intents.size() && intent(intents.at(recorded)))
        ++recorded;
    return recorded;
}

JournalFile::JournalFile(QString folder)
    : folder_(std::move(folder))
{
}

JournalFile::~JournalFile()
{
    close();
}

void JournalFile::close()
{
    if (fd_ < 0)
        return;
    write_line();
    sync_.reset();
    ::fdatasync(fd_);
    ::close(fd_); // releases the lock
    fd_ = -1;
}

bool JournalFile::reopen(const QString& path)
{
    close();
    path_ = path;
    fd_ = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        error_ = system_error(errno);
        close();
        return false;
    }
    return true;
}

bool JournalFile::write_line()
{
    const char* data = line_.constData();
    qsizetype left = line_.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, data, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error_ = system_error(n < 0 ? errno : ENOSPC);
            return false;
        }
        data += n;
        left -= n;
    }
    line_.resize(0); // keeps the room for the next records
    return true;
}

bool JournalFile::begin(JournalStart& start)
{
    if (!prepare_journal_folder(folder_, &error_))
        return false;
    // Batches begun within one millisecond (an undo right after a small
    // batch) take the next free one, so that their ids still sort by time.
    for (int tries = 0; fd_ < 0 && tries < ID_TRIES; ++tries) {
        if (tries > 0)
            start.time = start.time.addMSecs(1);
        start.id = new_batch_id(start.time);
        path_ = journal_path(folder_, start.id);
        fd_ = ::open(
            QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ < 0) {
        error_ = system_error(errno);
        return false;
    }
    ::flock(fd_, LOCK_EX);
    line_ += "{\"start\":1";
    add_string(line_, "id", start.id);
    add_string(line_, "time", start.time.toUTC().toString(Qt::ISODateWithMs));
    add_string(line_, "program", start.program);
    add_name(line_, "kind", KIND_NAMES[int(start.kind)]);
    add_number(line_, "count", start.count);
    if (!start.undoes.isEmpty())
        add_string(line_, "undoes", start.undoes);
    add_string(line_, "rules", QString::fromUtf8(start.rules));
    line_ += "}\n";
    synced_ = std::chrono::steady_clock::now();
    steps_since_sync_ = 0;
    if (!write_line() || ::fdatasync(fd_) != 0) {
        if (error_.isEmpty())
            error_ = system_error(errno);
        close();
        QFile::remove(path_);
        return false;
    }
    return true;
}

void JournalFile::add_intent(const JournalIntent& intent)
{
    append_bytes(line_, "{\"i\":");
    add_digits(line_, intent.index);
    add_string(line_, "old", intent.old_path);
    add_string(line_, "new", intent.new_path);
    if (!intent.temp.isEmpty())
        add_string(line_, "temp", intent.temp);
    if (intent.hop)
        append_bytes(line_, ",\"hop\":true");
    append_bytes(line_, "}\n");
}

bool JournalFile::intent(const JournalIntent& intent)
{
    if (fd_ < 0)
        return false;
    add_intent(intent);
    return write_line();
}

qsizetype JournalFile::intents(const QList<JournalIntent>& intents)
{
    if (fd_ < 0)
        return 0;
    for (const JournalIntent& intent : intents)
        add_intent(intent);
    return write_line() ? intents.size() : 0;
}

void JournalFile::outcome(const JournalOutcome& outcome)
{
    if (fd_ < 0)
        return;
    append_bytes(line_, "{\"i\":");
    add_digits(line_, outcome.index);
    add_name(line_, "at", PLACE_NAMES[int(outcome.place)]);
    add_identity(line_, outcome.identity);
    if (!outcome.error.isEmpty())
        add_string(line_, "error", outcome.error);
    append_bytes(line_, "}\n");
    // Written with the next record, which comes before the next step.
    const auto now = std::chrono::steady_clock::now();
    if (++steps_since_sync_ >= SYNC_EVERY_STEPS || now - synced_ >= SYNC_INTERVAL) {
        write_line();
        if (!sync_)
            sync_ = std::make_unique<DeferredSync>(fd_);
        sync_->request();
        synced_ = now;
        steps_since_sync_ = 0;
    }
}

void JournalFile::end(const JournalEnd& end)
{
    if (fd_ < 0)
        return;
    add_end(line_, end, {});
    close();
}

void JournalFile::end_recovered(const JournalEnd& end, bool undone)
{
    if (fd_ < 0)
        return;
    add_end(line_, {end.success, end.failure, true}, undone ? "undo"_L1 : "keep"_L1);
    close();
}

QString JournalEntry::current_path() const
{
    switch (place) {
    case EntryPlace::New: return new_path;
    case EntryPlace::Temp: return temp;
    case EntryPlace::Old: break;
    }
    return old_path;
}

qsizetype JournalBatch::completed() const
{
    return std::count_if(entries.cbegin(), entries.cend(),
        [](const JournalEntry& e) { return !e.hop && e.place == EntryPlace::New; });
}

QString default_journal_folder()
{
    return QDir(data_folder()).filePath(u"journal"_s);
}

QString journal_path(const QString& folder, const QString& id)
{
    return QDir(folder).filePath(id + QLatin1StringView(SUFFIX));
}

bool prepare_journal_folder(const QString& folder, QString* error)
{
    make_data_folder_for(folder);
    make_private_folder(folder);
    const QFileInfo info(folder);
    if (!info.isDir()) {
        *error = u"cannot create %1"_s.arg(folder);
        return false;
    }
    return true;
}

std::optional<JournalBatch> read_journal(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    JournalBatch batch;
    batch.path = path;
    QHash<qsizetype, qsizetype> position_of;
    bool started = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (!line.endsWith('\n'))
            break; // the incomplete last line of a kill
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o.isEmpty())
            continue;
        if (o.contains("start"_L1)) {
            started = true;
            batch.start.id = o.value("id"_L1).toString();
            batch.start.time = QDateTime::fromString(o.value("time"_L1).toString(), Qt::ISODateWithMs);
            batch.start.program = o.value("program"_L1).toString();
            batch.start.kind = enum_named<BatchKind>(KIND_NAMES, o.value("kind"_L1).toString());
            batch.start.count = o.value("count"_L1).toInteger();
            batch.start.undoes = o.value("undoes"_L1).toString();
            batch.start.rules = o.value("rules"_L1).toString().toUtf8();
        } else if (o.contains("end"_L1)) {
            batch.ended = true;
            batch.end.success = o.value("success"_L1).toInt();
            batch.end.failure = o.value("failure"_L1).toInt();
            batch.end.stopped = o.value("stopped"_L1).toBool();
            batch.undone_in_recovery = o.value("recovered"_L1).toString() == "undo"_L1;
        } else if (o.contains("old"_L1)) {
            JournalEntry entry;
            entry.index = o.value("i"_L1).toInteger();
            entry.old_path = o.value("old"_L1).toString();
            entry.new_path = o.value("new"_L1).toString();
            entry.temp = o.value("temp"_L1).toString();
            entry.hop = o.value("hop"_L1).toBool();
            position_of.insert(entry.index, batch.entries.size());
            batch.entries.append(entry);
        } else if (o.contains("at"_L1)) {
            const auto at = position_of.constFind(o.value("i"_L1).toInteger());
            if (at == position_of.cend())
                continue;
            JournalEntry& entry = batch.entries[*at];
            entry.has_outcome = true;
            entry.place = enum_named<EntryPlace>(PLACE_NAMES, o.value("at"_L1).toString());
            entry.identity = {quint64(o.value("dev"_L1).toInteger()), quint64(o.value("ino"_L1).toInteger())};
            entry.error = o.value("error"_L1).toString();
        }
    }
    if (!started)
        return std::nullopt;
    return batch;
}

QStringList journal_files(const QString& folder)
{
    QDir dir(folder);
    QStringList names
        = dir.entryList({u"*"_s + QLatin1StringView(SUFFIX)}, QDir::Files, QDir::Name | QDir::Reversed);
    for (QString& name : names)
        name = dir.filePath(name);
    return names;
}

bool journal_in_use(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

namespace {

// Whether the journal's last line is its end record, without reading it all.
bool has_end_record(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 TAIL = 160;
    file.seek(std::max<qint64>(0, file.size() - TAIL));
    const QByteArray tail = file.readAll();
    const qsizetype last = tail.lastIndexOf("\n{", tail.size() - 2);
    return tail.endsWith("}\n") && tail.mid(last + 1).startsWith("{\"end\":");
}

} // namespace

QList<JournalBatch> interrupted_batches(const QString& folder)
{
    QList<JournalBatch> batches;
    for (const QString& path : journal_files(folder)) {
        if (has_end_record(path) || journal_in_use(path))
            continue;
        if (std::optional<JournalBatch> batch = read_journal(path); batch && !batch->ended)
            batches.append(std::move(*batch));
    }
    return batches;
}

QList<HistoryItem> journal_history(const QString& folder, qsizetype undoable_limit)
{
    QList<HistoryItem> items;
    QSet<QString> undone;
    qsizetype undoable = 0;
    for (const QString& path : journal_files(folder)) {
        if (undoable_limit >= 0 && undoable >= undoable_limit)
            break;
        std::optional<JournalBatch> batch = read_journal(path);
        if (!batch)
            continue;
        BatchState state = BatchState::Undoable;
        if (!batch->ended)
            state = BatchState::Interrupted;
        else if (batch->start.kind == BatchKind::Undo)
            state = BatchState::Undo;
        else if (batch->undone_in_recovery || undone.contains(batch->start.id))
            state = BatchState::Undone;
        else if (batch->completed() == 0)
            state = BatchState::Unchanged;
        // An undo counts once it has begun: what it did not give back is
        // no longer where the batch left it. One that a recovery put back
        // whole leaves the batch where it was.
        if (batch->start.kind == BatchKind::Undo && !batch->undone_in_recovery)
            undone.insert(batch->start.undoes);
        undoable += state == BatchState::Undoable;
        items.append({std::move(*batch), state});
    }
    return items;
}

QList<JournalBatch> undoable_batches(const QString& folder, qsizetype limit)
{
    QList<JournalBatch> batches;
    for (HistoryItem& item : journal_history(folder, limit)) {
        if (item.state == BatchState::Undoable)
            batches.append(std::move(item.batch));
    }
    return batches;
}

void prune_journals(const QString& folder, const QDateTime& now, const JournalLimits& limits)
{
    const QStringList paths = journal_files(folder);
    const QDateTime oldest = now.addDays(-limits.max_age_days);
    qint64 bytes = 0;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QFileInfo info(paths[i]);
        bytes += info.size();
        const bool too_many = i >= limits.max_count;
        const bool too_old = info.lastModified() < oldest;
        const bool too_big = bytes > limits.max_bytes;
        if (i == 0 || !(too_many || too_old || too_big) || !has_end_record(paths[i]))
            continue;
        QFile::remove(paths[i]);
        bytes -= info.size();
    }
}

QString pruned_journal_folder()
{
    const QString folder = default_journal_folder();
    prune_journals(folder, QDateTime::currentDateTimeUtc());
    return folder;
}

} // namespace quorlin
