#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace quorlin {

// The stored login, auth_token.json in the per-user data folder.
struct StoredLogin {
    std::optional<QString> token; // none for a missing or empty token
    std::optional<QJsonObject> user_info;
};

// The file's content: a two-space indented JSON object with the keys token,
// user_info and saved_at in that order, non-ASCII written as it is, no line
// end after the closing brace.
QByteArray token_file_content(
    const QString& token, const std::optional<QJsonObject>& user_info, double saved_at);

// Writes the file so that only its owner can ever read it (created 0600
// under a temporary name, flushed to disk, then renamed over the old one),
// and only into a folder that the user owns and others cannot write to.
// False with the reason in `error` when that fails; the old file then stays.
bool write_token_file(
    const QString& path, const QString& token, const std::optional<QJsonObject>& user_info, QString* error);

// No value with the reason in `error` when the file cannot be read or is
// not a JSON object, and without waiting when the path is a pipe or device.
// The caller checks for a missing file first.
std::optional<StoredLogin> read_token_file(const QString& path, QString* error);

} // namespace quorlin
