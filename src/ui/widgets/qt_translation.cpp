#include "ui/widgets/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace quorlin {

bool install_qt_translation(QCoreApplication& app, const QLocale& language)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(
            language, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace quorlin
