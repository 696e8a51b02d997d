/*
 * Writes DEF lines and cached curve texts for protocol tests and runs the lines through
 * ProcessDefLine. Curves that a line names must be cached before RunDefLineBothPasses, and
 * InputFromQuery reads what the building pass left behind, so it comes after that.
 */
#include "support/def_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_line.h"

namespace kiv::test {

std::string DefLine(const std::string& params) { return "  DEF(" + params + ")"; }

void RunDefLineBothPasses(const std::string& letter, const std::string& params) {
    EXPECT_TRUE(ProcessDefLine(letter, 0, DefLine(params), nullptr, nullptr, 0)) << params << ": " << model().ErrorText;
    // The building pass must meet the cached curves from the first one again, as the checking pass
    // did.
    model().CachedCurveCursor = model().CachedCurvesHead;
    EXPECT_TRUE(ProcessDefLine(letter, 0, DefLine(params), nullptr, nullptr, 1)) << params << ": " << model().ErrorText;
}

GeneratorInput InputFromQuery(const std::string& keyword) {
    GeneratorInput input = kiv::InputFromQuery(CatalogueQuery());
    input.keyword = keyword;
    return input;
}

void CacheCurve(const std::string& name, const std::vector<std::string>& pointLines, bool closed) {
    const int n = static_cast<int>(pointLines.size());
    std::vector<std::string> text = {name + " created by test", "nichtkonvex nichtmodelliert", "0 0 0",
                                     std::to_string(n)};
    text.insert(text.end(), pointLines.begin(), pointLines.end());
    const int edges = n < 2 ? 0 : closed ? n : n - 1;
    text.push_back(std::to_string(edges));
    // Points are numbered from 1. Three points give the edges 1 2 and 2 3, and when closed also 3
    // 1; only a closed curve reaches i = n and wraps.
    for (int i = 1; i <= edges; ++i) text.push_back(std::to_string(i) + " " + std::to_string(i < n ? i + 1 : 1));
    text.push_back("0 schwarz");
    CacheObjectFile(text);
}

}  // namespace kiv::test
