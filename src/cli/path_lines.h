#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorlin::cli {

// The lines of a paths file, each decoded when it is reached: one path per
// LF-ended line; a CR before the LF and empty lines are dropped, and a byte
// order mark is skipped at the start of the file only (in a line it is part
// of the path). Every line was found to be UTF-8 when the file was read.
class PathLines {
public:
    // No value and the reason when the file cannot be read or a line is not UTF-8.
    static std::optional<PathLines> read(const QString& file_name, QString* error);

    // The next line's bytes, without its line end; false after the last.
    bool next(QByteArrayView& bytes);
    // The text of a line or of a part of one, in `path` (whose room is reused).
    static void decode(QByteArrayView bytes, QString& path);
    // The lines not read yet, as a list.
    QStringList rest();

private:
    explicit PathLines(QByteArray content);

    QByteArray content_;
    qsizetype at_ = 0;
};

} // namespace quorlin::cli
