// Renders the program's icon from its SVG into the PNG and ICO files that
// the start-up icon search looks for and, when asked, into the sizes of the
// desktop's hicolor icon theme.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <cstdio>

namespace {

bool render(const QString& svg, int size, const QString& target)
{
    QImageReader reader(svg);
    reader.setScaledSize(QSize(size, size));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "render_icon: %s\n", qPrintable(reader.errorString()));
        return false;
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    QImageWriter writer(target);
    if (!writer.write(image)) {
        std::fprintf(stderr, "render_icon: %s: %s\n", qPrintable(target), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 4) {
        std::fprintf(stderr, "usage: render_icon SVG OUTPUT_DIR [HICOLOR_DIR]\n");
        return 2;
    }
    const struct {
        const char* name;
        int size;
    } outputs[]
        = {{"inco.ico", 64}, {"Quorlin工具.png", 256}, {"文件Quorlin.png", 256}, {"Vellion01.ico", 32}};
    for (const auto& out : outputs) {
        if (!render(args[1], out.size, QDir(args[2]).filePath(QString::fromUtf8(out.name))))
            return 1;
    }
    if (args.size() == 4) {
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString target = QStringLiteral("%1/%2x%2/apps/quorlin.png").arg(args[3]).arg(size);
            if (!render(args[1], size, target))
                return 1;
        }
    }
    return 0;
}
