#pragma once

#include "core/meta/file_metadata.h"
#include "core/text/text.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quorlin {

// A name template with fields in braces, such as "{artist} - {title}" or
// "{track:02} {taken:%Y-%m-%d}"; "{{" and "}}" stand for braces.
class TagTemplate {
public:
    // No value for a malformed template, an unknown field or a spec that
    // does not fit its field.
    static std::optional<TagTemplate> parse(std::u32string_view text);

    // The kinds of metadata the fields need.
    MetadataKinds kinds() const { return kinds_; }
    Text expand(const FileMetadata& metadata) const;

private:
    struct Piece {
        Text literal; // text before the field
        int field = -1; // index into the field table, or -1 for none
        Text spec; // after the ":"
    };
    std::vector<Piece> pieces_;
    MetadataKinds kinds_ = 0;
};

} // namespace quorlin
