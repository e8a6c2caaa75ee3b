#!/bin/sh
# quorlin-cli preview against a plain Python 3 loop doing the same steps on
# the same 100,000 names: a regex with a group reference, title case, a
# prefix and zero-padded numbering. Process start is included in both; the
# two run in alternation, five times each, and the medians are compared.
# Debian's /usr/bin/python3, never a shim found on PATH.
#
#   bench/cli_vs_python.sh [BUILD_DIR] [COUNT]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
count=${2:-100000}
cli=$build/bin/quorlin-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

/usr/bin/python3 - "$count" > "$work/paths.txt" <<'PY'
import sys
stems = ["IMG_{:05d} holiday_trip", "quarterly report {:05d} final (2)", "03 - track_{:05d} live",
         "scan-{:05d} contract copy", "Screenshot 2024-{:05d}"]
exts = [".JPG", ".docx", ".mp3", ".pdf", ".png"]
lines = ("/data/archive/{}/{}{}".format(i % 97, stems[i % 5].format(i), exts[i % 5])
         for i in range(int(sys.argv[1])))
sys.stdout.write("\n".join(lines) + "\n")
PY

cat > "$work/loop.py" <<'PY'
import re, sys
pattern = re.compile(r"(\d+)")
out = []
with open(sys.argv[1], encoding="utf-8") as f:
    for i, path in enumerate(f.read().splitlines()):
        name = path[max(path.rfind("/"), path.rfind("\\")) + 1:]
        dot = name.rfind(".")
        stem, ext = (name, "") if dot < 0 or name.startswith(".") else (name[:dot], name[dot:])
        stem = pattern.sub(r"n\1", stem)
        stem = stem.title()
        stem = "pre_" + stem
        stem = "{:06d}_".format(1 + i) + stem
        out.append(path + "\t" + stem + ext)
sys.stdout.write("\n".join(out) + "\n")
PY

run_cli() {
    "$cli" preview --paths-from "$work/paths.txt" \
        --set regex_enabled=true --set 'regex_pattern=(\d+)' --set 'regex_replace=n\1' \
        --set case_enabled=true --set case_mode=3 \
        --set add_enabled=true --set add_prefix=pre_ \
        --set numbering_enabled=true --set numbering_mode=1 --set numbering_type=8 \
        --set numbering_padding=6 --set numbering_separator=_
}
run_python() {
    /usr/bin/python3 "$work/loop.py" "$work/paths.txt"
}

# One wall-clock run in milliseconds, its time appended to $work/$1.ms.
time_run() {
    start=$(date +%s%N)
    "$1" > "$work/$1.out"
    end=$(date +%s%N)
    echo $(( (end - start) / 1000000 )) >> "$work/$1.ms"
}
median_ms() {
    sort -n "$work/$1.ms" | sed -n 3p
}

for rep in 1 2 3 4 5; do
    if [ $((rep % 2)) -eq 1 ]; then
        time_run run_cli; time_run run_python
    else
        time_run run_python; time_run run_cli
    fi
done
cli_ms=$(median_ms run_cli)
python_ms=$(median_ms run_python)
if cmp -s "$work/run_cli.out" "$work/run_python.out"; then same=yes; else same=NO; fi

echo "names:           $count"
echo "quorlin-cli:     ${cli_ms} ms"
echo "/usr/bin/python3: ${python_ms} ms"
echo "speed-up:        $(/usr/bin/python3 -c "print(f'{$python_ms / max($cli_ms, 1):.1f}x')")"
echo "identical output: $same"
