#include "support/temp_tree.h"
#include "support/ui/folder_window.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/main_window/preview_conflicts.h"
#include "ui/widgets/resetable_group_box.h"

#include <QAction>
#include <QLabel>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

const QString RED = u"#ff0000"_s;
const QString DARK_BLUE = u"#000080"_s;
const QString BLUE = u"#0000ff"_s;

struct ConflictFixture : FolderWindow {
    using FolderWindow::FolderWindow;
    void fixed_name(const QString& name)
    {
        h.w().name_check->setChecked(true);
        h.w().name_mode->setCurrentIndex(2);
        h.w().name_fixed->setText(name);
    }
    bool marks_shown()
    {
        return QTest::qWaitFor([this] { return !h.w().preview_conflicts->checking(); }, 5000);
    }
    QStringList new_name_colours() const
    {
        QStringList out;
        for (int row = 0; row < h.rows(); ++row) {
            const QBrush brush = h.item(row, 1).foreground();
            out << (brush.style() == Qt::NoBrush ? QString() : brush.color().name());
        }
        return out;
    }
    QString count() const
    {
        const QLabel* label = h.window->conflict_count_label;
        return label->isVisibleTo(h.window.get()) ? label->text() : QString();
    }
};

} // namespace

class TestPreviewConflicts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        use_temporary_home();
        use_temporary_logs();
    }

    void rows_with_conflicts_are_marked()
    {
        ConflictFixture f({u"a.jpg"_s, u"b.jpg"_s, u"c.txt"_s, u"photo.png"_s, u"z.png"_s});
        f.select({0, 1, 4});
        f.fixed_name(u"photo"_s);
        QVERIFY(f.marks_shown());
        QCOMPARE(f.h.column(1),
            (QStringList {u"photo.jpg"_s, u"photo.jpg"_s, u"c.txt"_s, u"photo.png"_s, u"photo.png"_s}));
        QCOMPARE(f.h.column(7),
            (QStringList {QString(), u"重名: 第 1 行"_s, QString(), QString(), u"目标已存在"_s}));
        QCOMPARE(f.new_name_colours(), (QStringList {DARK_BLUE, RED, QString(), QString(), RED}));
        QCOMPARE(f.h.item(4, 7).foreground().color().name(), RED);
        QCOMPARE(f.count(), u"冲突: 2"_s);

        // Every row previewed: the unchanged photo.png keeps its name.
        f.h.w().clear_selection();
        QVERIFY(f.marks_shown());
        QCOMPARE(f.h.column(7),
            (QStringList {QString(), u"重名: 第 1 行"_s, QString(), QString(), u"重名: 第 4 行"_s}));
        QCOMPARE(f.new_name_colours(), (QStringList {BLUE, RED, BLUE, QString(), RED}));

        f.h.w().name_fixed->setText(u"x/y"_s);
        QVERIFY(f.marks_shown());
        QCOMPARE(f.h.column(7), QStringList(5, u"名称无效"_s));
        QCOMPARE(f.count(), u"冲突: 5"_s);

        f.h.w().name_fixed->setText(QString(300, u'n'));
        QVERIFY(f.marks_shown());
        QCOMPARE(f.h.column(7), QStringList(5, u"名称过长"_s));

        f.h.w().name_check->setChecked(false);
        QVERIFY(f.marks_shown());
        QCOMPARE(f.h.column(7), QStringList(5, QString()));
        QCOMPARE(f.count(), QString());
    }

    // A name marked red by one pass is plain again after a pass without the conflict.
    void marks_leave_with_their_conflict()
    {
        ConflictFixture f({u"a.jpg"_s, u"b.jpg"_s});
        f.fixed_name(u"photo"_s);
        QVERIFY(f.marks_shown());
        QCOMPARE(f.new_name_colours(), (QStringList {BLUE, RED}));
        f.h.w().name_check->setChecked(false);
        QVERIFY(f.marks_shown());
        QCOMPARE(f.new_name_colours(), (QStringList {QString(), QString()}));
        QCOMPARE(f.h.column(1), (QStringList {u"a.jpg"_s, u"b.jpg"_s}));
    }

    // A mark covers a row's own status (a rename's outcome) only while it is shown.
    void own_status_shows_again_when_its_mark_goes()
    {
        ConflictFixture f({u"a.jpg"_s, u"b.jpg"_s});
        f.select(QList<int> {0});
        f.fixed_name(u"x"_s);
        f.h.dialogs.question_answers.enqueue(true);
        f.h.w().execute_rename();
        QVERIFY(f.marks_shown());
        QCOMPARE(f.h.column(7), (QStringList {u"✓ 成功"_s, QString()}));
        f.fixed_name(u"b"_s);
        QVERIFY(f.marks_shown());
        QCOMPARE(f.h.column(7), (QStringList {u"目标已存在"_s, QString()}));
        QCOMPARE(f.h.item(0, 7).foreground().color().name(), RED);
        f.h.w().name_check->setChecked(false);
        QVERIFY(f.marks_shown());
        QCOMPARE(f.h.column(7), (QStringList {u"✓ 成功"_s, QString()}));
        QCOMPARE(f.h.item(0, 7).foreground().color().name(), u"#008000"_s);
    }

    // Rules changed faster than the check answers: only the newest answer shows.
    void no_stale_answer_for_a_newer_rule()
    {
        QStringList names;
        for (int k = 0; k < 2000; ++k)
            names << u"f%1.txt"_s.arg(k, 4, 10, QChar(u'0'));
        ConflictFixture f(names);
        f.fixed_name(u"same"_s);
        f.h.w().name_fixed->setText(u"same2"_s);
        f.h.w().name_mode->setCurrentIndex(0);
        QVERIFY(f.marks_shown());
        QCOMPARE(f.h.column(7).filter(u"重名"_s).size(), 0);
        QCOMPARE(f.count(), QString());
        f.h.w().name_mode->setCurrentIndex(2);
        QVERIFY(f.marks_shown());
        QCOMPARE(f.h.column(7).filter(u"重名: 第 1 行"_s).size(), 1999);
        QCOMPARE(f.count(), u"冲突: 1999"_s);
    }

    // 1.txt and 2.txt numbered from 2: a chain.
    void rename_order_follows_the_options_data()
    {
        QTest::addColumn<bool>("avoid_duplicates");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QStringList>("statuses");
        QTest::newRow("planned") << true << false << QStringList {u"✓ 成功"_s, u"✓ 成功"_s};
        QTest::newRow("table order") << false << false << QStringList {u"✗ 目标已存在"_s, u"✓ 成功"_s};
        QTest::newRow("reverse table order") << false << true << QStringList {u"✓ 成功"_s, u"✓ 成功"_s};
    }
    void rename_order_follows_the_options()
    {
        QFETCH(bool, avoid_duplicates);
        QFETCH(bool, reverse);
        QFETCH(QStringList, statuses);
        ConflictFixture f({u"1.txt"_s, u"2.txt"_s});
        QVERIFY(f.h.w().avoid_duplicates_action->isChecked());
        f.h.w().avoid_duplicates_action->setChecked(avoid_duplicates);
        f.h.w().reverse_rename_action->setChecked(reverse);
        f.h.w().name_check->setChecked(true);
        f.h.w().name_mode->setCurrentIndex(1);
        f.h.w().numbering_check->setChecked(true);
        f.h.w().numbering_mode->setCurrentIndex(1);
        f.h.w().numbering_start->setValue(2);
        QVERIFY(f.marks_shown());
        QCOMPARE(f.count(), QString());
        f.h.w().select_all_files();
        f.h.dialogs.question_answers.enqueue(true);
        f.h.w().execute_rename();
        QCOMPARE(
            f.h.dialogs.last().text, u"确定要重命名选中的 2 个文件吗？\n\n将应用以下模块: 编号, 文件名"_s);
        QCOMPARE(f.h.column(7), statuses);
    }

    // 新位置(13): the names taken where the entries go are marked before the
    // rename finds them; a copy into the entries' own folder takes every name.
    void names_taken_where_the_entries_go()
    {
        ConflictFixture f({u"a.jpg"_s, u"b.jpg"_s});
        TempTree target;
        target.file(u"a.jpg"_s, "held");
        f.h.w().new_location_path->setText(target.path());
        QVERIFY(f.marks_shown());
        QCOMPARE(f.h.column(7), (QStringList {u"目标已存在"_s, QString()}));
        QCOMPARE(f.count(), u"冲突: 1"_s);

        f.h.w().new_location_path->setText(f.tree.path());
        f.h.w().new_location_copy->setChecked(true);
        QVERIFY(f.marks_shown());
        QCOMPARE(f.h.column(7), QStringList(2, u"目标已存在"_s));

        f.h.w().new_location_copy->setChecked(false);
        f.h.w().new_location_path->setText(target.path());
        f.h.w().select_all_files();
        QVERIFY(f.marks_shown());
        QCOMPARE(f.h.column(7), (QStringList {u"目标已存在"_s, QString()}));
        f.h.dialogs.question_answers.enqueue(true);
        f.h.w().execute_rename();
        QCOMPARE(f.h.column(7), (QStringList {u"✗ 目标已存在"_s, u"✓ 成功"_s}));
        QCOMPARE(target.names(), (QStringList {u"a.jpg"_s, u"b.jpg"_s}));
    }

    void confirmation_counts_skipped_entries()
    {
        ConflictFixture f({u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s});
        f.fixed_name(u"photo"_s);
        f.h.w().select_all_files();
        f.h.dialogs.question_answers.enqueue(true);
        f.h.w().execute_rename();
        QCOMPARE(f.h.dialogs.last().text,
            u"确定要重命名选中的 3 个文件吗？\n\n将应用以下模块: 文件名\n\n其中 2 个条目有冲突，将被跳过。"_s);
        QCOMPARE(f.h.column(7), (QStringList {u"✓ 成功"_s, u"✗ 目标已存在"_s, u"✗ 目标已存在"_s}));
        QCOMPARE(f.tree.names(), (QStringList {u"b.jpg"_s, u"c.jpg"_s, u"photo.jpg"_s}));
        // The rename's outcomes stay when the next pass clears the marks.
        QVERIFY(f.marks_shown());
        QCOMPARE(f.h.column(7), (QStringList {u"✓ 成功"_s, u"✗ 目标已存在"_s, u"✗ 目标已存在"_s}));
    }
};

QTEST_MAIN(TestPreviewConflicts)
#include "tst_preview_conflicts.moc"
