#include "core/engine/utf8_rename.h"

#include "core/engine/rule_modules.h"
#include "core/fs/paths.h"

namespace quorlin {

namespace {

// Every module's switch but the replace step's is off.
bool only_replace_ticked(const RenameRules& rules)
{
    for (int m = 0; m <= int(RuleModule::Ext); ++m) {
        const auto module = RuleModule(m);
        if (module != RuleModule::Replace && rules.*module_flag(module))
            return false;
    }
    return true;
}

} // namespace

Utf8Rename::Utf8Rename(std::string find, std::string with)
    : find_(std::move(find))
    , with_(std::move(with))
{
}

std::optional<Utf8Rename> Utf8Rename::of(const RenameRules& rules)
{
    if (!only_replace_ticked(rules) || !rules.replace_enabled || rules.replace_find.isEmpty()
        || !rules.replace_case_sensitive)
        return std::nullopt;
    // The engine keeps a lone surrogate as a code point of its own, which
    // no well-formed name holds; its UTF-8 would be that of U+FFFD.
    if (!rules.replace_find.isValidUtf16() || !rules.replace_with.isValidUtf16())
        return std::nullopt;
    return Utf8Rename(rules.replace_find.toStdString(), rules.replace_with.toStdString());
}

std::string_view Utf8Rename::new_name(std::string_view file_name)
{
    // The replace step sees the name part only.
    const std::string_view name = file_name.substr(0, rule_extension_start(file_name));
    std::size_t at = name.find(find_);
    if (at == std::string_view::npos)
        return file_name;
    room_.clear();
    std::size_t copied = 0;
    while (at != std::string_view::npos) {
        room_.append(name, copied, at - copied).append(with_);
        copied = at + find_.size();
        at = name.find(find_, copied);
    }
    room_.append(file_name, copied);
    return room_;
}

} // namespace quorlin
