#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace quorlin {

// Integer values are fixed: rule files store them.
enum class CaseMode : int {
    NONE = 0,
    LOWER = 1,
    UPPER = 2,
    TITLE = 3,
    SENTENCE = 4,
    INVERT = 5,
};

// The single list of rule fields, in declaration order (which is also the key
// order of a rule file). Every consumer of the field list — the record, the
// rule-file writer and reader, quorlin-cli's --set — expands this table.
// X(kind, name, default)
// clang-format off
#define QUORLIN_RULE_FIELDS(X)                       \
    X(Flag, regex_enabled, false)                    \
    X(Text, regex_pattern, u"")                      \
    X(Text, regex_replace, u"")                      \
    X(Flag, regex_case_insensitive, false)           \
    X(Flag, replace_enabled, false)                  \
    X(Text, replace_find, u"")                       \
    X(Text, replace_with, u"")                       \
    X(Flag, replace_case_sensitive, false)           \
    X(Flag, remove_enabled, false)                   \
    X(Number, remove_first_n, 0)                     \
    X(Number, remove_last_n, 0)                      \
    X(Number, remove_from, 0)                        \
    X(Number, remove_to, 0)                          \
    X(Text, remove_chars, u"")                       \
    X(Text, remove_words, u"")                       \
    X(Number, remove_crop_mode, 0)                   \
    X(Text, remove_crop_text, u"")                   \
    X(Flag, remove_digits, false)                    \
    X(Flag, remove_chinese, false)                   \
    X(Flag, remove_trim, false)                      \
    X(Flag, remove_ds, false)                        \
    X(Flag, remove_accents, false)                   \
    X(Flag, remove_chars_check, false)               \
    X(Flag, remove_symbols, false)                   \
    X(Number, remove_lead_dots, 0)                   \
    X(Flag, add_enabled, false)                      \
    X(Text, add_prefix, u"")                         \
    X(Text, add_suffix, u"")                         \
    X(Text, add_insert, u"")                         \
    X(Number, add_insert_pos, 0)                     \
    X(Flag, add_word_space, false)                   \
    X(Flag, auto_date_enabled, false)                \
    X(Number, auto_date_mode, 0)                     \
    X(Text, auto_date_format, u"YMD")                \
    X(Number, auto_date_pos, 0)                      \
    X(Text, auto_date_sep, u"")                      \
    X(Text, auto_date_connect, u"_")                 \
    X(Text, auto_date_custom, u"")                   \
    X(Flag, auto_date_center, false)                 \
    X(Number, auto_date_distance, 0)                 \
    X(Flag, numbering_enabled, false)                \
    X(Number, numbering_mode, 0)                     \
    X(Number, numbering_start, 1)                    \
    X(Number, numbering_increment, 1)                \
    X(Number, numbering_padding, 0)                  \
    X(Text, numbering_separator, u"")                \
    X(Number, numbering_insert_pos, 0)               \
    X(Number, numbering_break, 0)                    \
    X(Number, numbering_type, 0)                     \
    X(Number, numbering_roman, 0)                    \
    X(Flag, name_enabled, false)                     \
    X(Number, name_mode, 0)                          \
    X(Text, name_fixed, u"")                         \
    X(Flag, case_enabled, false)                     \
    X(Case, case_mode, CaseMode::NONE)               \
    X(Text, case_exception, u"")                     \
    X(Flag, move_enabled, false)                     \
    X(Number, move_copy_mode, 0)                     \
    X(Number, move_copy_from, 0)                     \
    X(Number, move_copy_target, 0)                   \
    X(Number, move_copy_count, 0)                    \
    X(Text, move_copy_separator, u"")                \
    X(Flag, ext_enabled, false)                      \
    X(Number, ext_mode, 0)                           \
    X(Text, ext_fixed, u"")                          \
    X(Flag, folder_name_enabled, false)              \
    X(Number, folder_name_pos, 0)                    \
    X(Text, folder_name_separator, u"")              \
    X(Number, folder_name_levels, 1)

// Fields added later, after the others: a rule file holds one only when it
// differs from its default, so a rule set that does not use it saves
// byte for byte as before, and older files load as they did.
#define QUORLIN_LATER_RULE_FIELDS(X)                 \
    X(Flag, regex_include_ext, false)                \
    X(Flag, numbering_folder, false)
// clang-format on

enum class RuleFieldKind { Flag, Number, Text, Case };

namespace rule_field_types {
using Flag = bool;
using Number = int;
using Text = QString;
using Case = CaseMode;

template <typename T> struct DefaultOf {
    static constexpr T make(T value) { return value; }
};
template <> struct DefaultOf<QString> {
    static QString make(const char16_t* value) { return QString::fromUtf16(value); }
};
} // namespace rule_field_types

// The flat record of every module setting. A default record changes no name.
struct RenameRules {
#define QUORLIN_DECLARE_RULE_FIELD(kind, name, def)                                                          \
    rule_field_types::kind name = rule_field_types::DefaultOf<rule_field_types::kind>::make(def);
    QUORLIN_RULE_FIELDS(QUORLIN_DECLARE_RULE_FIELD)
    QUORLIN_LATER_RULE_FIELDS(QUORLIN_DECLARE_RULE_FIELD)
#undef QUORLIN_DECLARE_RULE_FIELD

    bool operator==(const RenameRules&) const = default;
};

// Metadata of one field: its name, its kind and where it lives in the record.
// Exactly the member pointer that matches `kind` is set.
struct RuleField {
    const char* name;
    RuleFieldKind kind;
    bool RenameRules::*flag = nullptr;
    int RenameRules::*number = nullptr;
    QString RenameRules::*text = nullptr;
    CaseMode RenameRules::*case_mode = nullptr;
    // Written to a rule file only when it differs from its default.
    bool later = false;
};

#define QUORLIN_COUNT_RULE_FIELD(kind, name, def) +1
inline constexpr std::size_t RULE_FIELD_COUNT
    = 0 QUORLIN_RULE_FIELDS(QUORLIN_COUNT_RULE_FIELD) QUORLIN_LATER_RULE_FIELDS(QUORLIN_COUNT_RULE_FIELD);
#undef QUORLIN_COUNT_RULE_FIELD
static_assert(RULE_FIELD_COUNT == 71);

// Every field, in declaration order.
const std::array<RuleField, RULE_FIELD_COUNT>& rule_fields();

// The field called `name`, or nullptr.
const RuleField* find_rule_field(QStringView name);

} // namespace quorlin
