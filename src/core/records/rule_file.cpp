#include "core/records/rule_file.h"

#include "core/engine/rule_field_values.h"
#include "core/fs/file_status.h"
#include "core/records/json_writer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStringDecoder>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

void append_value(QByteArray& out, const RenameRules& rules, const RuleField& field)
{
    switch (field.kind) {
    case RuleFieldKind::Flag: out += rules.*field.flag ? "true" : "false"; break;
    case RuleFieldKind::Number: out += QByteArray::number(rules.*field.number); break;
    case RuleFieldKind::Text: append_json_string(out, rules.*field.text); break;
    case RuleFieldKind::Case: out += QByteArray::number(int(rules.*field.case_mode)); break;
    }
}

bool same_value(const RenameRules& a, const RenameRules& b, const RuleField& field)
{
    switch (field.kind) {
    case RuleFieldKind::Flag: return a.*field.flag == b.*field.flag;
    case RuleFieldKind::Number: return a.*field.number == b.*field.number;
    case RuleFieldKind::Text: return a.*field.text == b.*field.text;
    case RuleFieldKind::Case: return a.*field.case_mode == b.*field.case_mode;
    }
    return false;
}

std::optional<qint64> whole_number(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    // Range first: converting an out-of-range double to an integer is undefined.
    const double d = value.toDouble();
    if (!(d >= double(std::numeric_limits<int>::min()) && d <= double(std::numeric_limits<int>::max()))
        || std::trunc(d) != d)
        return std::nullopt;
    return qint64(d);
}

bool set_from_json(RenameRules& rules, const RuleField& field, const QJsonValue& value, QString* error)
{
    const QString name = QString::fromLatin1(field.name);
    switch (field.kind) {
    case RuleFieldKind::Flag:
        if (!value.isBool()) {
            *error = u"member \"%1\" must be true or false"_s.arg(name);
            return false;
        }
        rules.*field.flag = value.toBool();
        return true;
    case RuleFieldKind::Number:
        if (const auto number = whole_number(value)) {
            rules.*field.number = int(*number);
            return true;
        }
        *error = u"member \"%1\" must be a whole number within int range"_s.arg(name);
        return false;
    case RuleFieldKind::Text:
        if (!value.isString()) {
            *error = u"member \"%1\" must be a string"_s.arg(name);
            return false;
        }
        rules.*field.text = value.toString();
        return true;
    case RuleFieldKind::Case:
        if (const auto number = whole_number(value)) {
            if (const auto mode = case_mode_from_int(*number)) {
                rules.*field.case_mode = *mode;
                return true;
            }
        }
        *error = u"member \"case_mode\" must be an integer from 0 to 5"_s;
        return false;
    }
    return false;
}

} // namespace

QByteArray rule_file_text(const RenameRules& rules)
{
    QByteArray out;
    out.reserve(4096);
    out += '{';
    static const RenameRules defaults;
    bool first = true;
    for (const RuleField& field : rule_fields()) {
        if (field.later && same_value(rules, defaults, field))
            continue;
        if (!first)
            out += ',';
        first = false;
        out += RULE_FILE_LINE_END;
        out += "  \"";
        out += field.name;
        out += "\": ";
        append_value(out, rules, field);
    }
    out += RULE_FILE_LINE_END;
    out += '}';
    return out;
}

std::optional<RenameRules> parse_rule_file(const QByteArray& content, QString* error)
{
    if (content.startsWith("\xEF\xBB\xBF")) {
        *error = u"the file begins with a byte-order mark"_s;
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(content);
    if (decoder.hasError()) {
        *error = u"the file is not valid UTF-8"_s;
        return std::nullopt;
    }
    QJsonParseError parse_error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parse_error);
    if (parse_error.error != QJsonParseError::NoError) {
        *error = u"invalid JSON at offset %1: %2"_s.arg(parse_error.offset).arg(parse_error.errorString());
        return std::nullopt;
    }
    if (!document.isObject()) {
        *error = u"the document is not a JSON object"_s;
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    RenameRules rules;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const RuleField* field = find_rule_field(it.key());
        if (field == nullptr) {
            *error = u"unknown member \"%1\""_s.arg(it.key());
            return std::nullopt;
        }
        if (!set_from_json(rules, *field, it.value(), error))
            return std::nullopt;
    }
    return rules;
}

std::optional<RenameRules> read_rule_file(const QString& path, QString* error)
{
    const Result<QByteArray> content = read_regular_file(path);
    if (!content) {
        *error = content.reason();
        return std::nullopt;
    }
    return parse_rule_file(*content, error);
}

bool write_rule_file(const RenameRules& rules, const QString& path, QString* error)
{
    if (QString refusal = special_file_refusal(path); !refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    QSaveFile file(path);
    // A file we may write in a folder we may not (no temporary file there).
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(rule_file_text(rules)) < 0 || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace quorlin
