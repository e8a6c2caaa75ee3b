// The floor of quorlin-cli's start: a program on Qt Core that makes its
// application object and ends, and nothing else. With an argument it ends
// before making it: what loading Qt Core and its libraries alone costs.
#include <QCoreApplication>

int main(int argc, char** argv)
{
    if (argc > 1)
        return 0;
    QCoreApplication app(argc, argv);
    return 0;
}
