#include "core/online/update_check.h"

#include "core/base/install_layout.h"
#include "core/base/version.h"
#include "core/records/config_manager.h"
#include "core/records/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QProcess>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace quorlin {

QUrl update_check_url(const QString& check_address)
{
    QUrl url(check_address);
    QUrlQuery query(url);
    query.addQueryItem(u"software"_s, QString::fromLatin1(SOFTWARE_ID));
    query.addQueryItem(u"version"_s, QString::fromLatin1(VERSION));
    url.setQuery(query);
    return url;
}

bool has_update_set(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool: return value.toBool();
    case QJsonValue::Double: return value.toDouble() != 0.0;
    case QJsonValue::String: return !value.toString().isEmpty();
    case QJsonValue::Array: return !value.toArray().isEmpty();
    case QJsonValue::Object: return !value.toObject().isEmpty();
    default: return false;
    }
}

UpdateCheckResult evaluate_update_answer(const QByteArray& body)
{
    UpdateCheckResult result;
    QJsonParseError parse_error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parse_error);
    if (parse_error.error != QJsonParseError::NoError) {
        result.error = QCoreApplication::translate("Online", "无效的JSON: %1").arg(parse_error.errorString());
        return result;
    }
    if (!document.isObject()) {
        result.error = QCoreApplication::translate("Online", "无效的JSON: 不是对象");
        return result;
    }
    const QJsonObject answer = document.object();
    if (!has_update_set(answer.value(u"has_update"_s))) {
        result.kind = UpdateCheckResult::NoUpdate;
        return result;
    }
    const QJsonValue log = answer.value(u"update_log"_s);
    result.offer.version = answer.value(u"version"_s).toString();
    result.offer.update_log
        = log.isString() ? log.toString() : QCoreApplication::translate("Online", "暂无更新日志");
    result.offer.download_url = answer.value(u"download_url"_s).toString();
    result.offer.package_hash = answer.value(u"package_hash"_s).toString();
    // Never offer a package that cannot be verified, nor one the updater
    // would read from anywhere but the web.
    const QString scheme = QUrl(result.offer.download_url).scheme();
    const bool web_address = scheme == u"http"_s || scheme == u"https"_s;
    const bool complete = web_address && !result.offer.package_hash.isEmpty();
    result.kind = complete ? UpdateCheckResult::Offer : UpdateCheckResult::Incomplete;
    return result;
}

UpdateCheckResult check_for_update(const QString& check_address, const HttpOptions& options)
{
    if (check_address.isEmpty())
        return UpdateCheckResult {
            UpdateCheckResult::Failed, {}, QCoreApplication::translate("Online", "未配置更新服务地址")};
    const HttpReply reply = send_http(HttpCall {"GET", update_check_url(check_address), {}, {}}, options);
    if (!reply.answered)
        return UpdateCheckResult {UpdateCheckResult::Failed, {}, reply.error};
    return evaluate_update_answer(reply.body);
}

QStringList updater_arguments(
    const UpdateOffer& offer, const QString& install_dir, const QString& exe_name, qint64 pid)
{
    return {u"--url"_s, offer.download_url, u"--hash"_s, offer.package_hash, u"--dir"_s, install_dir,
        u"--exe"_s, exe_name, u"--pid"_s, QString::number(pid)};
}

QString updater_program(const QString& install_dir)
{
#ifdef Q_OS_WIN
    const QString name = u"updater.exe"_s;
#else
    const QString name = u"updater"_s;
#endif
    return helper_program(install_dir, name);
}

bool start_updater(
    const UpdateOffer& offer, const QString& install_dir, const QString& exe_name, qint64 pid, QString* error)
{
    const QString program = updater_program(install_dir);
    if (!QFileInfo(program).isExecutable()) {
        *error = QCoreApplication::translate("Online", "找不到更新程序: %1")
                     .arg(QDir::toNativeSeparators(program));
        return false;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(updater_arguments(offer, install_dir, exe_name, pid));
    process.setWorkingDirectory(install_dir);
    // The updater speaks the window's language, stored choice included.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QUORLIN_LANG"_s, language_code(interface_language(data_folder())));
    process.setProcessEnvironment(environment);
    if (!process.startDetached()) {
        *error = process.errorString();
        return false;
    }
    return true;
}

} // namespace quorlin
