#include "core/records/config_manager.h"
#include "core/records/interface_language.h"
#include "support/ui/window_harness.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

// Every text the English window shows at its start, menus and tips included,
// is English: a text marked in a table but shown untranslated fails here.
class TestEnglishTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void no_chinese_text_is_left();
};

void TestEnglishTexts::initTestCase()
{
    use_temporary_home();
    qputenv("QUORLIN_LANG", "en");
    QVERIFY(install_translations(*qApp, interface_language(data_folder())));
}

void TestEnglishTexts::no_chinese_text_is_left()
{
    WindowHarness h;
    QStringList texts;
    const auto add = [&](const QObject* owner, const QString& kind, const QString& text) {
        texts << owner->objectName() + u' ' + kind + u": "_s + text;
    };
    for (const QWidget* widget : h.w().findChildren<QWidget*>()) {
        add(widget, u"tip"_s, widget->toolTip());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(button, u"text"_s, button->text());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            add(label, u"text"_s, label->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            add(box, u"title"_s, box->title());
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            add(edit, u"placeholder"_s, edit->placeholderText());
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                add(combo, u"item"_s, combo->itemText(i));
        }
        if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
            for (int i = 0; i < header->count(); ++i)
                add(header, u"header"_s, header->model()->headerData(i, header->orientation()).toString());
        }
    }
    for (const QAction* action : h.w().findChildren<QAction*>()) {
        add(action, u"action"_s, action->text());
        add(action, u"status tip"_s, action->statusTip());
    }
    const QTreeWidget* tree = h.w().folder_tree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        add(tree, u"tree"_s, tree->topLevelItem(i)->text(0));
    QCOMPARE(texts.filter(u"Add (7)"_s).size(), 1);

    // Each language keeps its own name; the date orders are the rule's values.
    static const QRegularExpression DATA(u": (中文|[年月日时分秒]+)$"_s);
    static const QRegularExpression CHINESE(u"[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"_s);
    QStringList left;
    for (const QString& text : texts) {
        if (text.contains(CHINESE) && !text.contains(DATA))
            left << text;
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
}

QTEST_MAIN(TestEnglishTexts)
#include "tst_english_texts.moc"
