#!/usr/bin/env bash
# Start-up benchmark (not a test): under Xvfb with openbox, the time from launching the
# program to its window's first paint, and its peak memory, against a bare Qt window of the
# same size and place. The two alternate, which goes first alternating too; prints the
# medians and the median of the per-run ratios.
#
#   bash bench/startup.sh [RUNS]     (RUNS of each, at least 10; 15 by default)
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
probe=build/bench/bench/first_paint_probe

display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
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

# A pixel inside both windows' client areas, on their bare background.
measure() { "$probe" 171 301 -- "$1" 2>/dev/null; }
measure "$bare" >/dev/null
measure "$app" >/dev/null

for i in $(seq "$runs"); do
    if [ $((i % 2)) -eq 1 ]; then
        b=$(measure "$bare"); a=$(measure "$app")
    else
        a=$(measure "$app"); b=$(measure "$bare")
    fi
    echo "$b $a" >>"$work/runs"
    printf 'run %2d  bare %7.2f ms %7.1f MB   velkaro %7.2f ms %7.1f MB\n' "$i" \
        "${b% *}" "$(echo "${b#* }" | awk '{print $1 / 1024}')" \
        "${a% *}" "$(echo "${a#* }" | awk '{print $1 / 1024}')"
done

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
column() { awk -v c="$1" '{print $c}' "$work/runs" | median; }
ratio() { awk -v b="$1" -v a="$2" '{print $a / $b}' "$work/runs" | median; }
echo
printf 'first paint   bare %7.2f ms   velkaro %7.2f ms   median ratio %.2f\n' \
    "$(column 1)" "$(column 3)" "$(ratio 1 3)"
printf 'peak memory   bare %7.1f MB   velkaro %7.1f MB   median ratio %.2f\n' \
    "$(column 2 | awk '{print $1 / 1024}')" "$(column 4 | awk '{print $1 / 1024}')" \
    "$(ratio 2 4)"
