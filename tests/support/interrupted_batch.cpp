#include "support/interrupted_batch.h"

#include "support/temp_tree.h"

#include <QProcess>
#include <QProcessEnvironment>

using namespace Qt::StringLiterals;

namespace quorlin::test {

bool interrupt_a_cli_rename(TempTree& tree)
{
    QStringList args {u"rename"_s, u"--set"_s, u"replace_enabled=true"_s, u"--set"_s, u"replace_find=x"_s,
        u"--set"_s, u"replace_with=y"_s};
    for (const QString& name : {u"x1.txt"_s, u"x2.txt"_s, u"x3.txt"_s})
        args << tree.file(name, name.toUtf8());
    QProcess killed;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QUORLIN_TEST_KILL_AT_STEP"_s, u"2+"_s);
    killed.setProcessEnvironment(env);
    killed.start(built_program(u"quorlin-cli"_s), args);
    return killed.waitForFinished() && killed.exitStatus() == QProcess::CrashExit;
}

} // namespace quorlin::test
