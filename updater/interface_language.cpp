#include "updater/interface_language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace updater {

bool speaks_english()
{
    const QString code = qEnvironmentVariable("QUORLIN_LANG");
    if (code == u"en"_s || code == u"zh"_s)
        return code == u"en"_s;
    const QLocale::Language language = QLocale::system().language();
    return language != QLocale::Chinese && language != QLocale::C;
}

bool install_english(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(u":/translations/quorlin_en.qm"_s)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace updater
