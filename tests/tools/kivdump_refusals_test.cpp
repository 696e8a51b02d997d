// kivdump answers definitions too large to build, and formulas nested deep or
// hundreds of kilobytes long: a message or a result, never a sanitizer report.
// That the refusals come before any work and the sampling grows with the text
// alone, the protocol and formula tests show; the times are benchmarks.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "kivdump_run.h"

namespace {

std::string WriteProtocol(const std::string& name, const std::string& text) {
    const std::string path =
        ::testing::TempDir() + "kivdump_refusal_" + std::to_string(getpid()) + "_" + name + ".txt";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

bool SanitizerSpoke(const std::string& errors) {
    return errors.find("Sanitizer") != std::string::npos || errors.find("runtime error") != std::string::npos;
}

std::string Nested(const std::string& head, const std::string& inner, const std::string& tail, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += head;
    text += inner;
    for (int i = 0; i < depth; ++i) text += tail;
    return text;
}

TEST(KivdumpRefusals, HugeSizesAreRefusedWithTheirMessage) {
    std::string sum;
    for (int i = 0; i < 60000; ++i) sum += "t+";
    std::string ones = "1";  // 300001 written so that no field shows it
    for (int i = 0; i < 300000; ++i) ones += "+1";
    const std::vector<std::string> protocols = {
        "KURVE rot,1,Projekt\r\n  DEF(" + sum + "t,t,0,0,1,100000)\r\n",  // hours of sampling
        "TORUS rot,1,Projekt\r\n  DEF(0.5,8,2,360,2147483647)\r\n",
        "PR2147483647G2 rot,1,Projekt\r\n",
        "KUGEL40000 rot,1,Projekt\r\n",
        "HKU10000000G1 rot,1,Projekt\r\n",
        "POLY2147483647 rot,1,Projekt\r\n",
        "KURVE rot,1,Projekt\r\n  DEF(t,t*t,0,0,1,10000000)\r\n",
        "FLAECHE rot,1,Projekt\r\n  DEF(x*y,-1,1,20000,-1,1,20000,0)\r\n",
        // Surfaces that ran for minutes and took gigabytes before anything was said.
        "DREHFLAECHE rot,1,Projekt\r\n  DEF(1+0.4*sin(120*t),0,t,0,3,24," + ones + ")\r\n",
        "SCHRAUBFLAECHE rot,1,Projekt\r\n  DEF(5*cos(t),5*sin(t),0,0,360,4,12,100,300001,100)\r\n",
        "PROFILFLAECHE rot,1,Projekt\r\n  DEF(cos(t),sin(t),0,0,360,24,0.25,0.25,300001)\r\n",
        "KONOID rot,1,Projekt\r\n  DEF(-1+2*t,-1,0.5-t,0,1,4,-1+2*t,1,-0.5+t,0,1,4,1,0,0,300001)\r\n",
        "RASTER rot,1,Projekt\r\n  DEF(1500,1500,1,1)\r\n",
        "SCHIEBFLAECHE rot,1,Projekt\r\n  DEF(5,t,2+t*t/4,-3,3,3000,8*cos(t),8*sin(t),t/20,30,120,3000)\r\n",
    };
    int k = 0;
    for (const std::string& text : protocols) {
        const std::string path = WriteProtocol("size" + std::to_string(++k), text);
        const kiv::test::KivdumpRun run = kiv::test::RunKivdumpWith("'" + path + "'");
        EXPECT_EQ(run.status, 1) << text;
        EXPECT_NE(run.errors.find("(188)"), std::string::npos) << text << run.errors;
        EXPECT_FALSE(SanitizerSpoke(run.errors)) << text << run.errors;
        std::remove(path.c_str());
    }
}

TEST(KivdumpRefusals, DeepAndLongFormulasAreBuiltOrRefused) {
    std::string sum;
    for (int i = 0; i < 20000; ++i) sum += "t+";
    const std::vector<std::string> protocols = {
        "KURVE rot,1,Projekt\r\n  DEF(" + Nested("if(t<2:", "t", ":0)", 2000) + ",t,0,0,4,40)\r\n",
        "EW rot,1,Projekt\r\n  T(" + Nested("if(1<2:", "3", ":0)", 2000) + ",0,0)\r\n",
        "KURVE rot,1,Projekt\r\n  DEF(" + sum + "t,t,0,0,4,40)\r\n",
        "EW rot,1,Projekt\r\n  T(" + Nested("(", "1", ")", 100000) + ",0,0)\r\n",
    };
    int k = 0;
    for (const std::string& text : protocols) {
        const std::string path = WriteProtocol("formula" + std::to_string(++k), text);
        const kiv::test::KivdumpRun run = kiv::test::RunKivdumpWith("'" + path + "'");
        EXPECT_FALSE(SanitizerSpoke(run.errors)) << k << run.errors;
        // Built, or refused with a message.
        EXPECT_TRUE(run.status == 0 || (run.status == 1 && run.errors.find(")") != std::string::npos)) << k;
        std::remove(path.c_str());
    }
}

// A curve of 600 KB formulas: the text is compiled once and each sample runs
// the program (a minute on a loaded machine before; now a benchmark).
TEST(KivdumpRefusals, CurvesOfLongFormulasAreSampled) {
    std::string sum, calls;
    for (int i = 0; i < 300000; ++i) sum += "t+";
    for (int i = 0; i < 50000; ++i) calls += "if(t<1:1:2)+";
    struct Case {
        std::string formula;
        std::vector<std::string> points;  // x, y and z of samples, as kivdump writes them
    };
    const std::vector<Case> cases = {
        {sum + "t", {"0.0  0.0  0.0", "300001.0  1.0  0.0", "1200004.0  4.0  0.0"}},
        {calls + "t", {"50000.0  0.0  0.0", "50000.90  0.90  0.0", "100001.0  1.0  0.0", "100004.0  4.0  0.0"}},
    };
    int k = 0;
    for (const Case& c : cases) {
        ASSERT_GE(c.formula.size(), 600000u);
        const std::string path =
            WriteProtocol("long" + std::to_string(++k), "KURVE rot,1,Projekt\r\n  DEF(" + c.formula + ",t,0,0,4,40)\r\n");
        const kiv::test::KivdumpRun run = kiv::test::RunKivdumpWith("'" + path + "'");
        EXPECT_EQ(run.status, 0) << k << run.errors;
        EXPECT_FALSE(SanitizerSpoke(run.errors)) << k << run.errors;
        for (const std::string& point : c.points)
            EXPECT_NE(run.out.find("\n" + point + "\n"), std::string::npos) << k << ": " << point;
        std::remove(path.c_str());
    }
}

// A graph of a 60 KB formula on a 21 x 21 grid: its check, its centres and its
// build all run the compiled program, not the text. Ten times that formula is
// refused before any grid point is evaluated: no user types it, and sampling it
// at every point would take many seconds.
TEST(KivdumpRefusals, SurfacesOfLongFormulasAreBuiltOrRefused) {
    struct Case {
        int terms;
        int status;
        std::vector<std::string> lines;  // of kivdump's output
    };
    const std::vector<Case> cases = {
        {15000, 0, {"841", "-1.0  -1.0  15001.0", "-1.0  0.50  -7499.0", "1.0  1.0  15001.0"}},
        {150000, 1, {}},
    };
    for (const Case& c : cases) {
        std::string formula;
        for (int i = 0; i < c.terms; ++i) formula += "x*y+";
        formula += "1";
        const std::string path =
            WriteProtocol("surface", "FLAECHE rot,1,Projekt\r\n  DEF(" + formula + ",-1,1,20,-1,1,20,0)\r\n");
        const kiv::test::KivdumpRun run = kiv::test::RunKivdumpWith("'" + path + "'");
        EXPECT_EQ(run.status, c.status) << c.terms << run.errors;
        EXPECT_FALSE(SanitizerSpoke(run.errors)) << run.errors;
        if (c.status != 0) {
            EXPECT_NE(run.errors.find("(188)"), std::string::npos) << c.terms;
        }
        for (const std::string& line : c.lines)
            EXPECT_NE(run.out.find("\n" + line + "\n"), std::string::npos) << line;
        std::remove(path.c_str());
    }
}

}  // namespace
