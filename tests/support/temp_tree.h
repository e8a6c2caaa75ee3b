#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace quorlin::test {

// A temporary folder that tests fill with files and folders.
class TempTree {
public:
    TempTree();
    // A tree inside `parent` instead of the temporary folder.
    explicit TempTree(const QString& parent);
    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    // Full path of a relative entry.
    QString at(const QString& relative) const;
    // Creates a file (and its parent folders) holding `content`.
    QString file(const QString& relative, const QByteArray& content = {});
    QString folder(const QString& relative);
    // Sets the access and modification times of an entry.
    static bool set_times(const QString& path, const QDateTime& accessed, const QDateTime& modified);
    // Sorted names directly inside a folder (relative to the tree when empty).
    QStringList names(const QString& relative = {}) const;

private:
    QTemporaryDir dir_;
};

// `count` empty files f0000.txt, f0001.txt, … (four digits at least), made
// once per program and count.
const TempTree& numbered_files(int count);

// A tree on a file system that keeps `modified` exactly (the temporary
// folder's, else /dev/shm's), or null when neither does: many file systems
// clamp dates to 1901-2446 or thereabouts.
std::unique_ptr<TempTree> tree_keeping_time(const QDateTime& modified);

// Runs a program and collects what it printed.
struct ProcessResult {
    int exit_code = -1;
    QByteArray out;
    QByteArray err;
};
ProcessResult run_program(const QString& program, const QStringList& arguments,
    const QString& working_dir = {}, int timeout_ms = 60000);

// A program built into build/bin.
QString built_program(const QString& name);

} // namespace quorlin::test
