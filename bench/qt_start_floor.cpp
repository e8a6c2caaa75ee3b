// The floor of quorlin-cli's start: a program on Qt Core that makes its
// application object and ends, and nothing else.
#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return 0;
}
