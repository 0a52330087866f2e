# Shared by bench/generate and bench/run: the build of the bench programs.
# Builds into BUILD_DIR (build/), configured as scripts/build does when it is new.
bench_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bench_build=${BUILD_DIR:-$bench_root/build}

build_bench() {
    if [ ! -f "$bench_build/CMakeCache.txt" ]; then
        cmake -S "$bench_root" -B "$bench_build" -G Ninja \
            -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DTARVELO_WERROR=ON >/dev/null
    fi
    local log
    if ! log=$(cmake --build "$bench_build" --target salary_bench_generate salary_bench report_bench \
        stoppedrun_bench 2>&1); then
        echo "$log" >&2
        echo "bench: building the bench programs failed" >&2
        exit 1
    fi
}
