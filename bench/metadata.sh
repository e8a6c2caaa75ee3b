#!/bin/sh
# Names from metadata: runs bench_metadata (the window's first reading pass
# and later keystrokes on 10,000 JPEGs and 10,000 MP3s it makes, and
# quorlin-cli preview against exiftool on the JPEGs), installing the peer
# (Debian's libimage-exiftool-perl) first when it is missing.
#
#   bench/metadata.sh [BUILD_DIR] [COUNT]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
[ $# -gt 0 ] && shift

if [ ! -x /usr/bin/exiftool ]; then
    echo "installing the peer from Debian (libimage-exiftool-perl)" >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y libimage-exiftool-perl >/dev/null
fi
if [ ! -x "$build/bin/bench_metadata" ]; then
    echo "build bench_metadata first: cmake --build $build --target bench_metadata" >&2
    exit 2
fi
exec "$build/bin/bench_metadata" "$@"
