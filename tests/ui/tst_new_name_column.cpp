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
            QVERIFY(column.at(row).name.isNull());
        column.cell(column.size() - 1).name = u"last.txt"_s;
        QCOMPARE(column.at(column.size() - 1).name, u"last.txt"_s);
        QVERIFY(column.at(column.size() - 2).name.isNull());
        QVERIFY(column.at(NewNameColumn::PIECE + 1).name.isNull());
    }

    // A copy, as a conflict check holds it, keeps its cells while the column changes.
    void copy_keeps_its_cells()
    {
        NewNameColumn column({}, 3 * NewNameColumn::PIECE);
        column.cell(5).name = u"a.txt"_s;
        column.cell(2 * NewNameColumn::PIECE).name = u"b.txt"_s;
        const NewNameColumn copy = column;
        column.cell(5).name = u"changed.txt"_s;
        column.cell(2 * NewNameColumn::PIECE).manual = true;
        column.cell(NewNameColumn::PIECE).name = u"new.txt"_s;
        QCOMPARE(copy.at(5).name, u"a.txt"_s);
        QVERIFY(!copy.at(2 * NewNameColumn::PIECE).manual);
        QVERIFY(copy.at(NewNameColumn::PIECE).name.isNull());
        QCOMPARE(column.at(5).name, u"changed.txt"_s);
        QVERIFY(column.at(2 * NewNameColumn::PIECE).manual);
        QCOMPARE(column.at(2 * NewNameColumn::PIECE).name, u"b.txt"_s);
    }
};

QTEST_MAIN(TestNewNameColumn)
#include "tst_new_name_column.moc"
