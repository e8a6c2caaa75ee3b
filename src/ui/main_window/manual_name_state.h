#pragma once

#include <QHash>
#include <QString>

#include <optional>

class QTimer;

namespace quorlin {

// Names given by hand: by the pair import, the name tools or the new-name
// cell's editor. They stand in for the rules' names until cleared.
struct ManualNameState {
    // The bare new name of each entry that has one, by the entry's full path.
    QHash<QString, QString> manual_names;
    // The answer to keeping them when the rules change, once the user gave it.
    std::optional<bool> keep_manual_names;
    // A second single click on a new-name cell opens its editor once the
    // double-click time is over, so that a double click keeps its meaning.
    QTimer* new_name_edit_timer = nullptr;
    int clicked_new_name_row = -1;
    int new_name_edit_row = -1;
};

} // namespace quorlin
