# Fresh Debian trees for trying the build and the package on a Debian release, sourced by
# test-debian13.sh and check-deb.sh. A tree is made once with debootstrap (minbase) and kept in
# .cache/debian/<suite>-minbase; the scripts copy it before they change anything. Commands run in
# a tree with chroot, with /proc, /sys, /dev and /dev/pts bound in; the mounts are undone when
# the script ends, however it ends, and no tree is removed while anything is mounted in it.
# Needs root (debootstrap, mount, chroot).

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tree_cache="${KESTRINE_TREE_CACHE:-$repo_root/.cache/debian}"
tree_mounts=()

tree_say() { echo "[$(date +%H:%M:%S)] $*" >&2; }

tree_require_root() {
    if [[ $(id -u) -ne 0 ]]; then
        echo "$(basename "$0"): needs root (debootstrap, mount and chroot); run it with sudo" >&2
        exit 1
    fi
}

# The Debian mirror that this machine's apt uses: the first deb source of the host's own release.
tree_mirror() {
    local codename uri
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    uri=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk -v want="$codename" '
        function flush() { if (!done && deb && uris != "" && (want == "" || index(" " suites " ", " " want " "))) { print uris; done = 1; exit } }
        /^[ \t]*$/ { flush(); deb = 0; uris = ""; suites = ""; next }
        /^Types:/ { deb = ($0 ~ /[ \t]deb([ \t]|$)/) }
        /^URIs:/ { uris = $2 }
        /^Suites:/ { suites = $0; sub(/^Suites:[ \t]*/, "", suites) }
        END { flush() }')
    if [[ -z "$uri" ]]; then
        uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            awk -v want="$codename" '$1 == "deb" { i = 2; if ($i ~ /^\[/) while ($i !~ /\]$/) i++; if ($i ~ /^\[/ || $i ~ /\]$/) i++; if ($(i + 1) == want) { print $i; exit } }')
    fi
    if [[ -z "$uri" ]]; then
        echo "$(basename "$0"): found no Debian mirror for '$codename' in /etc/apt/sources.list(.d)" >&2
        exit 1
    fi
    echo "$uri"
}

tree_install_debootstrap() {
    command -v debootstrap >/dev/null 2>&1 && return
    tree_say "installing debootstrap"
    {
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap ||
            { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap; }
    } >&2
}

# The pristine minbase tree of a suite, made on first use.
tree_minbase() {
    local suite=$1 dir="$tree_cache/$1-minbase"
    if [[ ! -d "$dir" ]]; then
        tree_install_debootstrap
        local mirror
        mirror=$(tree_mirror)
        tree_say "debootstrap --variant=minbase $suite (from $mirror) into $dir"
        mkdir -p "$tree_cache"
        tree_remove "$dir.part"
        debootstrap --variant=minbase "$suite" "$dir.part" "$mirror" >"$tree_cache/$suite-debootstrap.log" 2>&1 ||
            { tail -n 20 "$tree_cache/$suite-debootstrap.log" >&2; tree_remove "$dir.part"; exit 1; }
        mv "$dir.part" "$dir"
    fi
    echo "$dir"
}

# True when something is mounted at or below the folder.
tree_has_mounts() {
    local dir
    dir=$(realpath -m "$1")
    awk -v d="$dir" '$5 == d || index($5, d "/") == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo
}

tree_remove() {
    local dir=$1
    [[ -e "$dir" ]] || return 0
    if tree_has_mounts "$dir"; then
        echo "$(basename "$0"): not removing $dir: something is still mounted in it" >&2
        exit 1
    fi
    rm -rf --one-file-system "$dir"
}

# A copy of the pristine tree, made anew.
tree_fresh_copy() {
    local suite=$1 name=$2 base dir="$tree_cache/$1-$2"
    base=$(tree_minbase "$suite")
    tree_remove "$dir"
    cp -a "$base" "$dir"
    echo "$dir"
}

tree_unmount_all() {
    local i
    for ((i = ${#tree_mounts[@]} - 1; i >= 0; i--)); do
        umount "${tree_mounts[i]}" 2>/dev/null || umount -l "${tree_mounts[i]}" 2>/dev/null || true
    done
    tree_mounts=()
}
trap tree_unmount_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

tree_mount() {
    local dir=$1 m
    cp /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true
    for m in proc sys dev dev/pts; do
        mkdir -p "$dir/$m"
        mount --bind "/$m" "$dir/$m"
        tree_mounts+=("$dir/$m")
    done
}

# Runs a shell command as root in the tree, with a clean environment.
tree_run() {
    local dir=$1
    shift
    chroot "$dir" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin /bin/bash -ec "$*"
}
