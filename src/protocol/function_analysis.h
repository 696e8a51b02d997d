#pragma once
// Zeros and extrema of a formula in one variable on an interval, one zero by the
// secant method, and where a formula curve meets a plane. Every value comes from
// the formula parser, so the scans take fixed numbers of samples.
//
// When the scanned variable is a user variable with a definition line of its
// own, each sample rewrites that line to "name=value" and re-evaluates the
// variable lines, so that variables defined from it follow; afterwards the line
// holds the last value sampled. A sample that cannot be evaluated is a gap: it
// is no zero, no extremum and no end of a bracket. After a scan ErrorText is
// empty when at least one sample gave a value; otherwise it holds the message
// of the last evaluation, or the message of an interval that is empty or of a
// variable line that failed (which ends the scan, its results incomplete).

#include <cstdint>
#include <string>
#include <vector>

#include "core/vectors.h"

namespace kiv {

struct FunctionAnalysisState {
    // The definition line of the scanned variable, -1 for none.
    int32_t VariableMemoLine = -1;
};

FunctionAnalysisState& functionAnalysis();
void ResetFunctionAnalysis();

// The last definition line, not a comment, that begins with the name and "="
// (blanks removed, any case); -1 when there is none.
int32_t FindVariableMemoLine(const std::string& name);

// The zeros of the formula in the named variable between start and end,
// ascending: 100 samples, each sign change refined by regula falsi to |f| < 1e-7.
// Sets VariableMemoLine itself: the definition line of a user variable, else -1.
void FunctionRoots(const std::string& name, const std::string& formula, Extended start, Extended end,
                   int32_t& count, std::vector<Extended>& roots);

// The local maxima and minima in the order found, each placed by 10000 samples
// between the neighbours of a coarse sample, and the values there. Uses the
// VariableMemoLine its caller set.
void FunctionExtrema(const std::string& name, const std::string& formula, Extended start, Extended end,
                     int32_t& count, std::vector<Extended>& positions, std::vector<Extended>& values);

// The formula at steps + 1 arguments evenly spaced from start to end, taken as
// the scans take them (through the VariableMemoLine its caller set). False at the
// first sample that fails, its message in ErrorText; the lists then hold the
// samples before it. Fewer than one step is refused with message 141.
bool SampleFunction(const std::string& name, const std::string& formula, int32_t steps, Extended start,
                    Extended end, std::vector<Extended>& arguments, std::vector<Extended>& values);

// One zero of the formula in t by the secant method from t0 and t1. failed 0 and
// t the zero when found; else failed 1, t unchanged and the reason in ErrorText.
void SecantRoot(const std::string& formula, Extended t0, Extended t1, Extended& t, uint8_t& failed);

// Where the curve x(t), y(t), z(t) meets the plane through planePoint with the
// normal, sought in the k-th (1 to m) of m equal sub-intervals of [tStart, tEnd]. Found:
// failed 0, the parameter t, which the built-in parameter t then holds, and the
// point. Not found: failed 1, the point is planePoint and ErrorText says why.
void FormulaCurvePlaneIntersection(const std::string& fx, const std::string& fy, const std::string& fz,
                                   const Vector3& planePoint, const Vector3& normal, int32_t m, int32_t k,
                                   Extended tStart, Extended tEnd, Extended& t, Vector3& point, uint8_t& failed);

}  // namespace kiv
