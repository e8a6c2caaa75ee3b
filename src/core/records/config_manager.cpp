#include "core/records/config_manager.h"

#include "core/base/core_messages.h"
#include "core/records/rule_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {
void print_failure(const QString& what, const QString& error)
{
    const QByteArray line = (what + u": "_s + shown_message(error) + u'\n').toUtf8();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
}
} // namespace

QString rules_not_saved_text()
{
    return QCoreApplication::translate("RuleFile", "保存配置失败");
}

QString rules_not_loaded_text()
{
    return QCoreApplication::translate("RuleFile", "加载配置失败");
}

void make_private_folder(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString data_folder()
{
    return QDir(QDir::homePath()).filePath(u".quorlin"_s);
}

void make_data_folder_for(const QString& path)
{
    const QString folder = data_folder();
    if (QFileInfo(path).path() == folder)
        make_private_folder(folder);
}

ConfigManager::ConfigManager()
    : CONFIG_DIR(data_folder())
{
    make_private_folder(CONFIG_DIR);
}

bool ConfigManager::save_rules(const RenameRules& rules, const QString& path) const
{
    QString error;
    if (write_rule_file(rules, path, &error))
        return true;
    print_failure(rules_not_saved_text(), error);
    return false;
}

std::optional<RenameRules> ConfigManager::load_rules(const QString& path) const
{
    QString error;
    auto rules = read_rule_file(path, &error);
    if (!rules)
        print_failure(rules_not_loaded_text(), error);
    return rules;
}

} // namespace quorlin
