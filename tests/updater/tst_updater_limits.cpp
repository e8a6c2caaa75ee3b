#include "parallel_cases.h"
#include "updater_sandbox.h"

#include "updater/package_install.h"

#include <QRandomGenerator>
#include <QTest>

#include <sys/stat.h>

using namespace quorlin::test;
using updater::InstallOutcome;

namespace {

QByteArray random_bytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator(11).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

enum class Limit {
    Expansion, // a zip of zeros
    DeclaredSize, // a member holding more than it declares
    FreeSpace, // members larger than the installation folder's volume
};

} // namespace

Q_DECLARE_METATYPE(InstallOutcome::Kind)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(Limit)

class TestUpdaterLimits : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void members_must_fit_the_free_space_data();
    void members_must_fit_the_free_space();
    void package_beyond_a_limit_is_refused_at_once_data();
    void package_beyond_a_limit_is_refused_at_once();
};

void TestUpdaterLimits::members_must_fit_the_free_space_data()
{
    QTest::addColumn<std::optional<qint64>>("free_space");
    QTest::addColumn<InstallOutcome::Kind>("kind");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("installed");

    const QStringList everything = strings({"a.bin", "dir/", "dir/b.bin"});
    QTest::newRow("one byte short") << std::optional<qint64>(999) << InstallOutcome::NotEnoughSpace
                                    << QStringLiteral(
                                           "{app}: the package needs 1000 bytes, only 999 are free")
                                    << QStringList {};
    QTest::newRow("just enough") << std::optional<qint64>(1000) << InstallOutcome::Done << QString()
                                 << everything;
    QTest::newRow("free space unknown")
        << std::optional<qint64>() << InstallOutcome::Done << QString() << everything;
}

// The updater's own file is left out, so its size does not count.
void TestUpdaterLimits::members_must_fit_the_free_space()
{
    QFETCH(std::optional<qint64>, free_space);
    QFETCH(InstallOutcome::Kind, kind);
    QFETCH(QString, error);
    QFETCH(QStringList, installed);

    UpdaterSandbox sandbox;
    QVERIFY(write_zip(sandbox.package(),
        {{QStringLiteral("a.bin"), random_bytes(600)}, {QStringLiteral("dir/"), {}, 040755},
            {QStringLiteral("dir/b.bin"), random_bytes(400)},
            {QStringLiteral("updater.exe"), random_bytes(5000)}}));
    updater::Descriptor package;
    QCOMPARE(updater::open_package(sandbox.package(), package).kind, InstallOutcome::Done);
    struct stat asked { };
    const updater::InstallRequest request {package.get(), sandbox.package(), sandbox.install,
        QStringLiteral("updater"), [](int) {},
        [&](int folder_fd) {
            ::fstat(folder_fd, &asked);
            return free_space;
        }};

    const InstallOutcome outcome = updater::install_package(request);

    QCOMPARE(outcome.kind, kind);
    QCOMPARE(outcome.error, QString(error).replace(QStringLiteral("{app}"), sandbox.install));
    QCOMPARE(listing(sandbox.install), installed);
    // The question is about the installation folder's volume.
    struct stat install { };
    QCOMPARE(::stat(QFile::encodeName(sandbox.install).constData(), &install), 0);
    QCOMPARE(asked.st_ino, install.st_ino);
}

void TestUpdaterLimits::package_beyond_a_limit_is_refused_at_once_data()
{
    QTest::addColumn<Limit>("limit");
    QTest::addColumn<QString>("log_line"); // its start
    QTest::addColumn<QString>("status");

    QTest::newRow("4 MiB of zeros in a few KiB")
        << Limit::Expansion
        << QStringLiteral("Package refused: {package}: its members expand to 4194307 bytes, "
                          "more than 100 times its size of ")
        << QStringLiteral("status: 安装失败：更新包异常");
    QTest::newRow("member larger than it declares")
        << Limit::DeclaredSize
        << QStringLiteral(
               "Package refused: {app}/grown.bin: the member holds more than the 1000 bytes it declares")
        << QStringLiteral("status: 安装失败：更新包异常");
    QTest::newRow("members larger than the free space")
        << Limit::FreeSpace
        << QStringLiteral("Package refused: {app}: the package needs 2097155 bytes, only ")
        << QStringLiteral("status: 安装失败：磁盘空间不足");
}

void TestUpdaterLimits::package_beyond_a_limit_is_refused_at_once()
{
    QFETCH(Limit, limit);
    QFETCH(QString, log_line);
    QFETCH(QString, status);

    UpdaterSandbox sandbox;
    sandbox.add_main_program();
    sandbox.tree.file(QStringLiteral("app/app.txt"), "old");
    const QByteArray zeros(4 * 1024 * 1024, '\0');
    QList<ZipMember> members;
    QStringList prefix;
    switch (limit) {
    case Limit::Expansion:
        members = {{QStringLiteral("app.txt"), "new"}, {QStringLiteral("zeros.bin"), zeros}};
        break;
    case Limit::DeclaredSize:
        members = {{QStringLiteral("grown.bin"), zeros, 0100644, 1000}, {QStringLiteral("app.txt"), "new"}};
        // Were the member written to its end, the system would stop the updater.
        prefix = QStringList {QStringLiteral("prlimit"), QStringLiteral("--fsize=1048576")};
        break;
    case Limit::FreeSpace:
        if (!small_volumes_possible(sandbox.install))
            QSKIP("no volume can be mounted here");
        members = {
            {QStringLiteral("app.txt"), "new"}, {QStringLiteral("blob.bin"), random_bytes(2 * 1024 * 1024)}};
        prefix = on_small_volume(sandbox.install, 1024);
        break;
    }
    QVERIFY(write_zip(sandbox.package(), members));

    const UpdaterRun run = sandbox.run({QStringLiteral("--zip"), sandbox.package()}, prefix);

    QCOMPARE(run.exit_code, 0);
    // One line: a refused package is not tried again.
    QCOMPARE(run.log.size(), 1);
    const QString expected = QString(log_line)
                                 .replace(QStringLiteral("{package}"), sandbox.package())
                                 .replace(QStringLiteral("{app}"), sandbox.install);
    QVERIFY2(run.log.constFirst().startsWith(expected), qPrintable(run.log.constFirst()));
    QCOMPARE(run.statuses(),
        QStringList(
            {QStringLiteral("status: 正在安装更新..."), status, QStringLiteral("finished: failure")}));
    QCOMPARE(listing(sandbox.install), strings({"app.txt", "quorlin"}));
    QCOMPARE(read_file(sandbox.tree.at(QStringLiteral("app/app.txt"))), QByteArray("old"));
    if (limit == Limit::FreeSpace)
        QCOMPARE(read_file(sandbox.install + QStringLiteral(".listing")), QByteArray());
    QVERIFY(QFile::exists(sandbox.package()));
    QCOMPARE(sandbox.restarted_from(500), QString());
}

QUORLIN_PARALLEL_TEST_MAIN(TestUpdaterLimits)
#include "tst_updater_limits.moc"
