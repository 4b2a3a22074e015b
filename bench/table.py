#!/usr/bin/env python3
"""Runs the benchmarks and prints one table: each speed line with its measured figure, its limit and whether
it holds. Exits 1 when a line fails.

    bench/table.py BUILD_DIR    (a release build with mq-bench, mq-bare-window, morvenquil and the assets)
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

# What the game's debug log and the bare window say once their first frame is on the screen.
FIRST_FRAME = "first frame shown"
# Runs of each program's start and of the unit list's frames: the medians are reported.
REPEATS = 5
UNIT_LIST_REPEATS = 15
# Runs of each side of a compared pair (the searches, the ingest and its unpack).
COMPARISON_REPEATS = 5
FRAME_MS = 1000.0 / 60
# Per-item cost at the large size over that at the small one, for a cost that grows in step with the size.
LINEAR_LIMIT = 1.25
# The look-ahead of the search that must span frames (the sample enemies look four moves ahead).
DEEP_SEARCH = 12


class Table:
    def __init__(self):
        self.rows = []

    def add(self, line, figure, limit, passed, note=""):
        self.rows.append((line, figure, limit, "pass" if passed else "FAIL", note))

    def failed(self):
        return [row for row in self.rows if row[3] != "pass"]

    def print(self):
        heads = ("line", "measured", "limit", "result")
        widths = [max(len(heads[i]), *(len(row[i]) for row in self.rows)) for i in range(4)]
        fmt = "  ".join("{:<%d}" % w for w in widths)
        print(fmt.format(*heads))
        print(fmt.format(*("-" * w for w in widths)))
        for row in self.rows:
            print(fmt.format(*row[:4]))
            if row[4]:
                print("    " + row[4])


def run_bench(build, name_filter, extra=()):
    """The benchmarks matching `name_filter`, by name (aggregates named as google-benchmark names them)."""
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        command = [os.path.join(build, "bench", "mq-bench"), "--benchmark_filter=" + name_filter,
                   "--benchmark_out=" + out.name, "--benchmark_out_format=json", "--benchmark_min_time=0.2",
                   *extra]
        subprocess.run(command, check=False, stdout=subprocess.DEVNULL)
        try:
            with open(out.name) as data:
                return {b["name"]: b for b in json.load(data).get("benchmarks", [])}
        except (OSError, ValueError):
            return {}


def named(results, name):
    """The benchmark `name`, also when google-benchmark added its fixed iteration count to the name."""
    if name in results:
        return results[name]
    for full, bench in results.items():
        if full.startswith(name + "/iterations:"):
            return bench
    return None


def error_of(bench):
    if bench is None:
        return "did not run"
    return bench.get("error_message", "") if bench.get("error_occurred") else ""


def ok(bench):
    return bench is not None and not bench.get("error_occurred")


def first_frame(command, env):
    """Seconds from starting `command` until it says "first frame shown", and the lines it printed, or None
    when it never did or failed."""
    start = time.perf_counter()
    shown = None
    lines = []
    with subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True) as run:
        for line in run.stdout:
            if shown is None and FIRST_FRAME in line:
                shown = time.perf_counter() - start
            lines.append(line)
        code = run.wait()
    return (shown if code == 0 else None), lines


def engine_lines(table, results):
    sprites = results.get("MovingSpritesOfOneAtlas")
    calls = sprites["draw_calls"] if ok(sprites) else float("nan")
    table.add("2: 2,000 sprites of one atlas", "%g draw call(s)" % calls, "1", ok(sprites) and calls == 1,
              error_of(sprites))
    quiet = results.get("SteadyFrameAllocations")
    allocations = quiet["allocations_per_frame"] if ok(quiet) else float("nan")
    table.add("2: allocations in a quiet frame", "%g" % allocations, "0", ok(quiet) and allocations == 0,
              error_of(quiet))
    labels = results.get("UnchangedLabelsAreNotRepainted")
    repaints = labels["repaints_per_frame"] if ok(labels) else float("nan")
    table.add("2: unchanged labels painted again", "%g per frame" % repaints, "0", ok(labels) and repaints == 0,
              error_of(labels))
    small, large = results.get("FrameCostByNodes/1000"), results.get("FrameCostByNodes/10000")
    if ok(small) and ok(large):
        ratio = (large["cpu_time"] / 10000) / (small["cpu_time"] / 1000)
        table.add("2: frame cost per node, 10,000 / 1,000 nodes", "%.2fx" % ratio, "<= %.2fx" % LINEAR_LIMIT,
                  ratio <= LINEAR_LIMIT)
    else:
        table.add("2: frame cost per node, 10,000 / 1,000 nodes", "-", "<= %.2fx" % LINEAR_LIMIT, False,
                  error_of(small) or error_of(large))


def ingest_lines(table, results):
    few = results.get("IngestAgainstUnpackInTurns/1000_median")
    many = results.get("IngestAgainstUnpackInTurns/10000_median")
    if ok(few) and ok(many):
        worst = max(few["ingest_per_unpack"], many["ingest_per_unpack"])
        table.add("4: ingest / bare unpack (1,000 and 10,000 units)", "%.2fx" % worst, "<= 3x", worst <= 3,
                  "medians of %d interleaved runs: %.2fx and %.2fx"
                  % (COMPARISON_REPEATS, few["ingest_per_unpack"], many["ingest_per_unpack"]))
        ratio = many["ingest_us_per_unit"] / few["ingest_us_per_unit"]
        table.add("4: ingest per unit, 10,000 / 1,000 units", "%.2fx" % ratio, "<= %.2fx" % LINEAR_LIMIT,
                  ratio <= LINEAR_LIMIT)
    else:
        note = error_of(few) or error_of(many)
        table.add("4: ingest / bare unpack", "-", "<= 3x", False, note)
        table.add("4: ingest per unit, 10,000 / 1,000 units", "-", "<= %.2fx" % LINEAR_LIMIT, False, note)


def search_lines(table, results):
    """From the medians of interleaved repetitions of each position's two searches."""
    bits = sorted((n[:-len("_median")], b) for n, b in results.items()
                  if n.startswith("BM_BitBoardSearch/") and n.endswith("_median"))
    bit_total, plain_total, speedups, agree, allocations = 0.0, 0.0, [], 0, 0
    for name, bit in bits:
        plain = results.get(name.replace("BM_BitBoardSearch", "BM_ArraySearch") + "_median")
        if ok(bit):
            agree += 1
            allocations += bit.get("allocations", 0)
        if ok(bit) and ok(plain):
            bit_total += bit["real_time"]
            plain_total += plain["real_time"]
            speedups.append(plain["real_time"] / bit["real_time"])
    whole = plain_total / bit_total if bit_total else float("nan")
    table.add("6: search speed / plain array search, all positions", "%.1fx" % whole, ">= 4x",
              bool(speedups) and len(speedups) == len(bits) and whole >= 4,
              "per position %s (medians of %d interleaved runs)"
              % (", ".join("%.1fx" % x for x in speedups), COMPARISON_REPEATS))
    table.add("6: positions with the same move and node count", "%d of %d" % (agree, len(bits)), "all",
              bool(bits) and agree == len(bits))
    table.add("6: allocations during the searches", "%g" % allocations, "0", bool(bits) and allocations == 0)


def battle_lines(table, results):
    board = named(results, "BM_BoardFlippingEverythingAtOnce")
    budget = 1e6 / 60 / 8
    p99 = board["p99_us"] if board and "p99_us" in board else float("nan")
    table.add("8: busiest battle frame, 99th percentile", "%.0f us" % p99, "<= %.0f us" % budget,
              ok(board) and p99 <= budget, error_of(board))
    calls = board["gl_draw_calls"] if board and "gl_draw_calls" in board else float("nan")
    table.add("8: draw calls in the busiest battle frame", "%g" % calls, "<= 100", ok(board) and calls <= 100)
    turns = [b for n, b in results.items() if n.startswith("BM_TurnStartFrames/")]
    saves = max((b.get("worst_turn_start_ms", float("nan")) for b in turns), default=float("nan"))
    note = "; ".join(sorted({error_of(b) for b in turns if error_of(b)}))
    walls = max((b.get("worst_turn_start_wall_ms", float("nan")) for b in turns), default=float("nan"))
    table.add("8: worst frame with the save at a turn start", "%.2f ms" % saves, "< %.1f ms" % FRAME_MS,
              bool(turns) and all(ok(b) for b in turns) and saves < FRAME_MS,
              note or "less the time waiting for a processor; %.2f ms of wall time" % walls)
    deep = named(results, "BM_TurnStartFrames/%d" % DEEP_SEARCH)
    worst = deep.get("worst_search_ms", float("nan")) if deep else float("nan")
    frames = deep.get("search_frames", 0) if deep else 0
    wall = deep.get("worst_search_wall_ms", float("nan")) if deep else float("nan")
    table.add("8: worst frame while a %d-move search runs" % DEEP_SEARCH, "%.2f ms (%d frames)" % (worst, frames),
              "< %.1f ms" % FRAME_MS, ok(deep) and frames > 0 and worst < FRAME_MS,
              "less the time waiting for a processor; %.2f ms of wall time" % wall)


def unit_list_line(table, results):
    def median(arg):
        # The processor time of the frame: the machine may be shared, and a frame that waits for nothing
        # costs what it computes.
        bench = results.get("BM_UnitListScrollingFrame/%d_median" % arg)
        return bench["cpu_time"] if ok(bench) else None

    few, many = median(50), median(1000)
    if few and many:
        ratio = many / few
        table.add("11: unit list scrolling frame, 1,000 / 50 units", "%.2fx" % ratio, "<= 1.5x", ratio <= 1.5,
                  "medians of %d runs: %.2f us and %.2f us of processor time a frame" % (UNIT_LIST_REPEATS, many, few))
    else:
        table.add("11: unit list scrolling frame, 1,000 / 50 units", "-", "<= 1.5x", False,
                  error_of(results.get("BM_UnitListScrollingFrame/50")))


def start_lines(table, build, env):
    bare_program = os.path.join(build, "bench", "mq-bare-window")
    game_program = os.path.join(build, "host", "app", "morvenquil")
    assets = os.path.join(build, "assets")
    bare_times, bare_rss, failures = [], [], []
    game_times = {"first": [], "later": []}
    for _ in range(REPEATS):
        took, lines = first_frame([bare_program, "--frames", "1"], env)
        if took is None:
            failures.append("the bare window showed no frame")
        else:
            bare_times.append(took)
            bare_rss += [int(line.split()[1]) for line in lines if line.startswith("rss_kb ")]
        # The first launch on a data folder of its own, then a later one on the same folder, each with a local
        # server of its own (none of the user's running games is joined).
        with tempfile.TemporaryDirectory() as data:
            own = dict(env, XDG_RUNTIME_DIR=data)
            for launch in ("first", "later"):
                took, _ = first_frame([game_program, "--verbose", "--frames", "1", "--size", "640x960",
                                       "--data-dir", os.path.join(data, "game"), "--assets", assets], own)
                if took is None:
                    failures.append("the game showed no frame")
                else:
                    game_times[launch].append(took)
    for launch, label in (("first", "first launch"), ("later", "later launch")):
        line = "14: first frame / a bare SDL and GL window's, %s" % label
        if bare_times and game_times[launch]:
            bare, game = statistics.median(bare_times), statistics.median(game_times[launch])
            ratio = game / bare
            table.add(line, "%.2fx" % ratio, "<= 3x", ratio <= 3,
                      "medians of %d starts to the first frame shown: game %.0f ms, bare window %.0f ms"
                      % (REPEATS, game * 1000, bare * 1000))
        else:
            table.add(line, "-", "<= 3x", False, "; ".join(sorted(set(failures))))
    return statistics.median(bare_rss) / 1024 if bare_rss else None


def memory_lines(table, build, bare_mb):
    battle = named(run_bench(build, "^BM_BattleMemory"), "BM_BattleMemory")
    if ok(battle) and bare_mb is not None:
        above = battle["rss_in_battle_mb"] - bare_mb
        table.add("14: memory in battle above a bare window's", "%.0f MB" % above, "<= 150 MB", above <= 150,
                  "battle %.0f MB, bare window %.0f MB" % (battle["rss_in_battle_mb"], bare_mb))
    else:
        table.add("14: memory in battle above a bare window's", "-", "<= 150 MB", False,
                  error_of(battle) or "no bare window")
    soak = named(run_bench(build, "^BM_FiftyBattles"), "BM_FiftyBattles")
    if soak and "rss_growth_mb" in soak:
        table.add("14: memory growth, battle 10 to battle 50", "%.1f MB" % soak["rss_growth_mb"], "<= 2 MB",
                  soak["rss_growth_mb"] <= 2,
                  "resident %.0f MB at battle 1, %.0f MB at 10, %.0f MB at 50"
                  % (soak["rss_first_mb"], soak["rss_settled_mb"], soak["rss_last_mb"]))
        table.add("14: live engine objects, battle 10 to battle 50",
                  "%d -> %d in battle, %d -> %d after" % (soak["objects_settled"], soak["objects_last"],
                                                          soak["objects_after_settled"], soak["objects_after_last"]),
                  "equal", soak["objects_settled"] == soak["objects_last"] and
                  soak["objects_after_settled"] == soak["objects_after_last"])
    else:
        table.add("14: memory and live objects over 50 battles", "-", "flat", False, error_of(soak))


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build = sys.argv[1]
    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "offscreen")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    results = run_bench(build, "^(MovingSprites|SteadyFrame|UnchangedLabels|FrameCostByNodes|BM_BoardFlipping|"
                               "BM_TurnStartFrames)")
    # The figures that compare two timings take the median of several runs, the sizes or the two sides taking
    # turns at random, so that a change in a shared machine's load falls on both.
    results.update(run_bench(build, "^IngestAgainstUnpackInTurns/",
                             ["--benchmark_repetitions=%d" % COMPARISON_REPEATS, "--benchmark_enable_random_interleaving=true",
                              "--benchmark_report_aggregates_only=true"]))
    results.update(run_bench(build, "^(BM_BitBoardSearch|BM_ArraySearch)/",
                             ["--benchmark_repetitions=%d" % COMPARISON_REPEATS, "--benchmark_enable_random_interleaving=true",
                              "--benchmark_report_aggregates_only=true"]))
    results.update(run_bench(build, "^BM_UnitListScrollingFrame/(50|1000)$",
                             ["--benchmark_repetitions=%d" % UNIT_LIST_REPEATS, "--benchmark_enable_random_interleaving=true",
                              "--benchmark_report_aggregates_only=true"]))
    table = Table()
    engine_lines(table, results)
    ingest_lines(table, results)
    search_lines(table, results)
    battle_lines(table, results)
    unit_list_line(table, results)
    bare_mb = start_lines(table, build, env)
    memory_lines(table, build, bare_mb)
    table.print()
    failed = table.failed()
    print("\n%d passed, %d failed" % (len(table.rows) - len(failed), len(failed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
