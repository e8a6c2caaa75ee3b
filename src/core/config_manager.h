#pragma once

#include "core/rename_rules.h"

#include <QString>

#include <optional>

namespace quorlin {

// Owns the per-user data folder and reads and writes rule files. Failures
// are written as one line to the error output; the caller shows its own box.
class ConfigManager {
public:
    // Creates the data folder (with missing parents); goes on without it
    // when it cannot be made.
    ConfigManager();

    // The per-user data folder, ".quorlin" in the home folder.
    const QString CONFIG_DIR;

    bool save_rules(const RenameRules& rules, const QString& path) const;
    std::optional<RenameRules> load_rules(const QString& path) const;
};

} // namespace quorlin
