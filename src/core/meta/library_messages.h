#pragma once

#include <QString>

namespace quorlin {

// The metadata libraries write their warnings and errors to the console by
// default; here they go to a sink (the error log) or nowhere.
enum class LibraryMessageLevel { Warning, Error };
using LibraryMessageSink = void (*)(LibraryMessageLevel, const QString&);

void set_library_message_sink(LibraryMessageSink sink);
void report_library_message(LibraryMessageLevel level, const QString& message);

// Installs the message handlers and the libraries' one-time set-up; cheap
// after the first call, safe from any thread.
void prepare_metadata_libraries();

} // namespace quorlin
