// Renders the program's icon from its SVG into the PNG and ICO files that
// the start-up icon search looks for.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: render_icon SVG OUTPUT_DIR\n");
        return 2;
    }
    const struct {
        const char* name;
        int size;
    } outputs[]
        = {{"inco.ico", 64}, {"Quorlin工具.png", 256}, {"文件Quorlin.png", 256}, {"Vellion01.ico", 32}};
    QDir().mkpath(args[2]);
    for (const auto& out : outputs) {
        QImageReader reader(args[1]);
        reader.setScaledSize(QSize(out.size, out.size));
        const QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "render_icon: %s\n", qPrintable(reader.errorString()));
            return 1;
        }
        const QString target = QDir(args[2]).filePath(QString::fromUtf8(out.name));
        QImageWriter writer(target);
        if (!writer.write(image)) {
            std::fprintf(
                stderr, "render_icon: %s: %s\n", qPrintable(target), qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
