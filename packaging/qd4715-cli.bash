# bash completion for qd4715-cli: commands, their options, and the values that have a
# short list (ports, baud rates, languages, faults) or are files and folders.

_qd4715_cli()
{
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion -n = || return
    else
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD-1]}
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
    fi

    local commands="info clock interval params live manual-record clear-count clear-pointer download decode export site"
    local globals="--port --baud --station --data-dir --simulate --fast --json --sim-fault --sim-memory --lang --unattended --wait --version --help"

    case $prev in
        --port)
            local devices
            devices=$(compgen -G '/dev/ttyUSB*'; compgen -G '/dev/ttyACM*'; compgen -G '/dev/ttyS*')
            COMPREPLY=($(compgen -W "COM1 COM2 COM3 COM4 $devices tcp:// modbus-tcp://" -- "$cur"))
            return ;;
        --baud)
            COMPREPLY=($(compgen -W "9600 19200 38400" -- "$cur"))
            return ;;
        --lang)
            COMPREPLY=($(compgen -W "en zh_CN system" -- "$cur"))
            return ;;
        --sim-fault)
            COMPREPLY=($(compgen -W "none silent exception badcrc short slow: drop: disconnect:" -- "$cur"))
            return ;;
        --data-dir)
            COMPREPLY=($(compgen -d -- "$cur"))
            return ;;
        --raw | --listing | --xls-out | --out | --sim-memory)
            COMPREPLY=($(compgen -f -- "$cur"))
            return ;;
        --station | --count | --period | --records | --set | --wait | --name)
            return ;;
    esac

    # The command word: the first word that is neither an option nor an option's value.
    local i command=
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --port | --baud | --station | --data-dir | --sim-fault | --sim-memory | --lang | --wait) ((i++)) ;;
            -*) ;;
            *) command=${words[i]}; break ;;
        esac
    done

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "$globals" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    local options=
    case $command in
        clock) options="--set-now --set" ;;
        params) options="--set" ;;
        live) options="--count --period" ;;
        clear-count | clear-pointer) options="--yes" ;;
        download) options="--all --new --raw --listing --xls --xls-out" ;;
        site) options="--name --fetch --no-fetch --period --from-archive --recorder" ;;
        decode) options="--records" ;;
        export) options="--records --out" ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options $globals" -- "$cur"))
    elif [[ $command == params ]]; then
        COMPREPLY=($(compgen -W "1 2" -- "$cur"))
    elif [[ $command == site && $prev == site ]]; then
        COMPREPLY=($(compgen -W "list add remove status" -- "$cur"))
    elif [[ $command == decode || $command == export ]]; then
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}

complete -F _qd4715_cli qd4715-cli
