#!/usr/bin/env bash
# The keyboard of the program's users on an X display, and typing on it with real key events
# (xdotool). Source it, or run it as `slovak_keyboard.sh type TOKEN...` (or type-characters).
#
#   use_slovak_keyboard
#       sets the Slovak layout on $DISPLAY, and one spare key that carries two letters of its own
#       (ř, and ě with Shift), as a keyboard with extra letters has. Set it before the programs
#       that are to use it start: Wine reads the keyboard once, when a program starts. On a
#       display that no client holds open, the X server resets the keyboard as the last one
#       leaves (start Xvfb with -noreset, or set it while another client runs).
#   save_keyboard FILE / restore_keyboard FILE
#       keep the display's keyboard in a file and set it back from there
#   slovak_keys TEXT
#       prints the key names (xdotool's, one per line) that type TEXT on that keyboard: the
#       layout's own keys, its dead keys (acute, caron, diaeresis, circumflex) and a letter for
#       the letters it has no key for, and the spare key for ř and ě
#   type_on_slovak_keyboard TOKEN...
#       types each TOKEN: a text, or +Name for one key by its name (+Tab)
#   type_characters TOKEN...
#       the same, as an on-screen keyboard types on X: each letter the layout has no key of its
#       own for is put on a free key while the program runs (one key a letter), and typed there.
#       The keys stay: xdotool's own way, a key bound for one letter and unbound at once, races
#       with the program, which reads the new keymap only when it gets to the notice of the change
#       and then may find the key unbound again.

# The spare key: a keycode that Xvfb's and the Slovak layout's maps leave without symbols and in
# no modifier. Under Wine it gets a virtual key of its own, and its releases arrive.
SLOVAK_KEYBOARD_SPARE_KEYCODE=97
# More such keycodes, for the letters that type_characters puts on keys of their own.
SLOVAK_KEYBOARD_FREE_KEYCODES=(103 120 132 149 154 168 178 183 184 197 202 217)

declare -gA SLOVAK_KEY_NAMES=(
    [á]=aacute [ä]=adiaeresis [č]=ccaron [é]=eacute [í]=iacute [ľ]=lcaron [ň]=ncaron
    [ô]=ocircumflex [š]=scaron [ť]=tcaron [ú]=uacute [ý]=yacute [ž]=zcaron
    [ď]="dead_caron d" [ĺ]="dead_acute l" [ó]="dead_acute o" [ŕ]="dead_acute r"
    [Á]="dead_acute A" [Ä]="dead_diaeresis A" [Č]="dead_caron C" [Ď]="dead_caron D"
    [É]="dead_acute E" [Í]="dead_acute I" [Ĺ]="dead_acute L" [Ľ]="dead_caron L"
    [Ň]="dead_caron N" [Ó]="dead_acute O" [Ô]="dead_circumflex O" [Ŕ]="dead_acute R"
    [Š]="dead_caron S" [Ť]="dead_caron T" [Ú]="dead_acute U" [Ý]="dead_acute Y"
    [Ž]="dead_caron Z"
    [ř]=rcaron [ě]=ecaron
    [' ']=space ['&']=ampersand ['.']=period [',']=comma ['-']=minus
)

use_slovak_keyboard() {
    setxkbmap sk
    xmodmap -e "keycode $SLOVAK_KEYBOARD_SPARE_KEYCODE = rcaron ecaron"
}

save_keyboard() {
    xkbcomp "$DISPLAY" "$1" 2>/dev/null
}

restore_keyboard() {
    xkbcomp "$1" "$DISPLAY" 2>/dev/null
}

slovak_keys() {
    # Characters, not bytes, whatever the caller's locale.
    local LC_ALL=C.UTF-8
    local text=$1 i character
    for ((i = 0; i < ${#text}; i++)); do
        character=${text:i:1}
        if [ -n "${SLOVAK_KEY_NAMES[$character]+set}" ]; then
            printf '%s\n' ${SLOVAK_KEY_NAMES[$character]}
        elif [[ $character == [A-Za-z0-9] ]]; then
            printf '%s\n' "$character"
        else
            echo "slovak_keys: no key types '$character'" >&2
            return 1
        fi
    done
}

type_on_slovak_keyboard() {
    local token keys names=()
    for token in "$@"; do
        if [[ $token == +?* ]]; then
            names+=("${token#+}")
        else
            keys=$(slovak_keys "$token") || return 1
            mapfile -t -O ${#names[@]} names <<<"$keys"
        fi
    done
    xdotool key "${names[@]}"
}

type_characters() {
    # Characters, not bytes, whatever the caller's locale.
    local LC_ALL=C.UTF-8
    local token character keysym i names=() binding=() free=("${SLOVAK_KEYBOARD_FREE_KEYCODES[@]}")
    local -A bound=()
    for token in "$@"; do
        if [[ $token == +?* ]]; then
            names+=("${token#+}")
            continue
        fi
        for ((i = 0; i < ${#token}; i++)); do
            character=${token:i:1}
            keysym=${SLOVAK_KEY_NAMES[$character]:-$character}
            if [[ $keysym == *" "* ]]; then # composed on the layout: no key of its own
                keysym=$(printf 'U%04X' "'$character")
                if [ -z "${bound[$keysym]+set}" ]; then
                    if [ ${#free[@]} -eq 0 ]; then
                        echo "type_characters: no free key left for '$character'" >&2
                        return 1
                    fi
                    bound[$keysym]=${free[0]}
                    free=("${free[@]:1}")
                    binding+=(-e "keycode ${bound[$keysym]} = $keysym")
                fi
            fi
            names+=("$keysym")
        done
    done
    if [ ${#binding[@]} -gt 0 ]; then
        xmodmap "${binding[@]}"
    fi
    xdotool key "${names[@]}"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    case "${1:-}" in
    type)
        shift
        type_on_slovak_keyboard "$@"
        ;;
    type-characters)
        shift
        type_characters "$@"
        ;;
    *)
        echo "usage: $0 type|type-characters TOKEN..." >&2
        exit 2
        ;;
    esac
fi
