# Bash completion for quorlin-cli. Commands, options, fields and the names
# of the choices come from the program itself, so they always match it.

_quorlin_cli_values()
{
    # The values --set takes for field $2, from "quorlin-cli fields".
    "$1" fields 2>/dev/null | awk -F '\t' -v field="$2" '$1 == field && $2 ~ /^(flag|choice)$/ { print $4 }' |
        tr ',' '\n' | awk '{ print $NF }'
}

_quorlin_cli()
{
    local cli=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]} prev=""
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    # "=" breaks words: "--set case_mode=up" arrives as --set, case_mode, =, up.
    local field="" before=""
    if [[ $cur == "=" ]]; then
        field=$prev cur="" before=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $prev == "=" ]] && ((COMP_CWORD >= 3)); then
        field=${COMP_WORDS[COMP_CWORD - 2]} before=${COMP_WORDS[COMP_CWORD - 3]}
    fi
    if [[ -n $field && $before == --set ]]; then
        COMPREPLY=($(compgen -W "$(_quorlin_cli_values "$cli" "$field")" -- "$cur"))
        return
    fi

    if ((COMP_CWORD == 1)); then
        local commands
        commands=$("$cli" --help 2>/dev/null | sed -n 's/^  quorlin-cli \([a-z][a-z]*\).*/\1/p')
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi
    case $prev in
    --set)
        COMPREPLY=($(compgen -S = -W "$("$cli" fields 2>/dev/null | cut -f 1)" -- "$cur"))
        type compopt &>/dev/null && compopt -o nospace
        return
        ;;
    --to)
        COMPREPLY=($(compgen -d -- "$cur"))
        return
        ;;
    --order)
        COMPREPLY=($(compgen -W "given reverse" -- "$cur"))
        return
        ;;
    --rules | --paths-from | --undo-script)
        COMPREPLY=($(compgen -f -- "$cur"))
        return
        ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$("$cli" --help 2>/dev/null | grep -o -- '--[a-z][a-z-]*' | sort -u)" -- "$cur"))
    else
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}

complete -F _quorlin_cli quorlin-cli
