#pragma once

// Updater tests spend nearly all their time in the updater's own pauses:
// five attempts with their retry pauses, five seconds on screen after a
// failure, ten seconds for a main program that does not end. The cases share
// nothing, so a test program started without arguments runs each case as a
// child process of its own, several at once, and reports them in order.
// With any argument (a case, -datatags, -v2) it is an ordinary test program.

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>
#include <vector>

namespace quorlin::test {

namespace parallel_cases {

// Mostly sleeping processes; the bound keeps memory in check on small machines.
constexpr int MOST_AT_ONCE = 16;

inline void print(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

// "function:tag" (or "function") for every case, in the order of the class.
inline QStringList list_cases(const QObject& test, const QString& program)
{
    QProcess lister;
    lister.start(program, {QStringLiteral("-datatags")});
    if (!lister.waitForFinished(-1) || lister.exitStatus() != QProcess::NormalExit || lister.exitCode() != 0)
        return {};
    const QString prefix = QString::fromLatin1(test.metaObject()->className()) + u' ';
    QStringList cases;
    for (const QString& line :
        QString::fromUtf8(lister.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(prefix))
            continue;
        const QString function_and_tag = line.mid(prefix.size());
        const qsizetype space = function_and_tag.indexOf(u' ');
        cases.append(space < 0 ? function_and_tag
                               : function_and_tag.left(space) + u':' + function_and_tag.mid(space + 1));
    }
    return cases;
}

struct Child {
    QProcess process;
    QString output_file;
};

inline std::unique_ptr<Child> start_case(
    const QString& program, const QString& test_case, const QString& output)
{
    auto child = std::make_unique<Child>();
    child->output_file = output;
    child->process.setProcessChannelMode(QProcess::MergedChannels);
    child->process.setStandardOutputFile(output);
    child->process.start(program, {test_case});
    return child;
}

// Whether the case passed; a passing case shows its PASS line, any other all it printed.
inline bool report_case(Child& child, const QString& test_case)
{
    child.process.waitForFinished(-1);
    QFile file(child.output_file);
    const QString output
        = file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    const bool passed = child.process.exitStatus() == QProcess::NormalExit && child.process.exitCode() == 0;
    if (!passed) {
        print(output);
        print(QStringLiteral("FAIL!  : case %1 ended with status %2%3\n")
                  .arg(test_case)
                  .arg(child.process.exitCode())
                  .arg(child.process.exitStatus() == QProcess::CrashExit ? QStringLiteral(" (crashed)")
                                                                         : QString()));
        return false;
    }
    for (const QString& line : output.split(u'\n')) {
        if (line.startsWith(QStringLiteral("PASS   : ")) && !line.endsWith(QStringLiteral("initTestCase()"))
            && !line.endsWith(QStringLiteral("cleanupTestCase()")))
            print(line + u'\n');
    }
    return true;
}

inline int run(QObject& test, int argc, char** argv)
{
    if (argc > 1)
        return QTest::qExec(&test, argc, argv);

    const QString program = QCoreApplication::applicationFilePath();
    const QStringList cases = list_cases(test, program);
    QTemporaryDir outputs;
    if (cases.isEmpty() || !outputs.isValid()) {
        print(QStringLiteral("FAIL!  : the test cases could not be listed\n"));
        return 1;
    }
    std::vector<std::unique_ptr<Child>> children(cases.size());
    const auto start = [&](qsizetype i) {
        children[i] = start_case(program, cases.at(i), outputs.filePath(QString::number(i)));
    };
    for (qsizetype i = 0; i < qMin<qsizetype>(MOST_AT_ONCE, cases.size()); ++i)
        start(i);
    int failed = 0;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        if (!report_case(*children[i], cases.at(i)))
            ++failed;
        children[i].reset();
        if (i + MOST_AT_ONCE < cases.size())
            start(i + MOST_AT_ONCE);
    }
    print(QStringLiteral("Totals: %1 passed, %2 failed, each case in a process of its own\n")
              .arg(cases.size() - failed)
              .arg(failed));
    return qMin(failed, 127);
}

} // namespace parallel_cases

} // namespace quorlin::test

// QTEST_GUILESS_MAIN, with the cases run side by side.
#define QUORLIN_PARALLEL_TEST_MAIN(TestObject)                                                               \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        QCoreApplication app(argc, argv);                                                                    \
        TestObject test;                                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return quorlin::test::parallel_cases::run(test, argc, argv);                                         \
    }
