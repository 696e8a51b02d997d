"""One table of the medians in Google Benchmark JSON files: benchmark, size, median."""
import json
import sys

UNITS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
# Parts of a run's name that say how it was timed, not how big it was.
TIMING = ("iterations:", "manual_time", "real_time", "process_time", "min_time:", "repeats:")
# Counters a benchmark reports to be read beside its time: the whole Boolean command's engine share, the
# growth benchmarks' time per face (flat is linear growth), the drag step beside drawing the same edges plainly.
BESIDE = ("engine ms", "whole / engine", "faces", "us per face", "floor ms", "step / floor")


def size_of(arguments):
    kept = [part for part in arguments.split("/") if part and not part.startswith(TIMING)]
    return " ".join(kept) or "-"


def rows(paths):
    for path in paths:
        with open(path, encoding="utf-8") as file:
            report = json.load(file)
        program = path.rsplit("/", 1)[-1].removesuffix(".json").removeprefix("bench_").removesuffix("_bench")
        for entry in report.get("benchmarks", []):
            if entry.get("aggregate_name") != "median":
                continue
            name, _, size = entry["run_name"].partition("/")
            millis = entry["real_time"] * UNITS[entry.get("time_unit", "ns")]
            beside = "  ".join(f"{key} {entry[key]:.3g}" for key in BESIDE if key in entry)
            yield f"{program}: {name}", size_of(size), millis, beside


def main():
    table = list(rows(sys.argv[1:]))
    if not table:
        print("no benchmark results", file=sys.stderr)
        return 1
    width = max(len(name) for name, _, _, _ in table)
    sizes = max(4, max(len(size) for _, size, _, _ in table))
    print(f"{'benchmark':<{width}}  {'size':>{sizes}}  {'median ms':>12}")
    for name, size, millis, beside in table:
        print(f"{name:<{width}}  {size:>{sizes}}  {millis:>12.3f}  {beside}".rstrip())
    return 0


if __name__ == "__main__":
    sys.exit(main())
