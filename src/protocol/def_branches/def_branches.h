/*
 * Entry points that turn the parameters of one DEF line into numbers and curves for the
 * generators; false refuses the line. The branches over named curves depend on the pass: pass 0
 * checks the curves and keeps copies of their points, and the later pass reads the fields again
 * and fills the catalogue query, so pass 0 must have run first.
 */
#pragma once
// The DEF-line branches of the parametric kinds, one per letter.

#include "protocol/def_line.h"

namespace kiv {

bool TorusDefBranch(const DefLineContext& context);
bool GridDefBranch(const DefLineContext& context);
bool SegmentDefBranch(const DefLineContext& context);
bool TextDefBranch(const DefLineContext& context);
bool RevolutionDefBranch(const DefLineContext& context);
bool HelicalDefBranch(const DefLineContext& context);
bool CircleSegmentDefBranch(const DefLineContext& context);
bool CircleSectorDefBranch(const DefLineContext& context);
bool HyperbolaArcDefBranch(const DefLineContext& context);
bool FormulaCurveDefBranch(const DefLineContext& context);
bool FormulaSurfaceDefBranch(const DefLineContext& context);
bool FreeFormDefBranch(const DefLineContext& context);
bool TorseDefBranch(const DefLineContext& context);
bool CylinderDefBranch(const DefLineContext& context);
bool ConeDefBranch(const DefLineContext& context);
bool TranslationDefBranch(const DefLineContext& context);
bool ConoidDefBranch(const DefLineContext& context);
bool ConnectingTorseDefBranch(const DefLineContext& context);
bool ProfileSurfaceDefBranch(const DefLineContext& context);

}  // namespace kiv
