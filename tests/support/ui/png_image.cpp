#include "support/ui/png_image.h"

#include <QBuffer>
#include <QImage>

namespace quorlin::test {

QByteArray png_image(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace quorlin::test
