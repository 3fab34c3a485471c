#!/usr/bin/env bash
# The game in a real window (SDL's offscreen video driver: the window path without a display)
# against a bare window of the same size presenting a picture of the frame's size for the same
# time, in one run: peak resident memory, CPU per wall second and frame times of each.
#   bench/window_path.sh [-b BUILD_DIR] [-n ROUNDS] [-r REPEATS] [-l LOOP] [-s SCRIPT]
#                        [-w WIDTHxHEIGHT] [-g]
# ROUNDS alternates game and bare window so a busy machine weighs on both alike. REPEATS plays
# LOOP (bench/window_loop.script, about 4 s a repeat) that many times once the menu is
# reached, instead of the rest of the path, for memory over a long session;
# bench/window_play_loop.script plays a friendly each repeat (about 17 s: -r 215 is an hour).
# -g runs the game alone, without the bare window. The last column is how far the peak of
# resident memory over the run's last 5 minutes rose above its peak over the 5 minutes from 5
# minutes in (shorter runs: their last stretch against the one from a quarter in).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../build rounds=1 repeats=0 script=$here/window_path.script size=640x1136
loop=$here/window_loop.script bare_too=1
while getopts b:n:r:l:s:w:g opt; do
    case $opt in
        b) build=$OPTARG ;; n) rounds=$OPTARG ;; r) repeats=$OPTARG ;; l) loop=$OPTARG ;;
        s) script=$OPTARG ;; w) size=$OPTARG ;; g) bare_too=0 ;;
        *) sed -n 5,6p "$0"; exit 2 ;;
    esac
done
game=$build/velmora-soccer bare=$build/bench/velmora-bare-window
[[ -x $game && -x $bare ]] || { echo "build velmora-soccer and velmora-bare-window first" >&2; exit 1; }
work=$(mktemp -d /tmp/velmora_window_path.XXXXXX)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
if ((repeats > 0)); then
    sed '/^# menu reached/q' "$script" >"$work/script"
    for ((i = 0; i < repeats; ++i)); do cat "$loop" >>"$work/script"; done
    script=$work/script
fi

# Runs a command under /usr/bin/time, sampling its resident memory every half second.
measure() {
    local name=$1; shift
    /usr/bin/time -f "%M %U %S %e" -o "$work/$name.time" "$@" >"$work/$name.out" 2>&1 &
    local pid=$! child=""
    : >"$work/$name.rss"
    while kill -0 "$pid" 2>/dev/null; do
        [[ -z $child ]] && child=$(pgrep -P "$pid" | head -1 || true)
        [[ -n $child ]] && awk '/VmRSS/ {print $2}' "/proc/$child/status" 2>/dev/null >>"$work/$name.rss" || true
        sleep 0.5
    done
    wait "$pid" || { echo "$name failed:"; cat "$work/$name.out"; exit 1; }
}

echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((r = 1; r <= rounds; ++r)); do
    rm -rf "$work/save"
    VELMORA_FRAME_LOG=$work/game$r.frames measure game$r "$game" --window "$size" --save-dir "$work/save" \
        --seed 1 --date 2024-05-01 --script "$script"
    ((bare_too)) || continue
    seconds=$(awk '{print $4}' "$work/game$r.time")
    measure bare$r "$bare" "$size" "$seconds" "$work/bare$r.frames"
done
echo "load average at end:   $(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$work" "$rounds" "$bare_too" <<'PY'
import sys
work, rounds, bare_too = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "1"
def pct(v, p):
    v = sorted(v)
    return v[min(len(v) - 1, int(p / 100 * len(v)))] if v else 0
print(f"{'':12}{'peak MiB':>9}{'CPU/core':>9}{'seconds':>8}{'frames':>7}"
      f"{'wall p50':>9}{'p99':>7}{'max':>7}{'cpu p50':>8}{'p99':>7}{'max':>7}{'RSS rise MiB':>16}")
for r in range(1, rounds + 1):
    for name in (f"game{r}", f"bare{r}")[: 2 if bare_too else 1]:
        peak_kb, user, sys_, wall = map(float, open(f"{work}/{name}.time").read().split()[-4:])
        frames = [tuple(map(float, l.split())) for l in open(f"{work}/{name}.frames") if l.strip()]
        wall_ms = [f[0] for f in frames]; cpu_ms = [f[1] for f in frames]
        rss = [int(l) for l in open(f"{work}/{name}.rss") if l.strip()]
        # Samples are half a second apart.
        # Peak against peak, as memory swings with each screen: the last stretch of the run
        # against the one as long that starts 5 minutes in (or a quarter in, if sooner).
        since = min(len(rss) // 4, 600)
        span = max(1, min(600, (len(rss) - since) // 2))
        grow = (max(rss[-span:]) - max(rss[since:since + span])) / 1024 if len(rss) > since else 0
        print(f"{name:12}{peak_kb / 1024:9.1f}{(user + sys_) / wall:9.3f}{wall:8.1f}{len(frames):7d}"
              f"{pct(wall_ms, 50):9.2f}{pct(wall_ms, 99):7.2f}{max(wall_ms):7.2f}"
              f"{pct(cpu_ms, 50):8.2f}{pct(cpu_ms, 99):7.2f}{max(cpu_ms):7.2f}{grow:16.1f}")
PY
