#include "ui/main_window/language_menu.h"

#include "core/records/interface_language.h"
#include "ui/dialogs/dialogs.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

// Each language under its own name, the same in every interface language.
struct Choice {
    QString text;
    const char* name;
    Language language;
};

const Choice CHOICES[] = {
    {u"中文"_s, "language_chinese", Language::Chinese},
    {u"English"_s, "language_english", Language::English},
};

const char* const TITLE = QT_TRANSLATE_NOOP("LanguageMenu", "语言 / Language");

QString translated(const char* text)
{
    return QCoreApplication::translate("LanguageMenu", text);
}

} // namespace

void add_language_menu(QMenu* menu, QWidget* window, Dialogs& dialogs, const QString& data_folder)
{
    QMenu* languages = menu->addMenu(translated(TITLE));
    languages->setObjectName(u"language_menu"_s);
    auto* group = new QActionGroup(languages);
    group->setExclusive(true);
    const Language running = interface_language(data_folder);
    for (const Choice& choice : CHOICES) {
        QAction* a = languages->addAction(choice.text);
        a->setObjectName(QLatin1StringView(choice.name));
        a->setCheckable(true);
        a->setChecked(choice.language == running);
        group->addAction(a);
        QObject::connect(a, &QAction::triggered, window, [window, &dialogs, data_folder, choice] {
            if (!store_language(data_folder, choice.language)) {
                dialogs.warning(window, translated(QT_TRANSLATE_NOOP("LanguageMenu", "错误")),
                    translated(QT_TRANSLATE_NOOP("LanguageMenu", "无法保存语言设置")));
                return;
            }
            dialogs.information(window, translated(TITLE),
                translated(QT_TRANSLATE_NOOP("LanguageMenu", "界面语言将在下次启动时生效。")));
        });
    }
}

} // namespace quorlin
