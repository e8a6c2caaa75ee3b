#include "core/engine/rule_modules.h"

#include <array>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {
constexpr std::array<CaseMode, 5> CASE_ITEMS {
    CaseMode::UPPER, CaseMode::LOWER, CaseMode::TITLE, CaseMode::SENTENCE, CaseMode::INVERT};
} // namespace

bool RenameRules::*module_flag(RuleModule module)
{
    switch (module) {
    case RuleModule::Regex: return &RenameRules::regex_enabled;
    case RuleModule::Replace: return &RenameRules::replace_enabled;
    case RuleModule::Remove: return &RenameRules::remove_enabled;
    case RuleModule::Add: return &RenameRules::add_enabled;
    case RuleModule::AutoDate: return &RenameRules::auto_date_enabled;
    case RuleModule::Numbering: return &RenameRules::numbering_enabled;
    case RuleModule::Name: return &RenameRules::name_enabled;
    case RuleModule::Case: return &RenameRules::case_enabled;
    case RuleModule::MoveCopy: return &RenameRules::move_enabled;
    case RuleModule::FolderName: return &RenameRules::folder_name_enabled;
    case RuleModule::Ext: return &RenameRules::ext_enabled;
    }
    return nullptr;
}

bool module_has_content(RuleModule module, const RenameRules& r)
{
    switch (module) {
    case RuleModule::Regex: return !r.regex_pattern.isEmpty();
    case RuleModule::Replace: return !r.replace_find.isEmpty();
    case RuleModule::Remove:
        return r.remove_first_n > 0 || r.remove_last_n > 0 || r.remove_from > 0 || r.remove_to > 0
            || !r.remove_chars.isEmpty() || !r.remove_words.isEmpty() || r.remove_crop_mode > 0
            || r.remove_digits || r.remove_symbols || r.remove_chinese || r.remove_trim || r.remove_ds
            || r.remove_accents || r.remove_chars_check || r.remove_lead_dots > 0;
    case RuleModule::Add:
        return !r.add_prefix.isEmpty() || !r.add_suffix.isEmpty() || !r.add_insert.isEmpty();
    case RuleModule::AutoDate: return r.auto_date_pos > 0 || !r.auto_date_custom.isEmpty();
    case RuleModule::Numbering: return r.numbering_mode > 0;
    case RuleModule::Name: return r.name_mode > 0 || !r.name_fixed.isEmpty();
    case RuleModule::Case: return true;
    case RuleModule::MoveCopy: return r.move_copy_mode > 0 && r.move_copy_target > 0;
    case RuleModule::FolderName: return r.folder_name_pos > 0;
    case RuleModule::Ext: return r.ext_mode > 0 || !r.ext_fixed.isEmpty();
    }
    return false;
}

CaseMode case_mode_for_index(int index)
{
    if (index < 0 || index >= int(CASE_ITEMS.size()))
        return CaseMode::NONE;
    return CASE_ITEMS[std::size_t(index)];
}

int case_index_for_mode(CaseMode mode)
{
    for (std::size_t i = 0; i < CASE_ITEMS.size(); ++i) {
        if (CASE_ITEMS[i] == mode)
            return int(i);
    }
    return -1;
}

RenameRules start_rules()
{
    RenameRules rules;
    rules.auto_date_format = u"年月日"_s;
    rules.numbering_type = 8;
    rules.case_mode = case_mode_for_index(0);
    rules.folder_name_separator = u"_"_s;
    return rules;
}

} // namespace quorlin
