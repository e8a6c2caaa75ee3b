#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quorlin {

// A titled text shown in an information box.
struct HelpMessage {
    QString title;
    QString text;
    bool operator==(const HelpMessage&) const = default;
};

// All texts come in the interface language, except the example name below.

// The tag template's example name, Chinese in every language.
QString tag_example_name();

// The contents and index pages, as rich text.
HelpMessage help_contents();
HelpMessage help_index();

// A search topic: its key and its text.
struct HelpTopic {
    QString key;
    QString text;
};
QList<HelpTopic> help_topics();

// The search prompt's title and label.
HelpMessage help_search_prompt();
// The first topic whose lower-cased key contains the lower-cased keyword,
// or the not-found message.
HelpMessage help_search(const QString& keyword);

// The tips, one of which is drawn at random each time.
QStringList daily_tips();
QString daily_tip_title();

} // namespace quorlin
