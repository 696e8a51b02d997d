// --glue-tabs N W: a glue tab of width W beside every outline edge of net N,
// as the tab command adds one to each edge the user picks.

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/list.h"
#include "core/number_format.h"
#include "dump_operations.h"
#include "kernel/glue_tabs.h"
#include "kernel/object_registration.h"

namespace kiv::dump {

bool RunGlueTabsOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    Objektdaten* net = ObjectArgument(arguments[0]);
    Extended w = 0;
    if (!net) return false;
    if (!TryParseNumber(arguments[1], w) || fabsl(w) < Epsilon) {
        std::fprintf(stderr, "kivdump: %s is no tab width\n", arguments[1].c_str());
        return false;
    }
    if (net->faceCount != 1) {
        std::fprintf(stderr, "kivdump: object %s is no net\n", arguments[0].c_str());
        return false;
    }
    headless.clear();
    std::vector<EdgeNode*> edges;
    for (EdgeNode* edge : Walk(net->firstEdge, net->lastEdge)) edges.push_back(edge);
    int added = 0;
    for (EdgeNode* edge : edges) added += AddGlueTab(net, edge->startPoint, edge->endPoint, fabsl(w)) ? 1 : 0;
    if (added > 0) ConvertToStoredObject(1, net);
    return true;
}

}  // namespace kiv::dump
