#!/usr/bin/env bash
# make check-deb: installs the package with `apt install` in a fresh Debian 12 tree and a fresh
# Debian 13 tree and tries it there: kestrine-cli lists the 103 profiles and converts a clip
# made by FFmpeg, kestrine starts (offscreen) and stays up, the desktop files are in place and
# pass their validators. Each tree is a new copy of the cached minbase tree, removed when its
# checks pass. Needs root and the network (the Debian mirror of this machine's apt).
# Usage: check-deb.sh dist/kestrine_VERSION_amd64.deb [SUITE...]  (default: bookworm trixie)
set -euo pipefail
source "$(dirname "$0")/debian-tree.sh"
tree_require_root

deb=$(realpath "${1:?usage: check-deb.sh PACKAGE.deb [SUITE...]}")
shift
suites=("$@")
[[ ${#suites[@]} -gt 0 ]] || suites=(bookworm trixie)

# The checks, run in the tree after the install.
read -r -d '' checks <<'CHECKS' || true
fail() { echo "check-deb: FAILED: $*" >&2; exit 1; }
kestrine-cli --version
rows=$(kestrine-cli --list-profiles | wc -l)
[ "$rows" -eq 103 ] || fail "kestrine-cli --list-profiles printed $rows rows, not 103"
echo "kestrine-cli --list-profiles: $rows rows"

mkdir -p /tmp/try/out && cd /tmp/try
ffmpeg -nostdin -v error -f lavfi -i testsrc=duration=2:size=320x240:rate=25 \
    -f lavfi -i sine=frequency=440:duration=2 -shortest -c:v mpeg4 -c:a mp2 clip.avi
for profile in "MP3 - MPEG Layer-3 Audio" "MPEG-4 (*.mp4)"; do
    kestrine-cli --profile "$profile" --output-dir out --overwrite yes clip.avi </dev/null ||
        fail "kestrine-cli did not convert clip.avi with \"$profile\""
done
for out in out/clip.mp3 out/clip.mp4; do
    duration=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$out") ||
        fail "$out is no media file"
    echo "$out: $duration s"
done

export HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/run QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
status=0
timeout 5 kestrine 2>/tmp/kestrine.err || status=$?
cat /tmp/kestrine.err
[ "$status" -eq 124 ] || fail "kestrine ended by itself with status $status instead of staying up"
# The menu's side picture is an SVG file drawn through Qt's image plugin.
ls /usr/lib/*/qt6/plugins/imageformats/libqsvg.so >/dev/null 2>&1 || fail "Qt's SVG image plugin is missing"
echo "kestrine: started offscreen and stayed up until stopped"

for file in /usr/share/applications/kestrine.desktop \
    /usr/share/icons/hicolor/scalable/apps/kestrine.svg \
    /usr/share/metainfo/example.kestrine.Kestrine.metainfo.xml \
    /usr/share/man/man1/kestrine.1 /usr/share/man/man1/kestrine-cli.1 \
    /usr/share/bash-completion/completions/kestrine-cli; do
    [ -f "$file" ] || fail "$file is missing"
done
apt-get install -y -qq --no-install-recommends desktop-file-utils appstream >/dev/null
desktop-file-validate /usr/share/applications/kestrine.desktop
appstreamcli validate --no-net /usr/share/metainfo/example.kestrine.Kestrine.metainfo.xml
CHECKS

for suite in "${suites[@]}"; do
    start=$(date +%s)
    tree=$(tree_fresh_copy "$suite" pkg)
    cp "$deb" "$tree/tmp/"
    tree_mount "$tree"
    tree_say "apt install ./$(basename "$deb") in a fresh $suite tree"
    tree_run "$tree" "apt-get update -qq && cd /tmp && apt-get install -y -qq ./$(basename "$deb") >/dev/null"
    tree_run "$tree" "dpkg-query -W -f='\${Package} \${Version}: Depends \${Depends}\n' kestrine"
    tree_run "$tree" "$checks"
    tree_unmount_all
    tree_remove "$tree"
    tree_say "the package installs and runs in $suite ($(($(date +%s) - start)) s)"
done
