# Shared by scripts/run and scripts/test: install what is missing, then build.
set -euo pipefail

QUORLIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QUORLIN_BUILD="${QUORLIN_BUILD_DIR:-$QUORLIN_ROOT/build}"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# ensure_packages LIST_FILE [EXTRA...]: apt-get installs the packages not yet installed.
ensure_packages() {
    local list="$1"; shift
    local wanted missing=()
    wanted=$(grep -v '^\s*#' "$list" | sed '/^\s*$/d')
    for pkg in $wanted "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}" >&2
        as_root apt-get update -qq >&2
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
    fi
}

# Build output goes to the error stream, so that `scripts/run cli ...` prints
# only what quorlin-cli prints.
build_quorlin() {
    local generator=()
    if [ ! -f "$QUORLIN_BUILD/CMakeCache.txt" ]; then
        command -v ninja >/dev/null && generator=(-G Ninja)
        cmake -S "$QUORLIN_ROOT" -B "$QUORLIN_BUILD" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
    fi
    cmake --build "$QUORLIN_BUILD" --parallel "$(nproc)" >&2
}
