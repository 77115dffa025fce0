#!/usr/bin/env bash
# The demo bot's headless run to level 5: CPU time and peak RSS of the game, without and with
# screenshots, for one binary or two side by side (runs alternate, so the neighbours on a
# shared machine weigh on both alike). Prints min / median / max per binary.
#
#   bench/autoplay_bench.sh [RUNS] GAME [BASELINE_GAME]
#
# CPU is user + system seconds of the process, the figure compared (wall time measures the
# neighbours too; it is shown beside it).
set -euo pipefail
RUNS="${1:-5}"
GAME="$2"
BASE="${3:-}"
LEVEL="${EXIT_AFTER_LEVEL:-5}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# One run: "cpu_seconds peak_rss_mib wall_seconds" on stdout. $2 = "shots" for screenshots.
run_once() {
  local game=$1 shots=$2 dir="$WORK/run" extra=()
  rm -rf "$dir" && mkdir -p "$dir"
  [ "$shots" = shots ] && extra=(--screenshots "$dir/shots")
  /usr/bin/time -f "%U %S %M %e" -o "$dir/time" "$game" --headless --autoplay=7 --ads=simulated \
    --exit-after-level "$LEVEL" --data-dir "$dir/data" "${extra[@]}" > "$dir/log" 2>&1 ||
    { echo "run failed: $game (see below)" >&2; tail -5 "$dir/log" >&2; exit 1; }
  awk '{printf "%.2f %.1f %.2f\n", $1 + $2, $3 / 1024, $4}' "$dir/time"
}

# min / median / max of the numbers on stdin.
stats() { sort -g | awk '{v[NR]=$1} END {printf "%8.2f %8.2f %8.2f", v[1], v[int((NR+1)/2)], v[NR]}'; }

for shots in plain shots; do
  : > "$WORK/new.$shots"
  : > "$WORK/base.$shots"
  for ((i = 0; i < RUNS; i++)); do
    run_once "$GAME" "$shots" >> "$WORK/new.$shots"
    [ -n "$BASE" ] && run_once "$BASE" "$shots" >> "$WORK/base.$shots"
  done
done

printf "autoplay to level %s, %s runs each: min / median / max\n" "$LEVEL" "$RUNS"
printf "  %-34s %26s %26s %26s\n" "" "CPU s" "peak RSS MiB" "wall s"
for shots in plain shots; do
  label="headless"; [ "$shots" = shots ] && label="headless + screenshots"
  printf "  %-34s %s   %s   %s\n" "new, $label" "$(cut -d' ' -f1 "$WORK/new.$shots" | stats)" "$(cut -d' ' -f2 "$WORK/new.$shots" | stats)" "$(cut -d' ' -f3 "$WORK/new.$shots" | stats)"
  if [ -n "$BASE" ]; then
    printf "  %-34s %s   %s   %s\n" "baseline, $label" "$(cut -d' ' -f1 "$WORK/base.$shots" | stats)" "$(cut -d' ' -f2 "$WORK/base.$shots" | stats)" "$(cut -d' ' -f3 "$WORK/base.$shots" | stats)"
    new_med=$(cut -d' ' -f1 "$WORK/new.$shots" | sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}')
    base_med=$(cut -d' ' -f1 "$WORK/base.$shots" | sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}')
    printf "  %-34s %.2f x faster (median CPU)\n" "" "$(echo "$base_med / $new_med" | bc -l)"
  fi
done
