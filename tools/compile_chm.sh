#!/bin/sh
# Compiles an HTML Help project: compile_chm.sh CHMCMD PROJECT_FOLDER PROJECT.hhp
#
# chmcmd stores the topics of the context map ([MAP] and [ALIAS]) under the project folder's full
# path, which no help viewer finds inside the file. Run with the project folder as the root of its
# own view of the file system (a private mount namespace that sees /usr and nothing else), it
# stores them as "/tools/200.htm", as the viewers look them up. Where no such namespace can be made
# the project is compiled as it is, and the help files' check reports the context topics missing.
set -eu
chmcmd=$(readlink -f "$(command -v "$1")")
cd "$2"
mkdir -p usr
ln -sfn usr/lib lib
ln -sfn usr/lib64 lib64
status=0
if unshare -rm true 2>/dev/null; then
    unshare -rm sh -c 'mount --rbind /usr usr && exec chroot . "$0" --no-html-scan "$1"' "$chmcmd" "$3" >/dev/null || status=$?
else
    echo "compile_chm.sh: no private file system view; the context topics keep full paths" >&2
    "$chmcmd" --no-html-scan "$3" >/dev/null || status=$?
fi
# The namespace has ended: usr is an empty folder again.
rmdir usr
rm -f lib lib64
exit $status
