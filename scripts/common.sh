# Shared by the scripts beside it: installs what scripts/packages.txt lists when missing,
# builds, and checks the sources' form.
set -euo pipefail

VELKARO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VELKARO_JOBS=${VELKARO_JOBS:-$(nproc 2>/dev/null || echo 2)}

velkaro_install_packages() {
    local wanted=() missing=() pkg
    mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$VELKARO_ROOT/scripts/packages.txt")
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# velkaro_build DIR [cmake options...]: configure and build into $VELKARO_ROOT/DIR.
velkaro_build() {
    local dir="$VELKARO_ROOT/$1"
    shift
    cmake -S "$VELKARO_ROOT" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel "$VELKARO_JOBS"
}

# velkaro_build_preset NAME: configure and build one of CMakePresets.json's configurations,
# into $VELKARO_ROOT/build/NAME.
velkaro_build_preset() {
    (cd "$VELKARO_ROOT" && cmake --preset "$1" &&
        cmake --build --preset "$1" --parallel "$VELKARO_JOBS")
}

# Every tracked C++ source is formatted as .clang-format says; changes nothing.
velkaro_check_format() {
    local files=()
    mapfile -t files < <(git -C "$VELKARO_ROOT" ls-files '*.cpp' '*.h')
    (cd "$VELKARO_ROOT" && clang-format-14 --dry-run --Werror "${files[@]}")
    echo "clang-format: ${#files[@]} files as formatted"
}

# velkaro_check_tidy DIR: clang-tidy, as .clang-tidy configures it, over the tracked .cpp
# files that DIR's compile_commands.json compiles. DIR must be built: the sources include
# files that the build generates.
velkaro_check_tidy() {
    local dir="$VELKARO_ROOT/$1" candidates=() files=() f log status=0 start=$SECONDS
    mapfile -t candidates < <(git -C "$VELKARO_ROOT" ls-files -- '*.cpp')
    for f in "${candidates[@]}"; do
        if [[ $f == *.cpp ]] &&
            grep -qF "\"file\": \"$VELKARO_ROOT/$f\"" "$dir/compile_commands.json"; then
            files+=("$f")
        fi
    done
    log=$(mktemp)
    (cd "$VELKARO_ROOT" && printf '%s\0' "${files[@]}" |
        xargs -0 -n 1 -P "$VELKARO_JOBS" clang-tidy-14 -p "$dir" --quiet) >"$log" 2>&1 ||
        status=$?
    # Each run counts the warnings it suppressed in system headers; only findings matter.
    grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$log" || true
    rm -f "$log"
    if [ "$status" -ne 0 ]; then
        echo "clang-tidy: findings above" >&2
        return 1
    fi
    echo "clang-tidy: ${#files[@]} files clean in $((SECONDS - start)) s"
}
