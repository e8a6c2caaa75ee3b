#include "core/engine/rename_engine.h"

#include "core/text/case_mapping.h"
#include "core/text/text_search.h"
#include "core/text/unicode_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

// A count or position from the record, clamped to the text's length.
std::size_t clamp_to(std::int64_t value, std::size_t length)
{
    return std::size_t(std::clamp<std::int64_t>(value, 0, std::int64_t(length)));
}

Text with_leading_dot(const QString& extension)
{
    Text out = to_text(extension);
    if (out.front() != U'.')
        out.insert(out.begin(), U'.');
    return out;
}

} // namespace

Text RenameEngine::_apply_name(Text text, const QString& filepath) const
{
    switch (rules.name_mode) {
    case 1: return Text();
    case 2: return rule_text_(rules.name_fixed);
    case 3: std::reverse(text.begin(), text.end()); return text;
    case 4: return apply_tag_template(std::move(text), filepath);
    default: return text;
    }
}

Text RenameEngine::_apply_replace(Text text) const
{
    return replace_all(std::move(text), rule_text_(rules.replace_find), rule_text_(rules.replace_with),
        !rules.replace_case_sensitive, spare_);
}

namespace {

Text changed_case(Text text, CaseMode mode)
{
    switch (mode) {
    case CaseMode::LOWER: return case_mapping::lower(std::move(text));
    case CaseMode::UPPER: return case_mapping::upper(std::move(text));
    case CaseMode::TITLE: return case_mapping::title_words(std::move(text));
    case CaseMode::SENTENCE: return case_mapping::sentence(text);
    case CaseMode::INVERT: return case_mapping::invert(text);
    case CaseMode::NONE: break;
    }
    return text;
}

bool same_ignoring_case(char32_t a, char32_t b)
{
    return a == b || unicode::fold_case(a) == unicode::fold_case(b);
}

// The exceptions as typed ("iPhone;USB;of").
std::vector<Text> exception_words(const QString& typed)
{
    std::vector<Text> words;
    for (const QString& word : typed.split(QRegularExpression(u"[;,]"_s), Qt::SkipEmptyParts)) {
        Text text = to_text(word.trimmed());
        if (!text.empty())
            words.push_back(std::move(text));
    }
    return words;
}

// Every whole word that matches an exception, ignoring case, is written as
// the exception is typed. Words end at anything but a letter or a number,
// "_" too, as title case sees them ("my_usb" takes "USB").
Text with_exceptions(Text text, const std::vector<Text>& exceptions)
{
    for (const Text& word : exceptions) {
        if (word.size() > text.size())
            continue;
        for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
            if (at > 0 && unicode::is_letter_or_number(text[at - 1]))
                continue;
            const std::size_t end = at + word.size();
            if (end < text.size() && unicode::is_letter_or_number(text[end]))
                continue;
            if (std::equal(word.begin(), word.end(), text.begin() + std::ptrdiff_t(at), same_ignoring_case)) {
                text.replace(at, word.size(), word);
                at = end - 1;
            }
        }
    }
    return text;
}

} // namespace

Text RenameEngine::_apply_case(Text text) const
{
    Text out = changed_case(std::move(text), rules.case_mode);
    if (!rules.case_exception.isEmpty())
        out = with_exceptions(std::move(out), case_exceptions_(rules.case_exception, exception_words));
    return out;
}

Text RenameEngine::_apply_move_copy(Text text) const
{
    const int mode = rules.move_copy_mode;
    const int target = rules.move_copy_target;
    if (text.empty() || mode == 0 || target == 0)
        return text;
    const std::size_t length = text.size();
    // Negative offsets and counts only come from hand-edited rule files; they act as 0.
    const std::int64_t offset = std::max(rules.move_copy_from, 0);
    const std::int64_t count = std::max(rules.move_copy_count, 0);
    if (offset >= std::int64_t(length))
        return text;

    const bool copy = mode == 1 || mode == 2;
    const bool from_start = mode == 1 || mode == 3;
    std::size_t begin = 0;
    std::size_t end = 0;
    if (from_start) {
        begin = std::size_t(offset);
        end = count > 0 ? clamp_to(offset + count, length) : length;
    } else {
        end = length - std::size_t(offset);
        begin = count > 0 ? clamp_to(std::int64_t(end) - count, length) : 0;
    }
    if (begin == end)
        return text;

    const Text piece = text.substr(begin, end - begin);
    Text rest = text;
    if (!copy)
        rest.erase(begin, end - begin);
    const Text& separator = rule_text_(rules.move_copy_separator);
    switch (target) {
    case 1: return joined({piece, separator, rest});
    case 2: return joined({rest, separator, piece});
    case 3: return rest.insert(clamp_to(count, rest.size()), piece);
    default: return text;
    }
}

Text RenameEngine::_apply_add(Text text) const
{
    const bool inserts = !rules.add_insert.isEmpty() && rules.add_insert_pos >= 0;
    const Text& insert = rule_text_(rules.add_insert);
    const Text& prefix = rule_text_(rules.add_prefix);
    const Text& suffix = rule_text_(rules.add_suffix);
    text.reserve(text.size() + (inserts ? insert.size() : 0) + prefix.size() + suffix.size());
    if (inserts)
        text.insert(clamp_to(rules.add_insert_pos, text.size()), insert);
    text.insert(0, prefix);
    text.append(suffix);
    return text;
}

Text RenameEngine::_apply_ext_rules(Text ext) const
{
    if (!rules.ext_enabled)
        return ext;
    switch (rules.ext_mode) {
    case 1: return case_mapping::lower(std::move(ext));
    case 2: return case_mapping::upper(std::move(ext));
    case 3:
        if (ext.empty() || ext.front() != U'.')
            return ext;
        return U'.' + case_mapping::sentence(ext.substr(1));
    case 4: return rules.ext_fixed.isEmpty() ? ext : with_leading_dot(rules.ext_fixed);
    case 5: return rules.ext_fixed.isEmpty() ? ext : ext.append(with_leading_dot(rules.ext_fixed));
    case 6: return Text();
    default: return ext;
    }
}

} // namespace quorlin
