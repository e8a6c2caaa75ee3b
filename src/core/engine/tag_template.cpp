#include "core/engine/tag_template.h"

#include "core/engine/date_pattern.h"
#include "core/engine/digits.h"

#include <array>

namespace quorlin {

namespace {

enum class FieldType { Text, Number, Taken };

struct TemplateField {
    std::u32string_view name;
    MetadataKinds kind;
    FieldType type;
    QString (*text)(const FileMetadata&) = nullptr;
    qint64 (*number)(const FileMetadata&) = nullptr;
};

const std::array<TemplateField, 12> FIELDS {{
    {U"artist", AUDIO_TAGS, FieldType::Text, [](const FileMetadata& m) { return m.audio.artist; }},
    {U"album", AUDIO_TAGS, FieldType::Text, [](const FileMetadata& m) { return m.audio.album; }},
    {U"title", AUDIO_TAGS, FieldType::Text, [](const FileMetadata& m) { return m.audio.title; }},
    {U"genre", AUDIO_TAGS, FieldType::Text, [](const FileMetadata& m) { return m.audio.genre; }},
    {U"track", AUDIO_TAGS, FieldType::Number, nullptr,
        [](const FileMetadata& m) { return qint64(m.audio.track); }},
    {U"year", AUDIO_TAGS, FieldType::Number, nullptr,
        [](const FileMetadata& m) { return qint64(m.audio.year); }},
    {U"make", PHOTO_METADATA, FieldType::Text, [](const FileMetadata& m) { return m.photo.make; }},
    {U"model", PHOTO_METADATA, FieldType::Text, [](const FileMetadata& m) { return m.photo.model; }},
    {U"lens", PHOTO_METADATA, FieldType::Text, [](const FileMetadata& m) { return m.photo.lens; }},
    {U"width", PHOTO_METADATA, FieldType::Number, nullptr,
        [](const FileMetadata& m) { return qint64(m.photo.width); }},
    {U"height", PHOTO_METADATA, FieldType::Number, nullptr,
        [](const FileMetadata& m) { return qint64(m.photo.height); }},
    {U"taken", PHOTO_METADATA, FieldType::Taken},
}};

constexpr std::u32string_view DEFAULT_TAKEN_PATTERN = U"%Y-%m-%d";
constexpr std::size_t MAX_PADDING = 20;

int field_index(std::u32string_view name)
{
    for (std::size_t i = 0; i < FIELDS.size(); ++i) {
        if (FIELDS[i].name == name)
            return int(i);
    }
    return -1;
}

// A number's padding spec: "0" and the width, as in "02".
std::optional<std::size_t> padding_of(const Text& spec)
{
    if (spec.empty())
        return 0;
    if (spec.size() < 2 || spec.size() > 3 || spec.front() != U'0')
        return std::nullopt;
    std::size_t width = 0;
    for (const char32_t c : spec.substr(1)) {
        if (c < U'0' || c > U'9')
            return std::nullopt;
        width = width * 10 + (c - U'0');
    }
    return width <= MAX_PADDING ? std::optional(width) : std::nullopt;
}

bool spec_fits(const TemplateField& field, const Text& spec)
{
    switch (field.type) {
    case FieldType::Text: return spec.empty();
    case FieldType::Number: return padding_of(spec).has_value();
    // A pattern is accepted or rejected whatever the date.
    case FieldType::Taken: return spec.empty() || format_date_pattern(spec, LocalTime {}).has_value();
    }
    return false;
}

// A tag may hold what no file name can: slashes, NUL and control characters.
void append_name_safe(Text& out, const QString& value)
{
    for (const char32_t c : to_text(value)) {
        const bool unsafe = c == U'/' || c < 0x20 || (c >= 0x7f && c < 0xa0);
        out.push_back(unsafe ? U'_' : c);
    }
}

} // namespace

std::optional<TagTemplate> TagTemplate::parse(std::u32string_view text)
{
    TagTemplate result;
    Piece piece;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const bool doubled = i + 1 < text.size() && text[i + 1] == c;
        if ((c == U'{' || c == U'}') && doubled) {
            piece.literal.push_back(c);
            ++i;
            continue;
        }
        if (c == U'}')
            return std::nullopt;
        if (c != U'{') {
            piece.literal.push_back(c);
            continue;
        }
        const std::size_t close = text.find(U'}', i + 1);
        if (close == std::u32string_view::npos)
            return std::nullopt;
        const std::u32string_view inside = text.substr(i + 1, close - i - 1);
        const std::size_t colon = inside.find(U':');
        piece.field = field_index(inside.substr(0, colon));
        if (piece.field < 0)
            return std::nullopt;
        if (colon != std::u32string_view::npos)
            piece.spec = Text(inside.substr(colon + 1));
        if (inside.find(U'{') != std::u32string_view::npos || !spec_fits(FIELDS[piece.field], piece.spec))
            return std::nullopt;
        result.kinds_ |= FIELDS[piece.field].kind;
        result.pieces_.push_back(std::move(piece));
        piece = {};
        i = close;
    }
    result.pieces_.push_back(std::move(piece));
    return result;
}

Text TagTemplate::expand(const FileMetadata& metadata) const
{
    Text out;
    for (const Piece& piece : pieces_) {
        out += piece.literal;
        if (piece.field < 0)
            continue;
        const TemplateField& field = FIELDS[piece.field];
        switch (field.type) {
        case FieldType::Text: append_name_safe(out, field.text(metadata)); break;
        case FieldType::Number:
            if (const qint64 value = field.number(metadata)) {
                append_digits(out, value, 10, qint64(*padding_of(piece.spec)));
            }
            break;
        case FieldType::Taken:
            if (const auto& taken = metadata.photo.taken) {
                const std::u32string_view pattern = piece.spec.empty() ? DEFAULT_TAKEN_PATTERN : piece.spec;
                out += format_date_pattern(pattern, wall_clock_time(*taken)).value_or(Text());
            }
            break;
        }
    }
    return out;
}

} // namespace quorlin
