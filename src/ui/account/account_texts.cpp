#include "ui/account/account_texts.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace quorlin {

QString nickname_or(const std::optional<QJsonObject>& user_info, const QString& fallback)
{
    const QString nickname = user_info ? user_info->value(u"nickname"_s).toString() : QString();
    return nickname.isEmpty() ? fallback : nickname;
}

QString default_user_name()
{
    return QCoreApplication::translate("Account", "用户");
}

QString as_button_text(const QString& text)
{
    QString escaped = text;
    return escaped.replace(u'&', u"&&"_s);
}

} // namespace quorlin
