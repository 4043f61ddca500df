#!/usr/bin/env bash
# Formats the C++ sources after .clang-format, or with --check fails when one is not formatted.
# The sources are formatted with clang-format 14 (Debian 12's). Other major versions format a
# few constructs differently, so they are not used: formatting refuses, and the check says it
# skipped and exits 77, which the suite counts as a skipped test.
set -euo pipefail
cd "$(dirname "$0")/.."
pinned=14

major_of() { "$1" --version 2>/dev/null | sed -n 's/.*clang-format version \([0-9]*\)\..*/\1/p'; }

tool=""
for candidate in "clang-format-$pinned" clang-format; do
    if command -v "$candidate" >/dev/null 2>&1 && [[ "$(major_of "$candidate")" == "$pinned" ]]; then
        tool=$candidate
        break
    fi
done
if [[ -z "$tool" ]]; then
    found="no clang-format"
    command -v clang-format >/dev/null 2>&1 && found="clang-format $(major_of clang-format)"
    if [[ "${1:-}" == --check ]]; then
        echo "format check skipped: $found here; the sources are formatted with clang-format $pinned," \
            "and other versions differ on a few constructs"
        exit 77
    fi
    echo "format: $found here; the sources are formatted with clang-format $pinned (Debian 12's" \
        "clang-format-$pinned package), and another version would change lines it formats differently" >&2
    exit 1
fi

mapfile -t files < <(find app base bench cli engine fuzz platform profiles tests ui \
    -name '*.cpp' -o -name '*.h' | sort)
if [[ "${1:-}" == --check ]]; then
    "$tool" --dry-run --Werror "${files[@]}"
else
    "$tool" -i "${files[@]}"
fi
