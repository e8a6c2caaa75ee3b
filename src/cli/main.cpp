// Scaffolding until the command set lands.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << "quorlin-cli\n";
    return 0;
}
