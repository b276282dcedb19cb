#!/usr/bin/env bash
# fuzz_test.sh SEED_WRITER FUZZER SECONDS
# An input that breaks the loader is left in the working folder as crash-*. Give it to the fuzzer to see it again.
set -euo pipefail
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT

"$1" "$corpus"
"$2" "$corpus" -max_total_time="$3" -max_len=1500000 -timeout=60 -verbosity=0 -print_final_stats=1
