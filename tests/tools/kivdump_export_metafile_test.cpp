// kivdump --export emf and wmf: the drawing of a view as a metafile that a
// standard reader (LibreOffice, from tools/install-deps.sh) turns into a picture.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kivdump_run.h"

namespace kiv::test {
namespace {

namespace fs = std::filesystem;

const std::string Converter = "/usr/bin/soffice";

// A folder of its own for each run, so that LibreOffice's profile goes there
// and not into the user's home.
fs::path FreshFolder(const std::string& name) {
    const fs::path folder = fs::path(::testing::TempDir()) / (name + "_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

struct PngSize {
    uint32_t width = 0, height = 0;
};

uint32_t BigEndian(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// The size from the PNG header; zero when the bytes are no PNG.
PngSize SizeOfPng(const std::string& bytes) {
    const std::string signature = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, signature.size(), signature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {};
    return {BigEndian(bytes, 16), BigEndian(bytes, 20)};
}

// The size of the PNG LibreOffice made of the file; zero when it made none.
PngSize ConvertedToPng(const fs::path& file, const fs::path& folder) {
    if (!fs::exists(Converter)) {
        ADD_FAILURE() << Converter << " is missing: run tools/install-deps.sh";
        return {};
    }
    const fs::path home = folder / "home";
    fs::create_directories(home);
    // A hang limit only: a first start beside a busy machine takes a minute.
    const std::string command = "HOME='" + home.string() + "' timeout 900 '" + Converter +
                                "' --headless --convert-to png --outdir '" + folder.string() + "' '" +
                                file.string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    const fs::path png = folder / (file.stem().string() + ".png");
    EXPECT_EQ(status, 0) << command;
    return SizeOfPng(FileBytes(png.string()));
}

TEST(KivdumpExportMetafile, LibreOfficeTurnsEachKindIntoAPicture) {
    for (const char* kind : {"emf", "wmf"}) {
        SCOPED_TRACE(kind);
        const fs::path folder = FreshFolder(std::string("kiv_metafile_") + kind);
        const fs::path out = folder / (std::string("cube.") + kind);
        const KivdumpRun run = RunKivdumpOn("unit_cube.txt", "--view axonometry --export " + std::string(kind) +
                                                                 " '" + out.string() + "'");
        ASSERT_EQ(run.status, 0) << run.errors;
        ASSERT_GT(fs::file_size(out), 0u);
        const PngSize picture = ConvertedToPng(out, folder);
        EXPECT_GT(picture.width, 1u) << "no picture from " << out;
        EXPECT_GT(picture.height, 1u);
        fs::remove_all(folder);
    }
}

TEST(KivdumpExportMetafile, AFailedWriteIsReportedAndWritesNothing) {
    const fs::path missing = fs::path(::testing::TempDir()) / "kiv_no_metafile_folder" / "drawing.emf";
    const KivdumpRun run = RunKivdumpOn("unit_cube.txt", "--export emf '" + missing.string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find(missing.string()), std::string::npos);
    EXPECT_FALSE(fs::exists(missing.parent_path()));
}

}  // namespace
}  // namespace kiv::test
