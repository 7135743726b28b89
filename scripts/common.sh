# Shared by the scripts beside it: installs what scripts/packages.txt lists when missing.
set -euo pipefail

VELKARO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VELKARO_JOBS=$(nproc 2>/dev/null || echo 2)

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
