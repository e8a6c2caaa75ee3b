#!/usr/bin/env bash
# check_completion.sh SOURCE_DIR BIN_DIR: the completion scripts load, and
# bash completes commands, fields and choice names from the built program.
set -euo pipefail
script="$1/packaging/completion/quorlin-cli.bash"
export PATH="$2:$PATH"
fail() { echo "FAIL: $*" >&2; exit 1; }

bash -n "$script" || fail "bash syntax"
if command -v zsh >/dev/null; then zsh -n "$1/packaging/completion/_quorlin-cli" || fail "zsh syntax"; fi

# Loaded as an interactive shell does: without errexit or nounset.
set +eu
# shellcheck source=/dev/null
source "$script"
complete -p quorlin-cli | grep -q -- '-F _quorlin_cli' || fail "not registered"

# complete WORDS...: what Tab offers for the last word.
complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _quorlin_cli
    printf '%s\n' "${COMPREPLY[@]}"
}
expect() {
    local want="$1"; shift
    local got
    got=$(complete_words "$@")
    [ "$got" = "$want" ] || fail "completing '$*': got '$got', want '$want'"
}
expect fields quorlin-cli fi
expect "numbering_type=" quorlin-cli rules --set numbering_t
expect lower-letters quorlin-cli rules --set numbering_type = lo
expect "$(printf 'none\nlower\nupper\ntitle\nsentence\ninvert')" quorlin-cli rules --set case_mode =
expect "$(printf 'true')" quorlin-cli rules --set ext_enabled = t
expect "--paths-from" quorlin-cli preview --paths
echo "completion check passed"
