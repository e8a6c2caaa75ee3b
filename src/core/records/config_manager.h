#pragma once

#include "core/engine/rename_rules.h"

#include <QString>

#include <optional>

namespace quorlin {

// Creates `path` (and missing parents) readable by the user alone, whatever
// the umask; an existing folder is left as it is. It holds the login token.
void make_private_folder(const QString& path);

// The per-user data folder, ".quorlin" in the home folder. Looking it up
// creates nothing: a program that only reads leaves no folder behind.
QString data_folder();

// Creates the data folder, as make_private_folder does, when `path` lies
// directly in it: whichever write comes first makes it private.
void make_data_folder_for(const QString& path);

// The failures of saving and of loading a rule file, in the interface language.
QString rules_not_saved_text();
QString rules_not_loaded_text();

// Owns the per-user data folder and reads and writes rule files. Failures
// are written as one line to the error output; the caller shows its own box.
class ConfigManager {
public:
    // Creates the data folder (with missing parents); goes on without it
    // when it cannot be made.
    ConfigManager();

    // The per-user data folder, data_folder().
    const QString CONFIG_DIR;

    bool save_rules(const RenameRules& rules, const QString& path) const;
    std::optional<RenameRules> load_rules(const QString& path) const;
};

} // namespace quorlin
