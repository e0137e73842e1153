#!/usr/bin/env bash
# Files a hostile or unlucky user may give: a table of them, each with what velmora-render and the
# window must do. Every run of the real programs has a memory limit and a time limit: none may hang,
# be killed or abort, and nothing may be written outside the folders they were given. Runs under
# with-desktop --wm.
#
#   test_hostile_files.sh VELMORA VELMORA_RENDER
set -uo pipefail

[ $# -eq 2 ] || { echo "usage: test_hostile_files.sh VELMORA VELMORA_RENDER" >&2; exit 2; }
velmora=$(realpath "$1")
render=$(realpath "$2")

work=$(mktemp -d /tmp/velmora-hostile-test.XXXXXX)
. "$(dirname "$0")/checks.sh"

export XDG_DATA_HOME="$work/data"
programs="$XDG_DATA_HOME/velmora/programs"
# Where a link in the programs folder leads: nothing may ever be written there.
outside="$work/outside"
files="$work/files"
mkdir -p "$programs" "$outside" "$files"
use_config_folder accepted

# 1 GiB of address space: far more than a render needs, far less than a runaway allocation takes.
render_memory=$((1024 * 1024 * 1024))
# The window's libraries (Qt, OpenGL, PulseAudio) reserve more address space than they use.
window_memory=$((8 * 1024 * 1024 * 1024))
# A sanitizer's build reserves terabytes of address space for its shadow memory, which a limit on
# address space would refuse at once: there the sanitizer's own limit on resident memory stands in.
# The whole list is read before it is searched: grep -q would stop at the first match and leave ldd
# to die of a closed pipe, which pipefail counts as no match.
if [[ $(ldd "$render") == *libasan* ]]; then
    asan_options=${ASAN_OPTIONS:+$ASAN_OPTIONS:}
    render_limit=(env "ASAN_OPTIONS=${asan_options}hard_rss_limit_mb=$((render_memory >> 20))")
    window_limit=(env "ASAN_OPTIONS=${asan_options}hard_rss_limit_mb=$((window_memory >> 20))")
else
    render_limit=(prlimit --as=$render_memory)
    window_limit=(prlimit --as=$window_memory)
fi

program() { # NAME [BEAT]: a good program file's text
    printf '[Velmora Program]\nName=%s\n\n[Stage 1]\nLength=rest\nBeat=%s\nColour=blue\n' \
        "$1" "${2:-8}"
}

# A 16-bit PCM WAV whose header claims RATE and CHANNELS, with FRAMES frames of noise.
claiming_wav() { # PATH RATE CHANNELS FRAMES
    python3 - "$@" <<'EOF'
import random, struct, sys
path, rate, channels, frames = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
random.seed(1)
data = struct.pack('<%dh' % (frames * channels),
                   *(random.randint(-8000, 8000) for _ in range(frames * channels)))
header = b'RIFF' + struct.pack('<I', 36 + len(data)) + b'WAVEfmt ' + struct.pack(
    '<IHHIIHH', 16, 1, channels, rate, (rate * channels * 2) & 0xffffffff, channels * 2, 16)
open(path, 'wb').write(header + b'data' + struct.pack('<I', len(data)) + data)
EOF
}

# Runs velmora-render under the limits; its status in `status`, its output in $work/render.out and
# $work/render.err.
run_render() {
    timeout -k 5 60 "${render_limit[@]}" "$render" "$@" \
        >"$work/render.out" 2>"$work/render.err"
    status=$?
}

# The render ended by itself with the status expected (not by the time limit, 124, nor by a
# signal, 128 and above), and its error output holds the text expected, on one line.
render_ends() { # STATUS [TEXT]
    if [ "$status" -ne "$1" ]; then
        echo "     status $status, not $1: $(head -c 600 "$work/render.err")"
        return 1
    fi
    [ $# -lt 2 ] && return 0
    grep -qF -- "$2" "$work/render.err" && [ "$(wc -l <"$work/render.err")" -le 1 ] &&
        [ "$(wc -c <"$work/render.err")" -lt 600 ] && return 0
    echo "     said: $(head -c 600 "$work/render.err")"
    return 1
}

no_raw_escape() { ! grep -q $'\e' "$work/render.err"; }
listed() { # TEXT: a line of --list's output holds it
    grep -qF -- "$1" "$work/render.out" || { echo "     listed: $(cat "$work/render.out")"; return 1; }
}

nothing_outside() {
    [ -z "$(ls -A "$outside")" ] || { echo "     written outside: $(ls -A "$outside")"; return 1; }
}

# --- The programs folder: a pipe with no writer, a link to nowhere, a good program ---------------
program "Good Calm" >"$programs/good.velmora"
mkfifo "$programs/pipe.velmora"
ln -s "$outside/mine.velmora" "$programs/mine.velmora"
run_render --list
check "--list with a pipe in the folder ends" render_ends 0
check "--list names the good program" listed "Good Calm"
check "--list names the pipe with its reason" listed "not a regular file"
run_render --program "Good Calm" --ambient none --force "$work/good.wav"
check "--program beside a pipe renders" render_ends 0
check "the render is written" test -s "$work/good.wav"

# --- Names told apart by their inner spaces ------------------------------------------------------
program "Foo Bar" 8 >"$programs/one.velmora"
program "Foo  Bar" 4 >"$programs/two.velmora"
run_render --list
check "--list shows both names as written" listed "Foo  Bar"
run_render --program "Foo  Bar" --ambient none --force "$work/two.wav"
check "--program finds the name with two spaces" render_ends 0
rm "$programs/one.velmora" "$programs/two.velmora"

# --- Own sounds whose headers claim what no sound is ---------------------------------------------
claiming_wav "$files/2ghz.wav" 2000000000 2 440000
claiming_wav "$files/100hz.wav" 100 1 1000
claiming_wav "$files/nine.wav" 44100 9 4410
claiming_wav "$files/173hz.wav" 173 1 519
for row in "2ghz.wav|2 2000000000 Hz cannot be played" "100hz.wav|2 100 Hz cannot be played" \
    "nine.wav|2 has 9 channels" "173hz.wav|0"; do
    file=${row%%|*}
    expected=${row#*|}
    run_render --program 1 --ambient "$files/$file" --force "$work/ambient.wav"
    if [ "${expected%% *}" = 0 ]; then
        check "--ambient $file plays" render_ends 0
    else
        check "--ambient $file is refused: ${expected#* }" render_ends 2 "${expected#* }"
    fi
done

# --- Program files read where they are ------------------------------------------------------------
printf '\xef\xbb\xbf' >"$files/bom.velmora"
program "Marked" >>"$files/bom.velmora"
{ program "Crafted"; printf '\n[Stagecraft]\nLights=dim\n'; } >"$files/stagecraft.velmora"
{ printf '[Velmora Program]\nName=Long\n\n[Stage 1]\nLength=rest\nBeat='
    head -c 1000000 /dev/zero | tr '\0' 7; printf '\nColour=blue\n'; } >"$files/long.velmora"
mkfifo "$files/fifo.velmora"
for row in "bom.velmora|0" "stagecraft.velmora|0" "long.velmora|2 is not a beat" \
    "fifo.velmora|2 not a regular file"; do
    file=${row%%|*}
    expected=${row#*|}
    run_render --program-file "$files/$file" --ambient none --force "$work/file.wav"
    if [ "${expected%% *}" = 0 ]; then
        check "--program-file $file renders" render_ends 0
    else
        check "--program-file $file is refused: ${expected#* }" render_ends 2 "${expected#* }"
    fi
done
# An output name with a newline and an escape sequence, and no format: the error names it on one
# line, with neither character raw.
run_render --program 1 --ambient none "$work/x"$'\n'"y"$'\e'"[31m.xyz"
check "an output name with a newline and ESC is shown escaped" \
    render_ends 2 'x\ny\e[31m.xyz'
check "no raw escape reaches the terminal" no_raw_escape
check "nothing written outside after the renders" nothing_outside

# --- A programs folder its user cannot read: one line, no words of the watcher's own ---------------
# Root reads any folder: the render runs as nobody.
if setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null &&
    setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$render"; then
    locked="$work/locked"
    mkdir -p "$locked/velmora/programs"
    program "Locked Away" >"$locked/velmora/programs/locked.velmora"
    chmod 755 "$work" "$locked" "$locked/velmora"
    chmod 000 "$locked/velmora/programs"
    timeout -k 5 60 "${render_limit[@]}" setpriv --reuid=65534 --regid=65534 \
        --clear-groups env XDG_DATA_HOME="$locked" "$render" --list \
        >"$work/render.out" 2>"$work/render.err"
    status=$?
    check "--list in an unreadable folder says so in one line" \
        render_ends 2 "programs folder cannot be read"
    chmod 700 "$locked/velmora/programs" "$work"
else
    echo "skip --list in an unreadable folder: nobody cannot run $render"
fi

# --- The window -----------------------------------------------------------------------------------
# Started with files to open, under the limits; a termination signal then ends it within seconds,
# whatever box it shows.
start_window() {
    # In the foreground, timeout passes a signal on to Velmora alone, once: a second one would end
    # it at once, as a second Ctrl+C does.
    start_from_root timeout --foreground -k 5 60 "${window_limit[@]}" "$velmora" "$@"
}
window_titled() { xdotool search --onlyvisible --name "^$1\$"; }
ends_on_sigterm() {
    kill -TERM "$pid"
    local tries=0
    while kill -0 "$pid" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -le 200 ] || { echo "     still running 10 s after SIGTERM"; return 1; }
        sleep 0.05
    done
    wait "$pid"
    local status=$?
    pid=
    [ $status -lt 124 ] || { echo "     status $status"; return 1; }
}

# A pipe with no writer given to open: its error shows at once, and SIGTERM ends the program.
start_window "$files/fifo.velmora"
check "a pipe to open shows its error" wait_for window_titled Programs
check "SIGTERM ends the window from the error box" ends_on_sigterm

# SIGTERM while the program editor shows (Ctrl+N, New Program).
start_window
check "the window shows for the editor" wait_for window_titled Velmora
xdotool search --onlyvisible --name '^Velmora$' windowactivate --sync key --clearmodifiers ctrl+n \
    >/dev/null 2>&1
check "the editor shows" wait_for window_titled "New Program"
check "SIGTERM ends the window from the editor" ends_on_sigterm

# A program to open whose name's file is a link leading outside: the copy lands in the folder.
program "Mine" >"$files/from-a-friend.velmora"
start_window "$files/from-a-friend.velmora"
check "the window shows" wait_for window_titled Velmora
check "the import is copied beside the link" wait_for test -f "$programs/mine-2.velmora"
check "SIGTERM ends the window" ends_on_sigterm
check "nothing written outside by the import" nothing_outside

# An own sound whose header claims 2,000,000,000 Hz, as chosen in an earlier run: the window stays
# up under the memory limit, says why it cannot play, and plays Pink Noise.
rm -f "$programs/mine-2.velmora"
printf '[sound]\nambient=%s\n' "$files/2ghz.wav" >>"$XDG_CONFIG_HOME/velmora/velmora.conf"
start_window
check "the window shows with the impossible own sound" wait_for window_titled Velmora
check "the window says the rate cannot be played" \
    wait_for grep -qF "a sample rate of 2000000000 Hz cannot be played" "$work/velmora.log"
check "SIGTERM ends that window" ends_on_sigterm
check "the link is left as it was" test -L "$programs/mine.velmora"

finish
