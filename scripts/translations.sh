#!/usr/bin/env bash
# make translations: brings the translation sources (share/translations/kestrine_*.ts) up to date
# with the texts of the code: a new text comes in unfinished, a text no longer in the code goes.
# kestrine_en.ts holds only the texts with plural forms ("%n files converted"), whose English
# forms the program needs as much as any other language.
# Usage: translations.sh [--check]
#   --check  change nothing: update a copy of the files and fail, naming the files and showing
#            the differences, where the update would change them (make test runs this)
# LUPDATE names the lupdate program; by default Qt 6's, where Debian puts it.
set -euo pipefail
cd "$(dirname "$0")/.."

into=share/translations
check=false
case ${1:-} in
'') ;;
--check)
    check=true
    into=$(mktemp -d)
    trap 'rm -rf "$into"' EXIT
    cp share/translations/kestrine_*.ts "$into"/
    ;;
*)
    echo "usage: translations.sh [--check]" >&2
    exit 2
    ;;
esac

lupdate=${LUPDATE:-}
if [[ -z $lupdate ]]; then
    for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)"; do
        if [[ -n $candidate && -x $candidate ]]; then
            lupdate=$candidate
            break
        fi
    done
fi
if [[ -z $lupdate ]]; then
    echo "translations: lupdate not found (Debian: qt6-l10n-tools; make deps installs it)" >&2
    exit 1
fi

# Where the texts a user reads are written: the programs, not their tests.
sources=(app base batch cli engine platform profiles ui)
options=(-silent -locations none -no-obsolete -extensions cpp,h,ui -I .)

for ts in share/translations/kestrine_*.ts; do
    name=$(basename "$ts")
    extra=()
    [[ $name == kestrine_en.ts ]] && extra=(-pluralonly)
    "$lupdate" "${options[@]}" "${extra[@]}" "${sources[@]}" -ts "$into/$name" 2>&1 |
        { grep -v "Qualifying with unknown namespace\|Discarding unconsumed meta data" >&2 || true; }
done

if $check; then
    # Compared as lconvert writes both, so that what differs between versions of the tools in
    # how they write a file (Debian 12 and 13) is no difference.
    lconvert=$(dirname "$lupdate")/lconvert
    mkdir "$into/before" "$into/after"
    for ts in share/translations/kestrine_*.ts; do
        name=$(basename "$ts")
        "$lconvert" -sort-contexts -locations none -i "$ts" -o "$into/before/$name"
        "$lconvert" -sort-contexts -locations none -i "$into/$name" -o "$into/after/$name"
    done
    if ! diff -ru "$into/before" "$into/after" >&2; then
        echo "translations: the sources are not current with the code; run make translations," \
            "then translate what came in unfinished" >&2
        exit 1
    fi
fi
