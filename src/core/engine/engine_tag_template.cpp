#include "core/engine/rename_engine.h"

#include "core/fs/file_status.h"

namespace quorlin {

Text RenameEngine::apply_tag_template(Text text, const QString& filepath) const
{
    const auto& tag_template = tag_template_(
        rules.name_fixed, [](const QString& typed) { return TagTemplate::parse(to_text(typed)); });
    if (!tag_template)
        return text;
    if (!tag_template->kinds())
        return tag_template->expand(FileMetadata {});
    const auto metadata = metadata_of(filepath, status_of(filepath, false), tag_template->kinds());
    return metadata ? tag_template->expand(*metadata) : text;
}

} // namespace quorlin
