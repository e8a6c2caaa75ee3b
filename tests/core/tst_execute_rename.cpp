#include "core/engine/rename_engine.h"
#include "core/tst_file_ops_fixtures.h"
#include "support/temp_tree.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

class TestExecuteRename : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void results_in_input_order()
    {
        TempTree tree;
        for (const QString& name : {u"x1.txt"_s, u"x2.txt"_s, u"y2.txt"_s, u"keep.txt"_s})
            tree.file(name, name.toUtf8());
        RenameEngine engine;
        engine.rules.replace_enabled = true;
        engine.rules.replace_find = u"x"_s;
        engine.rules.replace_with = u"y"_s;
        const QStringList files {
            tree.at(u"x1.txt"_s), tree.at(u"keep.txt"_s), tree.at(u"x2.txt"_s), tree.at(u"gone_x.txt"_s)};
        const QList<BatchRenameResult> results = engine.execute_rename(files);
        QCOMPARE(results.size(), 4);
        const QList<std::tuple<QString, bool, QString>> expected {
            {tree.at(u"y1.txt"_s), true, u"成功"_s},
            {tree.at(u"keep.txt"_s), true, u"无需更改"_s},
            {tree.at(u"y2.txt"_s), false, u"目标文件已存在"_s},
            {QString(), false, u"No such file or directory"_s},
        };
        for (int i = 0; i < results.size(); ++i) {
            QCOMPARE(results.at(i).old_path, files.at(i));
            QCOMPARE(std::tuple(results.at(i).new_path, results.at(i).success, results.at(i).message),
                expected.at(i));
        }
        QCOMPARE(tree_listing(tree.path()),
            (QStringList {
                u"keep.txt=keep.txt"_s, u"x2.txt=x2.txt"_s, u"y1.txt=x1.txt"_s, u"y2.txt=y2.txt"_s}));
    }
};

QTEST_GUILESS_MAIN(TestExecuteRename)
#include "tst_execute_rename.moc"
