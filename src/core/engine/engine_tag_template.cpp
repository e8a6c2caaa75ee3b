#include "core/engine/rename_engine.h"

#include "core/engine/tag_template.h"
#include "core/fs/file_status.h"

namespace quorlin {

Text RenameEngine::apply_tag_template(Text text, const QString& filepath) const
{
    const auto tag_template = TagTemplate::parse(rule_text_(rules.name_fixed));
    if (!tag_template)
        return text;
    if (!tag_template->kinds())
        return tag_template->expand(FileMetadata {});
    const auto metadata = metadata_of(filepath, status_of(filepath, false), tag_template->kinds());
    return metadata ? tag_template->expand(*metadata) : text;
}

} // namespace quorlin
