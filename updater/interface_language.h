#pragma once

class QCoreApplication;

namespace updater {

// English when QUORLIN_LANG is "en", or without it when the system locale's
// language is neither Chinese nor C/POSIX. The window passes its own choice
// through QUORLIN_LANG.
bool speaks_english();

// Installs the English translation of the updater's texts into `app`.
bool install_english(QCoreApplication& app);

} // namespace updater
