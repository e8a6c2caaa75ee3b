#include "ui/main_window/new_name_column.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;

class TestNewNameColumn : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Cells never written, in missing or short pieces, show the old name.
    void unwritten_cells_show_the_old_name()
    {
        NewNameColumn column({NewNameColumn::Piece(3)}, 2 * NewNameColumn::PIECE + 5);
        column.append_rows(10);
        QCOMPARE(column.size(), 2 * NewNameColumn::PIECE + 15);
        for (const qsizetype row : {qsizetype(0), qsizetype(3), NewNameColumn::PIECE, column.size() - 1})
            QVERIFY(column.name(row).isNull());
        column.set(column.size() - 1, named(u"last.txt"_s));
        QCOMPARE(column.name(column.size() - 1), u"last.txt"_s);
        QVERIFY(column.name(column.size() - 2).isNull());
        QVERIFY(column.at(NewNameColumn::PIECE + 1).plain());
    }

    // A copy, as a conflict check holds it, keeps its cells while the column changes.
    void copy_keeps_its_cells()
    {
        NewNameColumn column({}, 3 * NewNameColumn::PIECE);
        column.set(5, named(u"a.txt"_s));
        column.set(2 * NewNameColumn::PIECE, named(u"b.txt"_s));
        const NewNameColumn copy = column;
        column.set(5, named(u"changed.txt"_s));
        NewNameCell manual = column.at(2 * NewNameColumn::PIECE);
        manual.manual = true;
        column.set(2 * NewNameColumn::PIECE, manual);
        column.set(NewNameColumn::PIECE, named(u"new.txt"_s));
        QCOMPARE(copy.name(5), u"a.txt"_s);
        QVERIFY(!copy.look(2 * NewNameColumn::PIECE).manual);
        QVERIFY(copy.name(NewNameColumn::PIECE).isNull());
        QCOMPARE(column.name(5), u"changed.txt"_s);
        QVERIFY(column.look(2 * NewNameColumn::PIECE).manual);
        QCOMPARE(column.at(2 * NewNameColumn::PIECE).name, u"b.txt"_s);
    }

    // The names of a piece share one text: each keeps its own, a name written
    // again replaces only its own, an empty name is not the old name, and a
    // cell set back to the old name shows it again.
    void names_of_one_piece_stay_apart()
    {
        NewNameColumn column({}, 4);
        column.set(0, named(u"first.txt"_s));
        column.set(1, named(u""_s));
        column.set(2, named(u"third.txt"_s));
        column.set(0, named(u"1.txt"_s));
        NewNameCell marked = named(u"中文名.txt"_s);
        marked.manual = true;
        column.set(3, marked);
        QCOMPARE(column.name(0), u"1.txt"_s);
        QVERIFY(!column.name(1).isNull());
        QVERIFY(column.name(1).isEmpty());
        QCOMPARE(column.name(2), u"third.txt"_s);
        QCOMPARE(column.at(3).name, u"中文名.txt"_s);
        QVERIFY(column.at(3).manual);
        QVERIFY(!column.look(2).manual);
        column.set(2, NewNameCell());
        QVERIFY(column.name(2).isNull());
        QCOMPARE(column.name(3), u"中文名.txt"_s);
    }

private:
    static NewNameCell named(const QString& name)
    {
        NewNameCell cell;
        cell.name = name;
        return cell;
    }
};

QTEST_MAIN(TestNewNameColumn)
#include "tst_new_name_column.moc"
