#!/usr/bin/env bash
# make check-deb: installs the package with `apt install` in a fresh Debian 12 tree and a fresh
# Debian 13 tree and tries it there: kestrine-cli lists the 103 profiles and converts a clip
# made by FFmpeg, kestrine answers --help and --version without a display, starts (offscreen)
# and stays up, speaks German and Japanese when told to, the desktop files are in place and pass
# their validators. Before that, lintian (installed when missing) checks the package as Debian's
# tools expect it: no error, no warning. Each tree is a new copy of the cached minbase tree,
# removed when its checks pass.
# Needs root and the network (the Debian mirror of this machine's apt).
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

# Without a display: --help and --version answer before the toolkit looks for one.
bare="env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
$bare kestrine --help | grep -q '^Usage: kestrine' || fail "kestrine --help did not answer"
version=$($bare kestrine --version) || fail "kestrine --version failed"
echo "$version"
[ "$version" = "kestrine $(dpkg-query -W -f='${Version}' kestrine)" ] || fail "kestrine --version says $version"

# The user's language: ours are built into the programs, Qt's own come from qt6-translations-l10n.
LANGUAGE=de $bare kestrine --help | grep -q '^Aufruf: kestrine' ||
    fail "kestrine --help is not in German with LANGUAGE=de"
LANGUAGE=ja kestrine-cli --bogus 2>&1 | grep -q '不明なオプション' ||
    fail "kestrine-cli does not speak Japanese with LANGUAGE=ja"
[ -f /usr/share/qt6/translations/qtbase_de.qm ] || fail "Qt's own translations are missing"
echo "translations: German and Japanese answer"

export HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/run QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
status=0
timeout 5 kestrine 2>/tmp/kestrine.err || status=$?
cat /tmp/kestrine.err
[ "$status" -eq 124 ] || fail "kestrine ended by itself with status $status instead of staying up"
# The menu's side picture is an SVG file drawn through Qt's image plugin.
ls /usr/lib/*/qt6/plugins/imageformats/libqsvg.so >/dev/null 2>&1 || fail "Qt's SVG image plugin is missing"
echo "kestrine: started offscreen and stayed up until stopped"

id=example.kestrine.Kestrine
for file in /usr/share/applications/$id.desktop \
    /usr/share/icons/hicolor/scalable/apps/$id.svg \
    /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/man/man1/kestrine.1.gz /usr/share/man/man1/kestrine-cli.1.gz \
    /usr/share/doc/kestrine/copyright /usr/share/doc/kestrine/changelog.gz \
    /usr/share/bash-completion/completions/kestrine-cli; do
    [ -f "$file" ] || fail "$file is missing"
done
apt-get install -y -qq --no-install-recommends desktop-file-utils appstream >/dev/null
desktop-file-validate /usr/share/applications/$id.desktop
appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml
CHECKS

# The package as Debian's tools see it.
if ! command -v lintian >/dev/null 2>&1; then
    tree_say "installing lintian"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends lintian >&2 ||
        { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends lintian >&2; }
fi
tree_say "lintian $(basename "$deb")"
lintian --allow-root --fail-on error,warning --info "$deb"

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
