#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Makes the upstream tarball of the Debian source package,
# summator_VERSION.orig.tar.gz (VERSION from debian/changelog), from the git
# tree: the committed files of HEAD, or with --worktree the files as they are
# now (tracked and new ones that git does not ignore); debian/ stays out, as it
# travels in the package's own part. The same content gives the same bytes:
# git archive lists the files in its own fixed order with one time for all
# (HEAD's commit time; for --worktree, the changelog's date), and gzip stores
# neither name nor time.
#   scripts/orig-tarball.sh [--worktree] [OUTDIR]   (default OUTDIR: .., where
#                                                    dpkg-buildpackage looks)
# Prints the tarball's path.
set -euo pipefail
cd "$(dirname "$0")/.."

worktree=""
if [ "${1:-}" = --worktree ]; then
    worktree=yes
    shift
fi
outdir=${1:-..}

version=$(dpkg-parsechangelog -S Version)
upstream=${version#*:}
upstream=${upstream%-*}
tarball=$(realpath -m "$outdir/summator_$upstream.orig.tar.gz")

source=HEAD
if [ -n "$worktree" ]; then
    # The tree as it is now, written through an index of its own, and a
    # commit of it whose every field is fixed, so that its name depends on
    # the content alone.
    index=$(mktemp "${TMPDIR:-/tmp}/orig-index.XXXXXX")
    trap 'rm -f "$index"' EXIT
    GIT_INDEX_FILE=$index git read-tree HEAD
    GIT_INDEX_FILE=$index git add -A
    tree=$(GIT_INDEX_FILE=$index git write-tree)
    date="@$(dpkg-parsechangelog -S Timestamp) +0000"
    source=$(GIT_AUTHOR_NAME=summator GIT_AUTHOR_EMAIL="" GIT_AUTHOR_DATE=$date \
        GIT_COMMITTER_NAME=summator GIT_COMMITTER_EMAIL="" GIT_COMMITTER_DATE=$date \
        git commit-tree "$tree" -m "summator $upstream")
fi

mkdir -p "$(dirname "$tarball")"
git -c tar.umask=0022 archive --format=tar --prefix="summator-$upstream/" "$source" \
    -- . ':(exclude)debian' | gzip -n -9 >"$tarball.part"
mv "$tarball.part" "$tarball"
echo "$tarball"
