# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the scripts that run the real program on a virtual X display;
# sourced after they set `root` and `program`.

# Builds the optimised game when the script was given no program of its own
# and the default one is missing.
build_game_if_missing() {
    if [[ -z "${ZANDREL_IN_XVFB:-}" && -z "$1" && ! -x "$program" ]]; then
        make -C "$root" build-run
    fi
}

# Runs the calling script again, with the given arguments, inside a virtual
# X display of 1024 x 768; returns at once when already inside one.
rerun_in_xvfb() {
    if [[ -z "${ZANDREL_IN_XVFB:-}" ]]; then
        exec xvfb-run -a -s "-screen 0 1024x768x24" env ZANDREL_IN_XVFB=1 "$0" "$@"
    fi
}

# A window manager gives the focus back to the main window when a question
# or a secondary window closes, as on a desktop: openbox when it is
# installed. Sets `wm` to its process, or leaves it empty.
start_window_manager() {
    wm=""
    if command -v openbox >/dev/null; then
        openbox >/dev/null 2>&1 &
        wm=$!
        sleep 1
    fi
}
