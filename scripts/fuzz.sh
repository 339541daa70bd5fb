# Runs the fuzz targets of the "fuzz" preset. Sourced after common.sh.
# Each grows its corpus in build/fuzz/corpus, from the seeds in tests/fuzz/seeds; a finding is kept in build/fuzz/findings.

fuzz_targets=(save config richtext)
fuzz_packages=(libclang-rt-19-dev)

# run_fuzzer NAME SECONDS
run_fuzzer() {
    local name=$1 seconds=$2 out=$root/build/fuzz
    local corpus=$out/corpus/$1 seeds=("$root/tests/fuzz/seeds/$1")
    [ "$name" = config ] && seeds+=("$root/config")
    mkdir -p "$corpus" "$out/findings"
    # The game's own warnings about refused inputs would fill the log, so its output goes nowhere.
    if ! "$out/fuzz-$name" -max_total_time="$seconds" -timeout=10 -close_fd_mask=2 -print_final_stats=1 \
        -artifact_prefix="$out/findings/$name-" "$corpus" "${seeds[@]}" >"$out/$name.log" 2>&1; then
        tail -n 40 "$out/$name.log" >&2
        echo "islehold: fuzz-$name found a fault; run it on the input above to see the game's output" >&2
        return 1
    fi
    grep -aE '^(#[0-9]+.*DONE|stat::number_of_executed_units)' "$out/$name.log" | sed "s/^/fuzz-$name: /"
}

# fuzz SECONDS: builds the targets and runs them side by side for that long.
fuzz() {
    local name pids=() failed=false
    install_packages "${fuzz_packages[@]}"
    build fuzz fuzzers
    for name in "${fuzz_targets[@]}"; do
        run_fuzzer "$name" "$1" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do
        wait "$pid" || failed=true
    done
    ! $failed || fail "a fuzz target found a fault"
}
