#include "core/online/auth_token_file.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUuid>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

// A scalar as compact JSON (strings with their escapes, numbers shortest).
QByteArray scalar_json(const QJsonValue& value)
{
    const QByteArray array = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

void append_value(QByteArray& out, const QJsonValue& value, int depth)
{
    const QByteArray inner(2 * (depth + 1), ' ');
    const QByteArray outer(2 * depth, ' ');
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object.isEmpty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it != object.begin())
                out += ",\n";
            out += inner + scalar_json(it.key()) + ": ";
            append_value(out, it.value(), depth + 1);
        }
        out += '\n' + outer + '}';
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        if (array.isEmpty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i > 0)
                out += ",\n";
            out += inner;
            append_value(out, array.at(i), depth + 1);
        }
        out += '\n' + outer + ']';
    } else {
        out += scalar_json(value);
    }
}

bool sync_to_disk(QFile& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// Whoever may change the folder may swap the file under us: the token goes
// only into a folder of the user's own that others cannot write to.
bool folder_is_private(const QString& folder, QString* error)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    Q_UNUSED(error);
    return true;
#else
    struct stat info { };
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        *error = u"数据文件夹不存在: "_s + folder;
        return false;
    }
    if (info.st_uid != ::geteuid() || (info.st_mode & S_IWOTH)) {
        *error = u"数据文件夹不属于当前用户或可被他人写入: "_s + folder;
        return false;
    }
    return true;
#endif
}

// A pipe or device in place of the file would block the start or never end.
constexpr qint64 MAX_TOKEN_FILE_SIZE = 1 << 20;

} // namespace

QByteArray token_file_content(
    const QString& token, const std::optional<QJsonObject>& user_info, double saved_at)
{
    QByteArray out = "{\n  \"token\": " + scalar_json(token) + ",\n  \"user_info\": ";
    if (user_info)
        append_value(out, *user_info, 1);
    else
        out += "null";
    out += ",\n  \"saved_at\": " + QByteArray::number(saved_at, 'f', 6) + "\n}";
    return out;
}

bool write_token_file(
    const QString& path, const QString& token, const std::optional<QJsonObject>& user_info, QString* error)
{
    if (!folder_is_private(QFileInfo(path).absolutePath(), error))
        return false;
    const double now = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    const QByteArray content = token_file_content(token, user_info, now);

    QFile temporary(path + u".tmp-"_s + QUuid::createUuid().toString(QUuid::Id128));
    // Created with the owner's rights only, so no other user can open it
    // at any moment; NewOnly refuses to reuse an existing file.
    if (!temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) {
        *error = temporary.errorString();
        return false;
    }
    const bool written = temporary.write(content) == content.size() && sync_to_disk(temporary);
    if (!written)
        *error = temporary.errorString();
    temporary.close();
    if (written) {
        std::error_code code;
        std::filesystem::rename(temporary.fileName().toStdU16String(), path.toStdU16String(), code);
        if (!code)
            return true;
        *error = QString::fromLocal8Bit(code.message());
    }
    temporary.remove();
    return false;
}

std::optional<StoredLogin> read_token_file(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MAX_TOKEN_FILE_SIZE) {
        *error = u"不是普通文件或过大: "_s + path;
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    QJsonParseError parse_error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse_error);
    if (parse_error.error != QJsonParseError::NoError) {
        *error = parse_error.errorString();
        return std::nullopt;
    }
    if (!document.isObject()) {
        *error = u"不是JSON对象"_s;
        return std::nullopt;
    }
    StoredLogin login;
    const QString token = document.object().value(u"token"_s).toString();
    if (!token.isEmpty())
        login.token = token;
    const QJsonValue user_info = document.object().value(u"user_info"_s);
    if (user_info.isObject())
        login.user_info = user_info.toObject();
    return login;
}

} // namespace quorlin
