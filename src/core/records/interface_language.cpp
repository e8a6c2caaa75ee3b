#include "core/records/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTranslator>

#include <mutex>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

const QString STORED_CHOICE_FILE = u"language"_s;

std::optional<Language> language_of_code(const QString& code)
{
    if (code == u"zh"_s)
        return Language::Chinese;
    if (code == u"en"_s)
        return Language::English;
    return std::nullopt;
}

// Qt's own Chinese texts, read at the first text asked for: most runs of
// quorlin-cli show none, and finding and mapping the file is a good part
// of its start. The first text is asked for under Qt's translation lock,
// which is why translators are installed only at start.
class DeferredQtTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(
        const char* context, const char* source_text, const char* disambiguation, int n) const override
    {
        std::call_once(loaded_, [this] {
            // Without the file the source texts stand.
            static_cast<void>(texts_.load(QLocale(QLocale::Chinese, QLocale::China), u"qtbase"_s, u"_"_s,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        });
        return texts_.translate(context, source_text, disambiguation, n);
    }

private:
    mutable std::once_flag loaded_;
    mutable QTranslator texts_;
};

} // namespace

Language language_of_locale(const QLocale& locale)
{
    const QLocale::Language language = locale.language();
    return language == QLocale::Chinese || language == QLocale::C ? Language::Chinese : Language::English;
}

Language choose_language(const QString& override_code, std::optional<Language> stored, const QLocale& system)
{
    if (const auto chosen = language_of_code(override_code))
        return *chosen;
    return stored ? *stored : language_of_locale(system);
}

QString language_code(Language language)
{
    return language == Language::Chinese ? u"zh"_s : u"en"_s;
}

std::optional<Language> stored_language(const QString& data_folder)
{
    QFile file(QDir(data_folder).filePath(STORED_CHOICE_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return language_of_code(QString::fromUtf8(file.readAll()).trimmed());
}

bool store_language(const QString& data_folder, Language language)
{
    QSaveFile file(QDir(data_folder).filePath(STORED_CHOICE_FILE));
    return file.open(QIODevice::WriteOnly) && file.write(language_code(language).toUtf8() + '\n') > 0
        && file.commit();
}

Language interface_language(const QString& data_folder)
{
    return choose_language(
        qEnvironmentVariable("QUORLIN_LANG"), stored_language(data_folder), QLocale::system());
}

bool install_translations(QCoreApplication& app, Language language)
{
    if (language == Language::Chinese)
        return QCoreApplication::installTranslator(new DeferredQtTranslator(&app));
    auto* translator = new QTranslator(&app);
    if (!translator->load(u":/translations/quorlin_en.qm"_s)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace quorlin
