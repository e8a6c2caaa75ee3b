#!/usr/bin/env bash
# check_install.sh BUILD_DIR DESKTOP_FILE_VALIDATE APPSTREAMCLI SOURCE_DIR VERSION
set -euo pipefail
build="$1" validate_desktop="$2" appstreamcli="$3" source="$4" version="$5"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix with space"
export HOME="$work/home"
mkdir -p "$HOME"

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/quorlin bin/quorlin-cli lib/quorlin/updater lib/quorlin/modules/libquorlin_metadata_readers.so \
         share/applications/quorlin.desktop \
         share/metainfo/io.quorlin.Quorlin.metainfo.xml \
         share/icons/hicolor/scalable/apps/quorlin.svg \
         share/icons/hicolor/48x48/apps/quorlin.png \
         share/man/man1/quorlin-cli.1.gz share/man/man1/quorlin.1.gz \
         share/doc/quorlin/copyright share/doc/quorlin/changelog.gz \
         share/bash-completion/completions/quorlin-cli share/zsh/site-functions/_quorlin-cli \
         share/kio/servicemenus/quorlin-rename.desktop share/nemo/actions/quorlin-rename.nemo_action \
         share/file-manager/actions/quorlin-rename.desktop lib/quorlin/nautilus-rename \
         share/doc/quorlin/examples/thunar-uca.xml; do
    [ -e "$prefix/$f" ] || fail "not installed: $f"
done

"$validate_desktop" "$prefix/share/applications/quorlin.desktop" || fail "desktop entry"
"$appstreamcli" validate --no-net "$prefix/share/metainfo/io.quorlin.Quorlin.metainfo.xml" >/dev/null \
    || fail "metainfo"
# The metainfo takes the homepage and the screenshot from the settings.
cmake -DIN="$source/packaging/io.quorlin.Quorlin.metainfo.xml.in" -DOUT="$work/settings.metainfo.xml" \
    -DDEVELOPER="Quorlin maintainers" -DWEBSITE="https://www.example.org/?a=1&b=2" \
    -DSCREENSHOT="https://www.example.org/shot.png" -P "$source/packaging/metainfo.cmake"
grep -qF '<url type="homepage">https://www.example.org/?a=1&amp;b=2</url>' "$work/settings.metainfo.xml" \
    || fail "metainfo homepage"
grep -qF '<image>https://www.example.org/shot.png</image>' "$work/settings.metainfo.xml" || fail "metainfo screenshot"
"$appstreamcli" validate --no-net "$work/settings.metainfo.xml" >/dev/null || fail "metainfo with settings"

# Debian's machine-readable copyright, a changelog dpkg can read, manual
# pages that render every character without a roff warning.
head -n 1 "$prefix/share/doc/quorlin/copyright" \
    | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' || fail "copyright format"
zcat "$prefix/share/doc/quorlin/changelog.gz" | dpkg-parsechangelog -l - -S Version | grep -qx "$version" \
    || fail "changelog version"
for page in quorlin quorlin-cli; do
    warnings=$(zcat "$prefix/share/man/man1/$page.1.gz" | groff -ww -z -man 2>&1)
    [ -z "$warnings" ] || fail "$page.1: $warnings"
done
zcat "$prefix/share/man/man1/quorlin-cli.1.gz" | groff -man -Tutf8 -rLL=300n -P -cbou 2>/dev/null \
    | grep -qF '{"path": ..., "new_path": ..., "status": ..., "message": ...}' \
    || fail "quorlin-cli.1 drops quotes"

# Installing the program must not make it the opener of every folder.
! grep -q '^MimeType=.*inode/directory' "$prefix/share/applications/quorlin.desktop" \
    || fail "the desktop entry claims folders"
# The updater is started by the window only: not on every user's PATH.
[ ! -e "$prefix/bin/updater" ] || fail "updater in bin/"

# The file-manager actions. Dolphin's and Caja's formats extend the desktop
# entry with a type of their own and the keys that go with it; the validator
# knows neither, so exactly those findings are let through.
validate_action() {
    local file="$1" expected="$2" findings
    findings=$("$validate_desktop" "$file" 2>&1 | grep -vE "$expected" || true)
    [ -z "$findings" ] || fail "$file: $findings"
    grep -q '^Exec=quorlin %[FU]$' "$file" || fail "$file: no Exec line for a selection"
    grep -q '^Name=用 Quorlin 批量重命名$' "$file" || fail "$file: action name"
}
validate_action "$prefix/share/kio/servicemenus/quorlin-rename.desktop" \
    'key "(MimeType|Actions)" is present in group "Desktop Entry", but the type is "Service"'
validate_action "$prefix/share/file-manager/actions/quorlin-rename.desktop" \
    'value "Action" for key "Type"|key "(Tooltip|Profiles)" in group "Desktop Entry", but keys extending'
nemo="$prefix/share/nemo/actions/quorlin-rename.nemo_action"
[ "$(head -n 1 "$nemo")" = "[Nemo Action]" ] || fail "nemo action group"
for key in 'Name=用 Quorlin 批量重命名' 'Exec=quorlin %F' 'Selection=notnone' 'Extensions=any;'; do
    grep -qxF "$key" "$nemo" || fail "nemo action: no $key"
done
/usr/bin/python3 -c 'import sys, xml.dom.minidom as m; d = m.parse(sys.argv[1]);
assert d.getElementsByTagName("command")[0].firstChild.data == "quorlin %F"' \
    "$prefix/share/doc/quorlin/examples/thunar-uca.xml" || fail "thunar action"
# The Nautilus script hands on absolute paths, the shown folder without a selection.
mkdir -p "$work/fake" "$work/shown"
printf '#!/bin/sh\nprintf "%%s\\n" "$@"\n' > "$work/fake/quorlin"
chmod +x "$work/fake/quorlin"
got=$(cd "$work/shown" && PATH="$work/fake:$PATH" "$prefix/lib/quorlin/nautilus-rename" "-a b" "/x/y")
[ "$got" = "$(printf '%s\n' "$work/shown/-a b" /x/y)" ] || fail "nautilus script: $got"
got=$(cd "$work/shown" && PATH="$work/fake:$PATH" "$prefix/lib/quorlin/nautilus-rename")
[ "$got" = "$work/shown" ] || fail "nautilus script without selection: $got"

# The installed command-line tool works on a real folder from anywhere.
mkdir -p "$work/photos"
: > "$work/photos/a.JPG"
: > "$work/photos/b.JPG"
out=$(cd / && "$prefix/bin/quorlin-cli" preview --set ext_enabled=true --set ext_mode=1 \
      --set numbering_enabled=true --set numbering_mode=1 --set numbering_type=8 --set numbering_padding=2 \
      --set numbering_separator=_ "$work/photos/a.JPG" "$work/photos/b.JPG")
grep -q "01_a.jpg" <<<"$out" || fail "preview output: $out"
grep -q "02_b.jpg" <<<"$out" || fail "preview output: $out"

(cd / && "$prefix/bin/quorlin-cli" rename --set case_enabled=true --set case_mode=2 \
     "$work/photos/a.JPG" >/dev/null) || fail "rename"
[ -e "$work/photos/A.JPG" ] || fail "rename did not happen"
# An installation under a prefix keeps its operation log in the user's folder,
# also where bin/ could be written.
ls "$HOME/.quorlin/logs"/operations_*.log >/dev/null 2>&1 || fail "no operation log in ~/.quorlin/logs"
[ ! -e "$prefix/bin/logs" ] || fail "log folder created inside the installation"

# The installed window starts, takes a folder to open and names what it ignores.
set +e
QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/quorlin" "$work/photos" --no-such-option 2>"$work/quorlin.err"
status=$?
set -e
[ "$status" -eq 124 ] || fail "quorlin ended early with status $status: $(cat "$work/quorlin.err")"
grep -q -- '--no-such-option' "$work/quorlin.err" || fail "ignored argument not reported"

man -l "$prefix/share/man/man1/quorlin-cli.1.gz" >/dev/null 2>&1 || zcat "$prefix/share/man/man1/quorlin-cli.1.gz" | grep -q quorlin-cli \
    || fail "manual page"
echo "install check passed"
