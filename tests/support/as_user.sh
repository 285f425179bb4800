#!/usr/bin/env bash
# as_user.sh PROGRAM [ARGUMENT...]: runs a test program as an unprivileged user.
#
# Some tests check what happens when a file cannot be read or a folder cannot be
# written. Root reads and writes any file, so those cases only show anything when
# run by another user. Run by root, this runs PROGRAM as KORVU_TEST_USER (default
# nobody) with no supplementary groups, in a private folder of that user that is
# also its HOME, TMPDIR and XDG_RUNTIME_DIR, removed afterwards. Run by anyone
# else it exits with 77 (skipped): the ordinary run already covers these cases.
#
# If the user cannot reach PROGRAM (a build tree under /root, say), a copy of it
# in the private folder runs instead.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: run by $(id -un), not root: the ordinary run already covers this case"
    exit 77
fi
[ $# -ge 1 ] || {
    echo "usage: $0 PROGRAM [ARGUMENT...]" >&2
    exit 2
}
command -v setpriv >/dev/null || {
    echo "FAIL: setpriv (util-linux) is not installed" >&2
    exit 1
}

user="${KORVU_TEST_USER:-nobody}"
group="$(id -gn "$user")"
as_user=(setpriv --reuid="$user" --regid="$group" --clear-groups)

# In /tmp, whatever TMPDIR says: the user must reach it.
home="$(mktemp -d /tmp/korvu-as-user.XXXXXX)"
trap 'rm -rf "$home"' EXIT
chown "$user:$group" "$home"
chmod 700 "$home"

program="$1"
shift
if ! "${as_user[@]}" test -x "$program"; then
    cp "$program" "$home/"
    program="$home/$(basename "$program")"
    chown "$user:$group" "$program"
fi

cd "$home"
HOME="$home" TMPDIR="$home" XDG_RUNTIME_DIR="$home" "${as_user[@]}" "$program" "$@"
