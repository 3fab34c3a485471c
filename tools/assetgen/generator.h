// Runs the whole recipe table into an asset folder: images and sounds in parallel, the
// game's fonts and the source-controlled data files copied beside them.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

struct GenerateOptions {
    std::string outDir;
    std::string sourceDir;     // the repository's assets/ folder (data files)
    std::string contactSheet;  // when set, a labelled sheet of every image is written there
    int threads = 0;           // 0: one per core
    std::string flagSheet;     // when set, every flag at its own size and the lists' sizes, named
};

struct GenerateReport {
    int written = 0;
    std::vector<std::string> failures;
};

GenerateReport generate(const GenerateOptions& options);

}  // namespace assetgen
