#!/usr/bin/env bash
# Builds hidden_line_races.cpp with ThreadSanitizer and runs it. The code the
# threads run is compiled with the sanitizer from the sources; the rest comes
# from the Release library of bench/run-all (build/bench/libkiv_core.a), so run
# that first. The program lands in build/test/races.
set -euo pipefail
cd "$(dirname "$0")/../../.."
library=build/bench/libkiv_core.a
[[ -f $library ]] || { echo "no $library: run bench/run-all hidden_lines first" >&2; exit 2; }
out=build/test/races
mkdir -p "$out"
# The worker path and what it reads or writes, with the calling thread's replay.
sources=(
  tests/display/races/hidden_line_races.cpp
  src/display/hidden_lines.cpp src/display/hidden_line_scene.cpp src/display/hidden_line_edges.cpp
  src/display/hidden_line_entries.cpp src/display/worker_pool.cpp
  src/display/box_grid.cpp src/display/pierce_points.cpp src/display/visibility.cpp src/display/view_culling.cpp
  src/display/display_list.cpp src/display/view_state.cpp src/display/projection.cpp
  src/geometry/point_in_face_image.cpp src/kernel/extreme_edges.cpp
  src/kernel/edges_at_point.cpp src/core/intersections.cpp src/core/edge_face_lists.cpp
  src/core/model_state.cpp
)
g++ -std=c++20 -O1 -g -fsanitize=thread -Isrc -Itests -fuse-ld=mold "${sources[@]}" "$library" -o "$out/hidden_line_races"
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "$out/hidden_line_races"
