# SPDX-License-Identifier: MIT
# bash completion of vemro-data: its commands, their options, and .csv, .dat, .txt or .svg
# files where a command takes them. Installed as share/bash-completion/completions/vemro-data.

_vemro_data()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local commands="build dump check explain plot import help --help --version"
    if [ "$COMP_CWORD" -eq 1 ]; then
        mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$cur")
        return
    fi
    local command=${COMP_WORDS[1]}
    case $prev in
    -o)
        case $command in
        build) _vemro_data_files dat ;;
        plot) _vemro_data_files svg ;;
        import) _vemro_data_files csv ;;
        esac
        return
        ;;
    --table)
        mapfile -t COMPREPLY < <(compgen -W "1 2 3 4" -- "$cur")
        return
        ;;
    --fassung)
        mapfile -t COMPREPLY < <(compgen -W "2021 2013 2009" -- "$cur")
        return
        ;;
    esac
    if [[ $cur == -* ]]; then
        local options="--help"
        case $command in
        build | plot) options="-o --help" ;;
        import) options="--table --partial -o --help" ;;
        dump) options="--excel --fassung --help" ;;
        check) options="--fassung --help" ;;
        explain) options="--fassung --leistungen --raumbildende-ausbauten --anteil --umbau --nebenkosten --ust --help" ;;
        esac
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        return
    fi
    case $command in
    build) _vemro_data_files csv ;;
    import) _vemro_data_files txt ;;
    dump | check | plot) _vemro_data_files dat ;;
    explain)
        if [ "${COMP_WORDS[2]}" = --fassung ]; then
            # The edition (above), then the service, the zone and the rate step.
            case $((COMP_CWORD - 1)) in
            3) mapfile -t COMPREPLY < <(compgen -W "gebaeude innenraeume tragwerk waermeschutz bauakustik" -- "$cur") ;;
            4) mapfile -t COMPREPLY < <(compgen -W "1 2 3 4 5 I II III IV V" -- "$cur") ;;
            5) mapfile -t COMPREPLY < <(compgen -W "0 1 2 3 4" -- "$cur") ;;
            esac
            return
        fi
        # Vemro.dat, then the paragraph, the zone and the rate step.
        case $((COMP_CWORD - 1)) in
        1) _vemro_data_files dat ;;
        2) mapfile -t COMPREPLY < <(compgen -W "16 65 78 83" -- "$cur") ;;
        3) mapfile -t COMPREPLY < <(compgen -W "1 2 3 4 5 I II III IV V" -- "$cur") ;;
        4) mapfile -t COMPREPLY < <(compgen -W "Mindestsatz Viertelsatz Mittelsatz Dreiviertelsatz Vollsatz" -- "$cur") ;;
        esac
        ;;
    esac
}

# Files ending in .EXTENSION, and folders to go into.
_vemro_data_files()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    mapfile -t COMPREPLY < <(compgen -f -X "!*.$1" -- "$cur"; compgen -d -- "$cur")
    compopt -o filenames 2>/dev/null || true # only inside a completion
}

complete -F _vemro_data vemro-data
