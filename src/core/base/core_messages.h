#pragma once

#include <QString>

namespace quorlin {

// The core's texts of an entry's outcome and of what its file operations
// met. They stay Chinese where they are made, since the operation and error
// logs record them as they are; shown_message translates them where they are
// shown. %1 and %2 stand for what the core fills in.
enum class CoreText {
    Success,
    Unchanged,
    NoChangeNeeded,
    TargetExists,
    Trashed,
    Restored,
    CycleFailed,
    NameHoldsNull,
    PathUndecodable,
    PathWithoutName,
    NameEmpty,
    FolderNotCopied,
    CopyUnsupported,
    SourceChangedWhileCopied,
    NotRegularFile,
    NoTrash,
    NameTooLong,
    NameHoldsSeparator,
    NameReserved,
    FolderNotCreated,
    TargetNotTrashed,
    RecordNotWritten,
    OriginalFolderLeft,
    NowNamed,
    TemporaryNamesLeft,
    NotAtAnyName,
    MaybePartialCopy,
    LeftAtTemporaryName,
    // Why a web request got no answer.
    RequestCancelled,
    RequestTimedOut,
    ReplyTooLarge,
    InvalidAddress,
    InvalidHeader,
    // The status column's texts; the whole ones go before the marked message.
    UnchangedStatus,
    SuccessStatus,
    TargetExistsStatus,
    FolderNotCreatedStatus,
    FailedStatus,
};

// The Chinese text, as the core hands it on and the logs record it.
QString core_text(CoreText text);

// A message of the core in the interface language. A message that is no
// known text, and every message in Chinese, comes back as it is.
QString shown_message(const QString& message);

} // namespace quorlin
