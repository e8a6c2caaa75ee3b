#pragma once

#include <QStringList>

namespace quorlin::cli {

// Each command gets the arguments after its name and returns the exit status.
int run_preview(const QStringList& args);
int run_rules(const QStringList& args);
int run_rename(const QStringList& args);
int run_fields(const QStringList& args);
int run_recover(const QStringList& args);
int run_history(const QStringList& args);
int run_undo(const QStringList& args);

// The whole help text on the standard output.
void print_help();

} // namespace quorlin::cli
