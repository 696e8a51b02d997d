// Manifold's union of the two spheres of the Boolean benchmarks, beside KIV's
// engine: the spheres come from sphere_pair_export, the meshes are built
// outside the timing, and the median of five unions is printed as Google
// Benchmark JSON for median_table.py.
// Usage: node --no-liftoff union_bench.mjs SPHERE_PAIR_EXPORT (compiled fully at once, as a warmed-up page runs)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import Module from 'manifold-3d';

const SIZES = [44, 88, 180];
const REPETITIONS = 5;

// The solids of the export: corners and faces fanned into triangles.
function readSolids(text) {
  const solids = [];
  for (const line of text.split('\n')) {
    const [tag, ...rest] = line.trim().split(/\s+/);
    if (tag === 'solid') solids.push({ corners: [], triangles: [] });
    else if (tag === 'v') solids.at(-1).corners.push(...rest.map(Number));
    else if (tag === 'f') {
      const loop = rest.map(Number);
      for (let k = 1; k + 1 < loop.length; ++k) solids.at(-1).triangles.push(loop[0], loop[k], loop[k + 1]);
    }
  }
  return solids;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function cpuMillis() {
  const used = process.cpuUsage();
  return (used.user + used.system) / 1000;
}

function timeUnion(wasm, solids) {
  const [a, b] = solids.map(({ corners, triangles }) => new wasm.Manifold(new wasm.Mesh({
    numProp: 3, vertProperties: new Float32Array(corners), triVerts: new Uint32Array(triangles) })));
  for (const operand of [a, b])
    if (operand.status() !== 'NoError') throw new Error(`not a closed solid: ${operand.status()}`);
  const warm = wasm.Manifold.union(a, b);  // not timed: only the first run waits for the compiler
  warm.numTri();
  warm.delete();
  const real = [], cpu = [];
  let resultTriangles = 0;
  for (let k = 0; k < REPETITIONS; ++k) {
    const startReal = performance.now(), startCpu = cpuMillis();
    const union = wasm.Manifold.union(a, b);
    resultTriangles = union.numTri();  // the union is built lazily: asking forces it
    real.push(performance.now() - startReal);
    cpu.push(cpuMillis() - startCpu);
    union.delete();
  }
  const operandTriangles = a.numTri() + b.numTri();
  a.delete();
  b.delete();
  return { real: median(real), cpu: median(cpu), operandTriangles, resultTriangles };
}

const exporter = process.argv[2];
const wasm = await Module();
wasm.setup();
const folder = mkdtempSync(join(tmpdir(), 'kiv-manifold-'));
const benchmarks = [];
try {
  for (const size of SIZES) {
    const file = join(folder, `spheres${size}.txt`);
    execFileSync(exporter, [String(size), file], { stdio: ['ignore', 'ignore', 'inherit'] });
    const timed = timeUnion(wasm, readSolids(readFileSync(file, 'utf8')));
    benchmarks.push({
      name: `Union/${size}_median`, run_name: `Union/${size}`, run_type: 'aggregate', aggregate_name: 'median',
      repetitions: REPETITIONS, iterations: 1, real_time: timed.real, cpu_time: timed.cpu, time_unit: 'ms',
      'operand triangles': timed.operandTriangles, 'result triangles': timed.resultTriangles,
    });
  }
} finally {
  rmSync(folder, { recursive: true, force: true });
}
console.log(JSON.stringify({ context: { library: 'manifold-3d', executable: 'node' }, benchmarks }, null, 2));
