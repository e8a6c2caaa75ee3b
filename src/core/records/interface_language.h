#pragma once

#include <QString>

#include <optional>

class QCoreApplication;
class QLocale;

namespace quorlin {

// The interface speaks Chinese, its source language, or English.
enum class Language { Chinese, English };

// The language a system locale gives: Chinese for a Chinese locale and for
// C/POSIX, English for any other.
Language language_of_locale(const QLocale& locale);

// The language chosen by `override_code` (QUORLIN_LANG: "zh" or "en"), else
// by the `stored` choice, else by the `system` locale. An unknown code is
// ignored.
Language choose_language(const QString& override_code, std::optional<Language> stored, const QLocale& system);

// The choice stored in the per-user data folder `data_folder`, if any.
std::optional<Language> stored_language(const QString& data_folder);

// Stores `language` as the choice for the next start.
bool store_language(const QString& data_folder, Language language);

// The language of this run: QUORLIN_LANG, the stored choice, the system
// locale. Programs call it once at start and keep the answer.
Language interface_language(const QString& data_folder);

// The code QUORLIN_LANG takes for `language`, "zh" or "en"; programs that
// start ours pass it on.
QString language_code(Language language);

// Installs the translations `language` needs into `app`: for Chinese, Qt's
// own texts (standard buttons, file dialog) from Qt's translations folder,
// read when the first text is asked for (without the file the source texts
// stand); for English, ours from the program's resources. Returns false,
// leaving the source texts, when the English translation is missing.
bool install_translations(QCoreApplication& app, Language language);

} // namespace quorlin
