#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace quorlin {

// The user's display name: the record's nickname, or `fallback` when it
// has none.
QString nickname_or(const std::optional<QJsonObject>& user_info, const QString& fallback);

// The name of a user whose record carries no nickname ("用户"), in the
// interface language.
QString default_user_name();

// A text from the service as a button label: "&" stays a character
// instead of marking a shortcut.
QString as_button_text(const QString& text);

} // namespace quorlin
