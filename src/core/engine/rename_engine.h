#pragma once

#include "core/base/platform.h"
#include "core/engine/made_from_text.h"
#include "core/engine/numbering_indexes.h"
#include "core/engine/rename_rules.h"
#include "core/engine/rule_texts.h"
#include "core/engine/tag_template.h"
#include "core/meta/metadata_cache.h"
#include "core/text/text.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace quorlin {

class RegexCache;
struct EntryStatus;

// How a step that needs a file's metadata gets it when the cache lacks it.
enum class MetadataReading {
    Now, // read it on the spot (renaming, the command line)
    Deferred, // leave the name unchanged and say so in the notes (the window's preview)
};

// What one preview_rename call found out besides the name.
struct PreviewNotes {
    // A step waited for metadata (Deferred only): the name is not final, and
    // the file is to be read with `wanted`.
    bool metadata_pending = false;
    MetadataKey identity;
    MetadataKinds wanted = 0;
    // The auto-date step wanted the time taken and used the modification time.
    bool taken_missing = false;
};

// One result of execute_rename.
struct BatchRenameResult {
    QString old_path;
    QString new_path;
    bool success = false;
    QString message;
};

// Turns one path into the name it would get under `rules`. Steps return
// their input unchanged when anything goes wrong; no step throws. An engine
// keeps state between calls (the compiled pattern, buffers, the notes), so
// it serves one thread at a time; parallel work takes an engine per thread.
class RenameEngine {
public:
    RenameEngine();
    ~RenameEngine();
    RenameEngine(const RenameEngine&) = delete;
    RenameEngine& operator=(const RenameEngine&) = delete;

    RenameRules rules;
    // How the paths given to it are split into folders and a name.
    PathSyntax path_syntax = platform::path_syntax();
    // What was read of the files; the window shares it with its reader.
    std::shared_ptr<MetadataCache> metadata_cache = std::make_shared<MetadataCache>();
    MetadataReading metadata_reading = MetadataReading::Now;

    // Names as `other` does: its rules, path syntax and metadata cache (an
    // engine for another thread).
    void take_settings(const RenameEngine& other)
    {
        rules = other.rules;
        path_syntax = other.path_syntax;
        metadata_cache = other.metadata_cache;
    }

    // The new file name (name part and extension part, no folder).
    QString preview_rename(const QString& filepath, qint64 index = 0) const
    {
        return new_name(filepath, index).toString();
    }
    // The same name in the engine's own room, valid until the next call:
    // for a caller that only writes it out.
    QStringView new_name(const QString& filepath, qint64 index = 0) const;
    // The numbering index of each of `paths`, a batch in its order, under the rules.
    NumberingIndexes numbering_indexes(const QStringList& paths) const { return {paths, rules, path_syntax}; }
    void reset_counter();
    // The notes of the last preview_rename call.
    const PreviewNotes& preview_notes() const { return notes_; }
    // Renames each path within its own folder; one result per path, in order.
    // Defined in core/batch (engine_batch.cpp), beside the executor whose
    // checks it uses, which sit above the engine.
    QList<BatchRenameResult> execute_rename(const QStringList& files);

    // 包含扩展名 is ticked for an active regex step.
    bool regex_on_whole_name() const;
    // Whether a step reads more of a path than its file name (the file's
    // status or metadata, its folders); when none does, every path with the
    // same file name gets the same new name.
    bool reads_whole_path() const;
    // The pipeline on the name part.
    Text _apply_rules(Text name, const QString& filepath, qint64 index) const;

    // Steps 1 to 10 in pipeline order (the step checks of the pipeline run
    // before them), then the extension step. A step that changes nothing
    // hands its text back without a copy.
    Text _apply_regex(Text text) const;
    Text _apply_name(Text text, const QString& filepath) const;
    Text _apply_replace(Text text) const;
    Text _apply_case(Text text) const;
    Text _apply_remove(Text text) const;
    Text _apply_move_copy(Text text) const;
    Text _apply_add(Text text) const;
    Text _apply_auto_date(const Text& text, const QString& filepath) const;
    Text _apply_folder_name(const Text& text, const QString& filepath) const;
    Text _apply_numbering(Text text, qint64 index) const;
    Text _apply_ext_rules(Text ext) const;

    // Date text of a moment given as Unix time with microseconds, in local time.
    Text _format_date(qint64 unix_seconds, int microseconds) const;
    Text _format_number(qint64 n) const;
    // The start that makes a next batch go on from a batch whose highest
    // numbering index was `last_index`: the last number given plus the step.
    qint64 next_numbering_start(qint64 last_index) const;
    static Text _to_roman(qint64 n);
    static Text _to_base26(qint64 n);
    static Text _to_base_n(qint64 n, int base);

private:
    // The metadata kinds `kinds` of the entry `status` describes (empty for
    // anything but a regular file), or no value while reading is deferred.
    std::optional<FileMetadata> metadata_of(
        const QString& filepath, const EntryStatus& status, MetadataKinds kinds) const;
    Text apply_tag_template(Text text, const QString& filepath) const;
    // _format_number's text appended to `out`.
    void append_number(Text& out, qint64 n) const;

    int pass_counter_ = 0;
    mutable PreviewNotes notes_;
    // Compiled pattern, kept while the pattern text and flags stay the same.
    std::unique_ptr<RegexCache> regex_cache_;
    RuleTexts rule_text_;
    // The case step's exceptions, split once per change of the rule text.
    MadeFromText<std::vector<Text>> case_exceptions_;
    // The name step's tag template, parsed once per change of the rule text.
    MadeFromText<std::optional<TagTemplate>> tag_template_;
    // Kept from one name to the next so that their room is allocated once:
    // the name part the steps start from, a step's spare text (a step that
    // writes a new text writes it there and leaves its input as the spare),
    // the numbering step's number, and the new name in UTF-16.
    mutable Text name_buffer_;
    mutable Text spare_;
    mutable Text number_;
    mutable std::u16string utf16_buffer_;
};

} // namespace quorlin
