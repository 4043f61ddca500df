#!/usr/bin/env bash
# Completes a few kestrine-cli command lines with the completion script and compares the offers.
# Usage: CompletionTest.sh COMPLETION_SCRIPT KESTRINE_CLI
set -uo pipefail
source "$1"
cli=$2
failures=0

# expect "WORD..." -- OFFER...: completes the last word of the line and checks the offers.
expect() {
    local words=() offers=()
    while [[ $1 != -- ]]; do words+=("$1"); shift; done
    shift
    offers=("$@")
    COMP_WORDS=("$cli" "${words[@]}")
    COMP_CWORD=${#words[@]}
    _kestrine_cli
    if [[ "${COMPREPLY[*]}" != "${offers[*]}" || ${#COMPREPLY[@]} -ne ${#offers[@]} ]]; then
        echo "FAIL: completing '${words[*]}': got ${#COMPREPLY[@]} [${COMPREPLY[*]}], expected ${#offers[@]} [${offers[*]}]"
        failures=$((failures + 1))
    fi
}

expect --pro -- --profile
expect --ver -- --version
expect --overwrite y -- yes
expect --when-done p -- poweroff
expect --no-in -- --no-inhibit
expect --when-done- -- --when-done-delay
expect --profile 'MP3 - MPEG L' -- 'MP3\ -\ MPEG\ Layer-3\ Audio'
expect --profile 'MP3\ -\ MPEG\ L' -- 'MP3\ -\ MPEG\ Layer-3\ Audio'
expect --profile '"MP3 - MPEG L' -- '"MP3 - MPEG Layer-3 Audio"'
expect --profile 'No such caption' --

# Every caption is offered after --profile with nothing typed.
COMP_WORDS=("$cli" --profile '')
COMP_CWORD=2
_kestrine_cli
count=${#COMPREPLY[@]}
rows=$("$cli" --list-profiles | wc -l)
if [[ $count -ne $rows || $rows -eq 0 ]]; then
    echo "FAIL: an empty --profile offers $count captions, --list-profiles has $rows"
    failures=$((failures + 1))
fi

[[ $failures -eq 0 ]] && echo "completion: all offers as expected"
exit $((failures > 0))
