#include "core/base/stoppable_sort.h"

#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

using namespace quorlin;

namespace {

// Keys with many ties (13 values), each item knowing its first place.
std::vector<std::pair<int, int>> tied_items(int count)
{
    std::vector<std::pair<int, int>> items;
    for (int i = 0; i < count; ++i)
        items.emplace_back(int((i * 7919L) % 13), i);
    return items;
}

bool key_less(const std::pair<int, int>& a, const std::pair<int, int>& b)
{
    return a.first < b.first;
}

} // namespace

class TestStoppableSort : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs are 4,096 items: sizes around one run, several, and an odd last one.
    void sorts_as_stable_sort_data()
    {
        QTest::addColumn<int>("count");
        for (const int count : {0, 1, 4095, 4096, 4097, 8192, 3 * 4096 + 5, 20000})
            QTest::addRow("%d", count) << count;
    }
    void sorts_as_stable_sort()
    {
        QFETCH(int, count);
        std::vector<std::pair<int, int>> items = tied_items(count);
        std::vector<std::pair<int, int>> expected = items;
        std::stable_sort(expected.begin(), expected.end(), key_less);
        QVERIFY(stoppable_stable_sort(items, key_less, nullptr));
        QVERIFY(items == expected);
        const auto greater = [](const auto& a, const auto& b) { return key_less(b, a); };
        std::stable_sort(expected.begin(), expected.end(), greater);
        std::vector<std::pair<int, int>> reversed = tied_items(count);
        QVERIFY(stoppable_stable_sort(reversed, greater, nullptr));
        QVERIFY(reversed == expected);
    }

    // A stop while the runs are sorted or while they are merged ends the
    // sort within one merge, never the whole of it.
    void a_stop_ends_it_soon_data()
    {
        QTest::addColumn<double>("stopped_at");
        QTest::newRow("first run") << 0.0;
        QTest::newRow("sorting runs") << 0.3;
        QTest::newRow("merging") << 0.9;
    }
    void a_stop_ends_it_soon()
    {
        QFETCH(double, stopped_at);
        constexpr int COUNT = 100000;
        long compared = 0;
        std::vector<std::pair<int, int>> items = tied_items(COUNT);
        const auto counted = [&](const auto& a, const auto& b) { return ++compared, key_less(a, b); };
        QVERIFY(stoppable_stable_sort(items, counted, nullptr));
        const long whole = compared;

        std::atomic<bool> stop {false};
        const long stop_after = long(double(whole) * stopped_at);
        compared = 0;
        const auto stopping = [&](const auto& a, const auto& b) {
            if (++compared > stop_after)
                stop.store(true);
            return key_less(a, b);
        };
        items = tied_items(COUNT);
        QVERIFY(!stoppable_stable_sort(items, stopping, &stop));
        QVERIFY2(compared - stop_after <= COUNT, qPrintable(QString::number(compared - stop_after)));
        QVERIFY(compared < whole);
    }
};

QTEST_APPLESS_MAIN(TestStoppableSort)
#include "tst_stoppable_sort.moc"
