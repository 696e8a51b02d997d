#include "display/hidden_lines.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/status_texts.h"
#include "display/display_list.h"
#include "display/hidden_line_edges.h"
#include "display/hidden_line_entries.h"
#include "display/hidden_line_scene.h"
#include "display/view_state.h"
#include "display/worker_pool.h"
#include "platform/ui.h"
#include "protocol/variable_definitions.h"

namespace kiv {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int MemoryMessage = 189;
constexpr auto EventInterval = std::chrono::milliseconds(15);
// The clock is read about this often, not for every edge: reading it costs as
// much as drawing a wire-frame edge. Events are looked for once this much less
// than the interval has passed, so that they still come within it.
constexpr auto ClockReadInterval = std::chrono::microseconds(1000);
constexpr long long MaxCallsPerClockRead = 1024;
// Edges a thread takes at a time: small enough that the threads finish a batch
// together, large enough that taking them costs nothing.
constexpr size_t ChunkEdges = 32;
// Between batches the calling thread alone looks for Esc and events: a batch
// should take about half the time from one look for events to the next.
constexpr size_t FirstBatchEdges = 1024;
constexpr auto BatchTime = std::chrono::microseconds(8000);
constexpr size_t MinBatchEdges = 256;
constexpr size_t MaxBatchEdges = 1 << 20;
// Smaller scenes are drawn on the calling thread alone: waking the threads
// would cost more than they save.
constexpr int32_t ThreadedEdges = 2000;

HiddenLineProgress progressLabel = nullptr;
int threadsForTests = 0;
int batchEdgesForTests = 0;
void (*chunkHookForTests)(int worker) = nullptr;

void ShowProgress(const std::string& text, bool visible) {
    if (progressLabel) progressLabel(text, visible);
}

WorkerPool& pool() { return DisplayWorkers(); }

// The steps of a chunk of edges, and whether the thread drawing them is done.
struct alignas(64) ChunkSteps {
    EdgeSteps steps;
    std::atomic<bool> drawn{false};
};

// Working memory kept from pass to pass, so that a redraw allocates only the
// entries of the list.
struct Workspace {
    HiddenLineScene scene;
    std::vector<EdgeScratch> scratch;  // one per worker
    std::unique_ptr<ChunkSteps[]> chunks;
    size_t chunkCount = 0;
    EdgeSteps steps;  // of one edge drawn on the calling thread

    void HoldChunks(size_t count) {
        if (count > chunkCount) {
            chunks = std::make_unique<ChunkSteps[]>(count);
            chunkCount = count;
        }
        for (size_t c = 0; c < count; ++c) chunks[c].drawn.store(false, std::memory_order_relaxed);
    }
};

Workspace& workspace() {
    static Workspace w;
    return w;
}

// Passes under way: events processed during a pass may start another, which
// then works in memory of its own.
int passesRunning = 0;

struct RunningPass {
    RunningPass() { ++passesRunning; }
    ~RunningPass() { --passesRunning; }
};

// The threads for a scene of so many edges.
int WorkersFor(int32_t edges, bool lookForFaces) {
    if (threadsForTests > 0) return threadsForTests;
    // The wire frame: handing an edge over costs more than drawing it.
    if (!lookForFaces || edges < ThreadedEdges) return 1;
    return MachineCores();
}

// The smallest count above x, compared as an integer for every edge.
long long CountPast(Extended x) { return static_cast<long long>(floorl(x)) + 1; }

size_t NextBatchEdges(size_t edges, Clock::duration took) {
    if (batchEdgesForTests > 0) return static_cast<size_t>(batchEdgesForTests);
    const auto micros = std::max<long long>(1, std::chrono::duration_cast<std::chrono::microseconds>(took).count());
    const auto wanted = static_cast<size_t>(static_cast<long long>(edges) * BatchTime.count() / micros);
    return std::clamp(std::clamp(wanted, edges / 4, edges * 4), MinBatchEdges, MaxBatchEdges);
}

class HiddenLinePass {
public:
    explicit HiddenLinePass(Workspace& w) : w_(w) {}

    // False when memory ran short.
    bool Run();

private:
    void PrepareWorkers(int workers);
    bool RunOnCallingThread();
    bool RunWireFrame();
    bool RunInBatches(int workers);
    void DrawChunk(EdgeDrawer& drawer, int worker, size_t c, size_t first, size_t end);
    bool DrawBatch(size_t first, size_t end, int workers);
    void ShowHeldProgress();
    bool Replay(const EdgeSteps& run, const SceneEdge* edges);
    void FinishEdge(EdgeNode* edge, bool clearsError);
    bool EscapeRequested();
    bool EventsDue();
    void CountEdge();

    Workspace& w_;
    EntryWriter writer_;
    // Progress.
    long long counted_ = 0;
    Extended step_ = 0;
    int k_ = 1;
    long long nextTenthCount_ = 0;  // the first count past k_ tenths
    int shownK_ = 1;
    bool showProgress_ = false;
    bool holdProgress_ = false;  // while threads draw
    Clock::time_point lastEvents_;
    Clock::time_point lastClockRead_;
    long long callsSinceClockRead_ = 0;
    long long callsPerClockRead_ = 1;
};

// The calls between clock reads follow the time the last ones took, at most
// doubling from one read to the next.
bool HiddenLinePass::EventsDue() {
    if (++callsSinceClockRead_ < callsPerClockRead_) return false;
    const auto now = Clock::now();
    const long long took = std::max<long long>(1, std::chrono::nanoseconds(now - lastClockRead_).count());
    const long long wanted = callsSinceClockRead_ * std::chrono::nanoseconds(ClockReadInterval).count() / took;
    callsPerClockRead_ = std::clamp<long long>(wanted, 1, std::min(2 * callsSinceClockRead_, MaxCallsPerClockRead));
    callsSinceClockRead_ = 0;
    lastClockRead_ = now;
    if (now - lastEvents_ < EventInterval - ClockReadInterval) return false;
    lastEvents_ = now;
    return true;
}

bool HiddenLinePass::EscapeRequested() {
    Ui& u = ui();
    if (EventsDue()) u.processEvents();
    ModelState& m = model();
    if (u.escapePressed()) m.LastKey = EscKey;
    return m.LastKey == EscKey;
}

void HiddenLinePass::CountEdge() {
    if (++counted_ < nextTenthCount_) return;
    if (showProgress_ && !holdProgress_) ShowProgress(std::to_string(k_ * 10) + " %", true);
    ++k_;
    nextTenthCount_ = CountPast(k_ * step_);
}

// The label shows the tenths passed in a batch once the threads rest.
void HiddenLinePass::ShowHeldProgress() {
    for (; shownK_ < k_; ++shownK_)
        if (showProgress_) ShowProgress(std::to_string(shownK_ * 10) + " %", true);
}

// The contour kind lasts for the drawing of the edge only.
void HiddenLinePass::FinishEdge(EdgeNode* edge, bool clearsError) {
    if (edge->kind == EdgeContour) edge->kind = EdgeAuxiliary;
    // Looking for hiding faces projects points, which leaves the error code 0.
    if (clearsError) model().ErrorCode = 0;
    CountEdge();
}

// Plays the steps of a run of edges into the list.
bool HiddenLinePass::Replay(const EdgeSteps& run, const SceneEdge* edges) {
    size_t step = 0;
    for (size_t i = 0; i < run.ends.size(); ++i) {
        writer_.StartObject(w_.scene.objects[static_cast<size_t>(edges[i].object)].colour);
        for (; step < run.ends[i].steps; ++step) {
            if (writer_.Play(run.steps[step])) continue;
            FinishEdge(edges[i].edge, false);
            return false;
        }
        FinishEdge(edges[i].edge, run.ends[i].clearsError);
    }
    return true;
}

// Edge by edge, looking for Esc before every object and every edge.
bool HiddenLinePass::RunOnCallingThread() {
    ModelState& m = model();
    EdgeSteps& steps = w_.steps;
    EdgeDrawer drawer(w_.scene, w_.scratch[0]);
    int32_t slot = -1;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (EscapeRequested()) break;
        if (!IsGeometry(object)) continue;
        ++slot;
        for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
            if (EscapeRequested()) break;
            steps.Clear();
            EntryRecorder out(steps);
            const SceneEdge item{edge, slot};
            drawer.Draw(item, out);
            if (!Replay(steps, &item)) return false;
        }
        if (m.LastKey == EscKey) break;
    }
    return true;
}

// The images of an edge's ends lie elsewhere in memory: asked for a few
// edges ahead, they are there when the edge is drawn.
class EdgeAhead {
public:
    explicit EdgeAhead(const Objektdaten* object) : edge_(object->firstEdge), last_(object->lastEdge) {
        for (int i = 0; i < Distance && edge_; ++i) Step();
    }
    void Fetch() {
        if (!edge_) return;
        if (edge_->startPoint) __builtin_prefetch(&edge_->startPoint->projected);
        if (edge_->endPoint) __builtin_prefetch(&edge_->endPoint->projected);
        Step();
    }

private:
    static constexpr int Distance = 4;
    void Step() { edge_ = edge_ == last_ ? nullptr : edge_->next; }
    const EdgeNode* edge_;
    const EdgeNode* last_;
};

// The wire frame needs no steps: each edge's move and line go straight into
// the list, as replaying its steps would put them.
bool HiddenLinePass::RunWireFrame() {
    ModelState& m = model();
    const bool outlineOnly = w_.scene.outlineOnly;
    size_t slot = 0;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (EscapeRequested()) break;
        if (!IsGeometry(object)) continue;
        writer_.StartObject(w_.scene.objects[slot++].colour);
        EdgeAhead ahead(object);
        for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
            ahead.Fetch();
            if (EscapeRequested()) break;
            WireLine line;
            const bool ok = !WireFrameLine(edge, object->lineWidth, outlineOnly, line) ||
                            writer_.Line(*line.a, *line.b, line.width);
            FinishEdge(edge, false);
            if (!ok) return false;
        }
        if (m.LastKey == EscKey) break;
    }
    return true;
}

void HiddenLinePass::DrawChunk(EdgeDrawer& drawer, int worker, size_t c, size_t first, size_t end) {
    if (chunkHookForTests) chunkHookForTests(worker);
    ChunkSteps& chunk = w_.chunks[c];
    chunk.steps.Clear();
    EntryRecorder out(chunk.steps);
    const size_t from = first + c * ChunkEdges, to = std::min(end, from + ChunkEdges);
    for (size_t i = from; i < to; ++i) drawer.Draw(w_.scene.edges[i], out);
    chunk.drawn.store(true, std::memory_order_release);
}

// The threads take chunks of the batch's edges in turn; the calling thread
// plays each chunk into the list as soon as it and those before it are drawn,
// and draws chunks itself while the next one is not ready.
bool HiddenLinePass::DrawBatch(size_t first, size_t end, int workers) {
    const size_t chunks = (end - first + ChunkEdges - 1) / ChunkEdges;
    w_.HoldChunks(chunks);
    std::atomic<size_t> nextChunk{0};
    // A worker that threw leaves its chunk undrawn: nobody may wait for it.
    std::atomic<bool> failed{false};
    bool ok = true;
    pool().Run(workers, [&](int worker) {
        EdgeDrawer drawer(w_.scene, w_.scratch[static_cast<size_t>(worker)]);
        if (worker != 0) {
            try {
                for (size_t c = nextChunk++; c < chunks; c = nextChunk++) DrawChunk(drawer, worker, c, first, end);
            } catch (...) {
                nextChunk = chunks;
                failed.store(true, std::memory_order_release);
                throw;
            }
            return;
        }
        for (size_t played = 0; played < chunks;) {
            if (failed.load(std::memory_order_acquire)) return;  // the pool throws the worker's exception
            ChunkSteps& chunk = w_.chunks[played];
            if (chunk.drawn.load(std::memory_order_acquire)) {
                ok = Replay(chunk.steps, &w_.scene.edges[first + played * ChunkEdges]);
                if (!ok) {
                    nextChunk = chunks;  // the others stop after their chunks
                    return;
                }
                ++played;
            } else if (const size_t c = nextChunk++; c < chunks) {
                DrawChunk(drawer, 0, c, first, end);
            } else {
                std::this_thread::yield();
            }
        }
    });
    ShowHeldProgress();
    return ok;
}

// Batch by batch: the threads draw while the calling thread plays the entries
// into the list; between batches the calling thread alone looks for Esc and
// events. Stopped by Esc, the list holds the entries of the edges before the
// batch.
bool HiddenLinePass::RunInBatches(int workers) {
    const std::vector<SceneEdge>& edges = w_.scene.edges;
    size_t batch = batchEdgesForTests > 0 ? static_cast<size_t>(batchEdgesForTests) : FirstBatchEdges;
    holdProgress_ = true;
    for (size_t first = 0; first < edges.size();) {
        if (EscapeRequested()) break;
        const size_t end = std::min(edges.size(), first + batch);
        const auto started = Clock::now();
        if (!DrawBatch(first, end, workers)) return false;
        batch = NextBatchEdges(end - first, Clock::now() - started);
        first = end;
    }
    return true;
}

void HiddenLinePass::PrepareWorkers(int workers) {
    if (w_.scratch.size() < static_cast<size_t>(workers)) w_.scratch.resize(static_cast<size_t>(workers));
    for (int i = 0; i < workers; ++i) w_.scratch[static_cast<size_t>(i)].Reset(w_.scene);
}

bool HiddenLinePass::Run() {
    ModelState& m = model();
    const int32_t total = TotalVisibleEdges();
    const bool lookForFaces = view().HiddenLineMode > 0;
    int workers = WorkersFor(total, lookForFaces);
    w_.scene.Build(lookForFaces, workers > 1);
    // Such an edge turns auxiliary once drawn, and the edges drawn after it see
    // the change: only drawing in order gives that.
    if (w_.scene.contourBefore) workers = 1;
    PrepareWorkers(workers);
    step_ = static_cast<Extended>(total) / 10;
    nextTenthCount_ = CountPast(k_ * step_);
    showProgress_ = !m.AnimationRunning && displayBuild().RedrawFeedback != 0;
    if (showProgress_) ShowProgress("0 %", true);
    lastEvents_ = lastClockRead_ = Clock::now();
    if (workers > 1) return RunInBatches(workers);
    return lookForFaces ? RunOnCallingThread() : RunWireFrame();
}

}  // namespace

void SetHiddenLineProgress(HiddenLineProgress progress) { progressLabel = progress; }

void SetHiddenLineChunkHook(void (*hook)(int worker)) { chunkHookForTests = hook; }

void SetHiddenLineThreads(int threads, int batchEdges) {
    threadsForTests = std::max(0, threads);
    batchEdgesForTests = std::max(0, batchEdges);
}

int32_t TotalVisibleEdges() {
    ModelState& m = model();
    int32_t total = 0;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (object->visible != 0) total += object->edgeCount;
    return total;
}

void MarkContourEdge(EdgeNode* edge, FaceNode* face1, FaceNode* face2) {
    if (edge && SeenAsContour(edge, face1, face2)) edge->kind = EdgeContour;
}

void RemoveHiddenLines() {
    ModelState& m = model();
    DisplayBuildState& build = displayBuild();
    m.ErrorCode = 0;
    const bool variablesRedraw = build.VariableRedrawRunning || variableDefinitions().VariablesRedrawRunning;
    if (!variablesRedraw && !m.AnimationRunning) m.LastKey = 0;
    m.ErrorText.clear();
    build.DisplayEntriesAdded = 0;
    m.DisplayListHead = m.DisplayListTail = nullptr;
    ui().resetEscape();
    bool ok = false;
    try {
        Workspace own;
        Workspace& w = passesRunning == 0 ? workspace() : own;
        const RunningPass running;
        HiddenLinePass pass(w);
        ok = pass.Run();
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    if (!ok) {
        m.ErrorText = MessageText(MemoryMessage);
        m.ErrorCode = MemoryErrorCode;
    }
    m.DisplayListCount = build.DisplayEntriesAdded;
    ShowProgress(std::string(), false);
}

}  // namespace kiv
