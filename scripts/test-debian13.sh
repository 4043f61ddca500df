#!/usr/bin/env bash
# make test-debian13: runs `make test` in a fresh clone of this checkout's last commit inside a
# Debian 13 (trixie) tree, as a newcomer on today's Debian would. The tree, with the packages
# that scripts/deps.sh installs in it, is kept in .cache/debian/trixie-test between runs; the
# clone is made anew each time. Uncommitted changes are not in the clone.
# Needs root and the network (the Debian mirror of this machine's apt).
set -euo pipefail
source "$(dirname "$0")/debian-tree.sh"
tree_require_root

suite=trixie
tree="$tree_cache/$suite-test"
if [[ ! -d "$tree" ]]; then
    tree_say "making the $suite test tree"
    tree_fresh_copy "$suite" test >/dev/null
fi
if [[ -n "$(git -C "$repo_root" status --porcelain --untracked-files=no)" ]]; then
    tree_say "note: uncommitted changes are not tested, only commit $(git -C "$repo_root" rev-parse --short HEAD)"
fi

tree_remove "$tree/root/kestrine"
git clone -q "$repo_root" "$tree/root/kestrine"
git -C "$tree/root/kestrine" checkout -q --detach "$(git -C "$repo_root" rev-parse HEAD)"

tree_mount "$tree"
start=$(date +%s)
tree_say "make test in $suite (commit $(git -C "$repo_root" rev-parse --short HEAD))"
# What a newcomer installs first (make; git made the clone) and ccache, which keeps the
# compiler's work in the tree between runs; the clone and its build are new.
tree_run "$tree" "command -v make >/dev/null && command -v ccache >/dev/null ||
        { apt-get update -qq && apt-get install -y -qq --no-install-recommends make ccache >/dev/null; }
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=/root/kestrine
    cd /root/kestrine && make test"
tree_say "make test passed in Debian ${suite} in $(($(date +%s) - start)) s"
