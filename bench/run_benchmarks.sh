#!/usr/bin/env bash
# Usage: bench/run_benchmarks.sh <build dir> [cases]
# Makes the test databases once (in <build dir>/data, again only when the
# generator has been rebuilt since), then runs the benchmark programs. Each
# figure is printed to stdout as "BENCH name value unit"; Google Benchmark's
# tables go to stderr. Run with QT_QPA_PLATFORM=offscreen where there is no
# display (./bench.sh does).
set -euo pipefail

build=${1:?usage: $0 <build dir> [cases]}
cases=${2:-100000}
bin="$build/bench"
data="$build/data"
mkdir -p "$data"

# The data directory is the program directory of the windows under test: a
# settings file there would change what is measured.
rm -f "$data/temidor.ini"

database() {
    local count=$1 file="$data/cases-$1.db"
    if [ ! -f "$file" ] || [ "$bin/temidor_casegen" -nt "$file" ]; then
        echo "Generating $count cases into $file" >&2
        "$bin/temidor_casegen" "$file.tmp" "$count"
        mv -f "$file.tmp" "$file"
    fi
}

database "$cases"
database 100

# The rows as text, for grep to search (the shell writes one line a row, long
# texts with their line breaks).
dump="$data/cases-$cases.dump"
if [ ! -f "$dump" ] || [ "$data/cases-$cases.db" -nt "$dump" ]; then
    sqlite3 -init /dev/null "$data/cases-$cases.db" "SELECT * FROM mecenas" > "$dump.tmp" 2>/dev/null
    mv -f "$dump.tmp" "$dump"
fi

# Memory first, in a process of its own, so the peak is that of one load.
"$bin/temidor_bench_memory" "$data/cases-$cases.db"
"$bin/temidor_bench_list" "$data/cases-$cases.db" "$data/cases-100.db" "$dump"
"$bin/temidor_bench_bigtext"
"$bin/temidor_bench_grid" "$data/cases-$cases.db"
"$bin/temidor_bench_pages"
# The help viewer's RTF reader on a 5 MB file made from the shipped help text.
"$bin/temidor_bench_help" "$(dirname "$0")/../resources/Temidor.rtf"
