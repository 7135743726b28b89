#!/usr/bin/env bash
# Start-up benchmark (not a test): under Xvfb with openbox, the time from launching the
# program to its window's first paint, and its peak memory, against two yardsticks of the
# same size and place: a bare Qt window, and one with a Cyrillic label in the program's
# font, the floor of any Qt window with text. The three take turns, which goes first
# rotating too; prints the medians and the medians of the per-run ratios.
#
#   bash bench/startup.sh [RUNS]     (RUNS of each, at least 10; 15 by default)
#
# It runs on the first free display from :90 up, or on :N with VELKARO_BENCH_DISPLAY=N.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
runs=${1:-15}
if [ "$runs" -lt 10 ]; then
    echo "at least 10 runs" >&2
    exit 2
fi
for tool in Xvfb openbox; do
    command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb openbox)" >&2; exit 2; }
done
velkaro_install_packages
cd "$VELKARO_ROOT"
velkaro_build build/bench -DCMAKE_BUILD_TYPE=Release -DVELKARO_BUILD_TESTS=OFF \
    -DVELKARO_BUILD_BENCH=ON >/dev/null
app=build/bench/window/velkaro
bare=build/bench/bench/bare_window
text=build/bench/bench/text_window
probe=build/bench/bench/first_paint_probe

display=${VELKARO_BENCH_DISPLAY:-90}
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
    if [ -n "${VELKARO_BENCH_DISPLAY:-}" ]; then
        echo "display :$display is taken" >&2
        exit 2
    fi
    display=$((display + 1))
done
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
work=$(mktemp -d)
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -br -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wm_pid=
stop() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.1
done
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

# A pixel inside all three windows' client areas, on their bare background.
measure() { "$probe" 171 301 -- "$1" 2>/dev/null; }
measure "$bare" >/dev/null
measure "$text" >/dev/null
measure "$app" >/dev/null

# Kilobytes in, megabytes out.
mb() { awk '{print $1 / 1024}'; }

# One line a run: bare ms, bare kB, text ms, text kB, velkaro ms, velkaro kB.
programs=("$bare" "$text" "$app")
for i in $(seq "$runs"); do
    declare -A seen=()
    for k in 0 1 2; do
        j=$(((i + k) % 3))
        seen[$j]=$(measure "${programs[$j]}")
    done
    echo "${seen[0]} ${seen[1]} ${seen[2]}" >>"$work/runs"
    read -r bm bk tm tk am ak <<<"${seen[0]} ${seen[1]} ${seen[2]}"
    printf 'run %2d  bare %7.2f ms %6.1f MB   text %7.2f ms %6.1f MB   velkaro %7.2f ms %6.1f MB\n' \
        "$i" "$bm" "$(mb <<<"$bk")" "$tm" "$(mb <<<"$tk")" "$am" "$(mb <<<"$ak")"
    unset seen
done

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
column() { awk -v c="$1" '{print $c}' "$work/runs" | median; }
ratio() { awk -v b="$1" -v a="$2" '{print $a / $b}' "$work/runs" | median; }
echo
printf 'first paint   bare %7.2f ms   text %7.2f ms   velkaro %7.2f ms\n' \
    "$(column 1)" "$(column 3)" "$(column 5)"
printf 'peak memory   bare %7.1f MB   text %7.1f MB   velkaro %7.1f MB\n' \
    "$(column 2 | mb)" "$(column 4 | mb)" "$(column 6 | mb)"
printf 'median ratio  velkaro / bare: paint %.3f, memory %.3f   velkaro / text: paint %.3f, memory %.3f\n' \
    "$(ratio 1 5)" "$(ratio 2 6)" "$(ratio 3 5)" "$(ratio 4 6)"
