#!/bin/sh
# Runs COMMAND... in a private X session with a window manager, on Qt's X
# platform: for window tests of what only X has, such as the primary
# selection that the middle button pastes.
#   under_x.sh COMMAND...
set -eu
. "$(dirname "$0")/../../tools/xsession.sh"
QT_QPA_PLATFORM=xcb "$@"
