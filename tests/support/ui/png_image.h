#pragma once

#include <QByteArray>

namespace quorlin::test {

// A PNG file's bytes: a picture of `width` by `height`, all blue, as the
// fake services serve avatars and advertisements.
QByteArray png_image(int width, int height);

} // namespace quorlin::test
