#!/usr/bin/env bash
# Runs the benchmarks of a Release build and measures whole-process start-up.
#
#   bash bench/run.sh [BUILD_DIR]        (default: build/bench)
#
# Environment: RUNS (start-up runs per program, default 15), REPS (benchmark
# repetitions, default 5), BENCH_FILTER (a --benchmark_filter regex),
# SKIP_PAINT=1 / SKIP_OPEN_CLOSE=1 / SKIP_TOUR=1 / SKIP_STARTUP=1 / SKIP_IDLE=1 /
# SKIP_MUSIC=1 / SKIP_WAIT=1 to leave a part out; IDLE_SECONDS (default 30)
# for the idle measurement; MUSIC_RUNS (default 3) and MUSIC_SECONDS (default
# 100, the tune from 8 s to 108 s) for the tune's; WAIT_SECONDS (default 60)
# and WAIT_CALLS (default 3000) for the UI thread's calls into the playing tune.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
runs=${RUNS:-15}
reps=${REPS:-5}
screen="1280x1024x24"

# ---- start-up: exec to first painted window, then exit --------------------

# ms from exec to exit for one run of "$@"; peak RSS (kB) into $rss_file.
one_run() {
  local t0 t1
  t0=$(date +%s%N)
  if [ -n "$timer" ]; then
    timeout 30 "$timer" -f %M -o "$rss_file" "$@" >/dev/null 2>&1 || return 1
  else
    timeout 30 "$@" >/dev/null 2>&1 || return 1
  fi
  t1=$(date +%s%N)
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f\n", (b - a) / 1e6 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "n/a" || b == "n/a" || b == 0) print "n/a"; else printf "%.2f\n", a / b }'; }
verdict() { awk -v r="$1" -v lim="$2" 'BEGIN { if (r == "n/a") print "n/a"; else if (r + 0 <= lim + 0) print "within"; else print "OVER" }'; }

# Runs in the display environment it is started in; $1 names that environment.
startup() {
  local label=$1 build=$2
  local real="$build/bench/clinova_startup" bare="$build/bench/bare_window"
  timer=""
  [ -x /usr/bin/time ] && timer=/usr/bin/time
  rss_file=$(mktemp)
  local tr=() tb=() mr=() mb=() failed=0 i t
  # One untimed run each warms the disk cache and fontconfig's.
  one_run "$real" >/dev/null || failed=1
  one_run "$bare" >/dev/null || true
  for ((i = 0; i < runs; i++)); do
    # Alternate the two so a slow spell of the machine hits both alike.
    if t=$(one_run "$bare"); then
      tb+=("$t")
      [ -n "$timer" ] && mb+=("$(tail -1 "$rss_file")")
    fi
    if t=$(one_run "$real"); then
      tr+=("$t")
      [ -n "$timer" ] && mr+=("$(tail -1 "$rss_file")")
    else
      failed=1
    fi
  done
  rm -f "$rss_file"
  local trm tbm mrm mbm
  trm=$(printf '%s\n' "${tr[@]}" | grep . | median || true)
  tbm=$(printf '%s\n' "${tb[@]}" | grep . | median || true)
  mrm=$(printf '%s\n' "${mr[@]}" | grep . | median || true)
  mbm=$(printf '%s\n' "${mb[@]}" | grep . | median || true)
  local rt rm_
  rt=$(ratio "$trm" "$tbm")
  rm_=$(ratio "$mrm" "$mbm")
  echo "== start-up to first painted splash ($label, median of $runs runs)"
  printf '%-22s %12s %14s\n' "" "time (ms)" "peak RSS (kB)"
  printf '%-22s %12s %14s\n' "bare Qt window" "$tbm" "${mbm:-n/a}"
  printf '%-22s %12s %14s\n' "clinova splash" "$trm" "${mrm:-n/a}"
  printf '%-22s %12s %14s\n' "ratio" "$rt" "$rm_"
  echo "budget: time <= 1.2x bare: $(verdict "$rt" 1.2); memory <= 1.3x bare: $(verdict "$rm_" 1.3)"
  [ -z "$timer" ] && echo "(peak RSS needs /usr/bin/time: apt-get install time)"
  if [ "$failed" = 1 ]; then
    echo "note: clinova did not exit after its first paint in some runs" \
      "(bench/clinova_startup); those runs are left out"
  fi
  echo
}

if [ "${1:-}" = "--startup" ]; then
  # Re-entered under xvfb-run, see below.
  startup "$2" "$3"
  exit 0
fi

build=$(cd "${1:-$here/../build/bench}" && pwd)
for exe in "$build/bench/bench_paint" "$build/bench/bare_window" "$build/bench/bare_animation" \
  "$build/bench/idle_windows" "$build/bench/tune_cost" "$build/bench/clinova_startup"; do
  [ -x "$exe" ] || { echo "run.sh: $exe is missing; build with -DCLINOVA_BENCH=ON" >&2; exit 1; }
done
if grep -q '^CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" 2>/dev/null; then :; else
  echo "run.sh: warning: $build is not a Release build; figures will be pessimistic" >&2
fi

# ---- in-process benchmarks -----------------------------------------------
if [ "${SKIP_PAINT:-0}" != 1 ]; then
  csv=$(mktemp)
  args=(--benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true
    --benchmark_out="$csv" --benchmark_out_format=csv)
  [ -n "${BENCH_FILTER:-}" ] && args+=(--benchmark_filter="$BENCH_FILTER")
  status=0
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$build/bench/bench_paint" "${args[@]}" || status=$?
  [ "$status" = 0 ] || echo "run.sh: bench_paint ended with status $status; the figures above are all there is" >&2
  echo
  echo "== budgets (median real time)"
  # name, budget, unit of the budget: the CSV holds each benchmark's own unit.
  awk -F, '
    function us(t, unit) { return unit == "ns" ? t / 1000 : unit == "ms" ? t * 1000 : unit == "s" ? t * 1e6 : t }
    /_median"?,/ { n = $1; gsub(/"/, "", n); sub(/_median$/, "", n); med[n] = us($3, $5) }
    END {
      split("Form1ActivationGradients:200:activation strips (6,928 lines)|Form1LoadAndActivate:50000:Form1 load + first activation|Timer1TickSideBar:1000:tick with side-bar repaint (7,051 lines)", rows, "|")
      for (i = 1; i in rows; i++) {
        split(rows[i], f, ":")
        if (!(f[1] in med)) continue
        printf "%-44s %12.1f us  budget %8d us  %s\n", f[3], med[f[1]], f[2], med[f[1]] <= f[2] ? "within" : "OVER"
      }
      # No window opens slower than the patient window (load to first paint).
      ref = "Form1LoadAndActivatePainted"
      split("Form5OpenPainted:appointments window|Form21OpenPainted:holidays window", opens, "|")
      for (i = 1; (ref in med) && (i in opens); i++) {
        split(opens[i], f, ":")
        if (!(f[1] in med)) continue
        printf "%-44s %12.1f us  Form1 %9.1f us  %s\n", f[2] " open to first paint", med[f[1]], med[ref], med[f[1]] <= med[ref] ? "within" : "OVER"
      }
    }' "$csv"
  rm -f "$csv"
  echo
fi

# ---- every window opened and closed 1,000 times -----------------------------
if [ "${SKIP_OPEN_CLOSE:-0}" != 1 ] && [ -x "$build/bench/bench_open_close" ]; then
  echo "== open and close every window, 1,000 times"
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$build/bench/bench_open_close" \
    --benchmark_counters_tabular=true || echo "run.sh: bench_open_close failed" >&2
  echo
fi

# ---- the self-running tour, 100 rounds at test pace ---------------------------
if [ "${SKIP_TOUR:-0}" != 1 ] && [ -x "$build/bench/bench_tour" ]; then
  echo "== the self-running tour, 100 rounds at test pace"
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$build/bench/bench_tour" \
    --benchmark_counters_tabular=true || echo "run.sh: bench_tour failed" >&2
  echo
fi

# ---- whole process ----------------------------------------------------------
if [ "${SKIP_STARTUP:-0}" != 1 ]; then
  QT_QPA_PLATFORM=offscreen startup "offscreen" "$build"
  if command -v xvfb-run >/dev/null; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 $screen" bash "$0" --startup "Xvfb" "$build"
  else
    echo "(xvfb-run not installed: no Xvfb figures)"
  fi
fi

# ---- idle CPU -------------------------------------------------------------------
if [ "${SKIP_IDLE:-0}" != 1 ]; then
  echo "== idle CPU: patient, holidays and promotion windows open (budget < 2 % of one core)"
  idle() {
    if command -v xvfb-run >/dev/null; then
      QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 $screen" "$@"
    else
      QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$@"
    fi
  }
  idle "$build/bench/idle_windows" || echo "run.sh: idle_windows failed" >&2
  echo "-- the same while the waiting-room tune plays"
  IDLE_TUNE=1 idle "$build/bench/idle_windows" || echo "run.sh: idle_windows failed" >&2
  echo "-- yardstick: a bare Qt window sliding one block at the same pace (Qt's defaults)"
  idle "$build/bench/bare_animation" || echo "run.sh: bare_animation failed" >&2
  if [ "${SKIP_TOUR:-0}" != 1 ] && [ -x "$build/bench/tour_idle" ]; then
    echo "-- the self-running tour holding a step, same windows and its caption band (budget: the first line's)"
    idle "$build/bench/tour_idle" || echo "run.sh: tour_idle failed" >&2
  fi
fi

# ---- the waiting-room tune ----------------------------------------------------
# The patient window alone, idle and then playing the tune from its command
# (the stage animating), and the yardstick: the same span of the tune rendered
# by the player's own code path without the audio device, as fast as it goes.
# The music ratio is the playing program's CPU above its idle figure over the
# yardstick's CPU, both for the same seconds of music; budget 1.3.
if [ "${SKIP_MUSIC:-0}" != 1 ]; then
  music_runs=${MUSIC_RUNS:-3}
  music_seconds=${MUSIC_SECONDS:-100}
  run_in_display() {
    if command -v xvfb-run >/dev/null; then
      QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 $screen" "$@"
    else
      QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$@"
    fi
  }
  echo "== the waiting-room tune: patient window playing it, against its synthesis alone (budget <= 1.3)"
  printf '%-4s %10s %10s %14s %16s %12s %7s %12s\n' run "idle" "playing" "tune span" "above idle" "synthesis" ratio "peak RSS"
  ratios=()
  for ((r = 1; r <= music_runs; r++)); do
    q_share="" to="" y_music=""
    quiet=$(IDLE_ONLY=none run_in_display "$build/bench/idle_windows" 2>/dev/null | grep '^idle ' || true)
    playing=$(IDLE_ONLY=none IDLE_TUNE=1 IDLE_SECONDS=$music_seconds \
      run_in_display "$build/bench/idle_windows" 2>/dev/null | grep '^idle ' || true)
    # "idle N s: cpu C s = S % of one core; peak RSS R kB[; tune A s to B s]"
    read -r q_cpu q_share < <(echo "$quiet" | sed -nE 's/.*cpu ([0-9.]+) s = ([0-9.]+) %.*/\1 \2/p') || true
    read -r p_cpu p_share p_rss from to < <(echo "$playing" |
      sed -nE 's/.*cpu ([0-9.]+) s = ([0-9.]+) %.*peak RSS ([0-9]+) kB; tune ([0-9.]+) s to ([0-9.]+) s.*/\1 \2 \3 \4 \5/p') || true
    if [ -z "${to:-}" ] || [ -z "${q_share:-}" ]; then
      echo "run.sh: the tune measurement failed (run $r)" >&2
      continue
    fi
    yard=$(TUNE_FROM=$from TUNE_TO=$to QT_QPA_PLATFORM=offscreen "$build/bench/tune_cost" 2>/dev/null || true)
    # "tune rendered A s to B s: cpu C s for M s of music = S % of one core per second of music"
    read -r y_cpu y_music < <(echo "$yard" | sed -nE 's/.*cpu ([0-9.]+) s for ([0-9.]+) s of music.*/\1 \2/p') || true
    [ -n "${y_music:-}" ] || { echo "run.sh: tune_cost failed (run $r)" >&2; continue; }
    # CPU seconds above idle while playing, against the synthesis of the same span.
    row=$(awk -v qs="$q_share" -v pc="$p_cpu" -v ps="$p_share" -v yc="$y_cpu" -v ym="$y_music" 'BEGIN {
      wall = pc / (ps / 100); above = pc - qs / 100 * wall
      printf "%.3f %.2f %.2f %.2f", above, 100 * above / ym, 100 * yc / ym, above / yc }')
    read -r above above_share y_share ratio <<<"$row"
    ratios+=("$ratio")
    printf '%-4s %9s%% %9s%% %14s %9ss %5s%% %11s%% %7s %9s kB\n' "$r" "$q_share" "$p_share" \
      "$from-$to s" "$above" "$above_share" "$y_share" "$ratio" "$p_rss"
  done
  rmed=$(printf '%s\n' "${ratios[@]}" | grep . | median || true)
  echo "music ratio (median of ${#ratios[@]}): $rmed  budget <= 1.3: $(verdict "${rmed:-n/a}" 1.3)"
  echo "(above idle and synthesis: % of one core per second of music; synthesis: bench/tune_cost)"
fi

# ---- the UI thread never waits for the tune's renders ---------------------------
# The tune plays on its own (dummy) device while the UI thread calls the player
# at random moments; the longest call should stay far below the longest render.
if [ "${SKIP_WAIT:-0}" != 1 ] && [ -x "$build/bench/player_wait" ]; then
  echo
  echo "== UI-thread player calls while the tune renders (longest call far below the render)"
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$build/bench/player_wait" ||
    echo "run.sh: player_wait failed" >&2
fi
