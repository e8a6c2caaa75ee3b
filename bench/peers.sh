#!/bin/sh
# quorlin-cli against Python, perl file-rename and mmv on 10,000 and 100,000
# realistic names: dry run and real rename, relative and absolute paths,
# every result checked against the others; prints one table of ratios.
#
#   bench/peers.sh [BUILD_DIR] [COUNT...]
#   REPS=N repetitions (default 5); MODES="dry" or "real" for one half only;
#   BEFORE=BUILD_DIR another build, set side by side with this one;
#   RULES="a b" for some of the rules only
#
# Needs the targets quorlin-cli and rename_floor built in BUILD_DIR.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
[ $# -gt 0 ] && shift

# Debian's own interpreters, never a shim found on PATH.
for tool in /usr/bin/python3 /usr/bin/perl /usr/bin/file-rename /usr/bin/mmv; do
    if [ ! -x "$tool" ]; then
        echo "installing the peers from Debian (rename, mmv)" >&2
        DEBIAN_FRONTEND=noninteractive apt-get install -y rename mmv >/dev/null
        break
    fi
done
for target in quorlin-cli rename_floor; do
    if [ ! -x "$build/bin/$target" ]; then
        echo "build $target first: cmake --build $build --target quorlin-cli rename_floor" >&2
        exit 2
    fi
done
exec /usr/bin/python3 "$here/peers.py" "$build" "$@"
