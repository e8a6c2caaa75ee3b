#include "updater/member_path.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace updater {

namespace {

bool is_separator(QChar c)
{
    return c == u'/' || c == u'\\';
}

// Drops "C:" and "\\server\share" (either separator) from the front.
QString without_drive_or_share(const QString& name)
{
    if (name.size() >= 2 && name.at(1) == u':' && name.at(0).isLetter() && name.at(0).unicode() < 128)
        return name.mid(2);
    if (name.size() >= 2 && is_separator(name.at(0)) && is_separator(name.at(1))) {
        static const QRegularExpression share(uR"(^[\\/]{2}[^\\/]*(?:[\\/]+[^\\/]*)?)"_s);
        return name.mid(share.match(name).capturedLength());
    }
    return name;
}

QString safe_segment(QString segment)
{
    static const QString forbidden = u":<>|\"?*"_s;
    for (QChar& c : segment) {
        if (forbidden.contains(c))
            c = u'_';
    }
    while (segment.endsWith(u'.'))
        segment.chop(1);
    return segment;
}

} // namespace

QStringList member_segments(const QString& name)
{
    static const QRegularExpression separators(uR"([\\/])"_s);
    QStringList segments;
    for (const QString& raw : without_drive_or_share(name).split(separators, Qt::SkipEmptyParts)) {
        if (raw == u"."_s || raw == u".."_s)
            continue;
        const QString segment = safe_segment(raw);
        if (!segment.isEmpty())
            segments.append(segment);
    }
    return segments;
}

bool is_directory_member(const QString& name)
{
    return !name.isEmpty() && is_separator(name.back());
}

bool names_the_updater(const QString& name, const QStringList& segments, const QString& own_file_name)
{
    if (name.contains(u"updater.exe"_s, Qt::CaseInsensitive))
        return true;
    return !segments.isEmpty() && !own_file_name.isEmpty()
        && segments.constLast().compare(own_file_name, Qt::CaseInsensitive) == 0;
}

} // namespace updater
