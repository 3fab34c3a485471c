// assetgen OUT_DIR SOURCE_ASSETS_DIR [--contact-sheet PNG] [--flag-sheet PNG] [--threads N]
// Draws every image and synthesises every sound of the game into OUT_DIR.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "generator.h"

// Turns the command line into GenerateOptions, hands all the work to generate(), then lists
// failures on stderr and totals on stdout.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: assetgen OUT_DIR SOURCE_ASSETS_DIR [--contact-sheet PNG] [--flag-sheet PNG] "
                     "[--threads N]\n");
        return 2;
    }
    // Filled by position, so the order must follow the fields of GenerateOptions.
    assetgen::GenerateOptions options{argv[1], argv[2], {}, 0, {}};
    // Flags come in name and value pairs: with argc 5 the loop runs once, on argv[3] and argv[4].
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--contact-sheet") options.contactSheet = argv[i + 1];
        if (flag == "--flag-sheet") options.flagSheet = argv[i + 1];
        // Text that is not a number gives 0, meaning one thread per core.
        if (flag == "--threads") options.threads = std::atoi(argv[i + 1]);
    }
    const assetgen::GenerateReport report = assetgen::generate(options);
    for (const std::string& f : report.failures) std::fprintf(stderr, "assetgen: failed: %s\n", f.c_str());
    std::printf("assetgen: %d files written to %s, %zu failed\n", report.written, options.outDir.c_str(),
                report.failures.size());
    // 1 tells a calling script that some asset failed; 2 is kept for wrong usage.
    return report.failures.empty() ? 0 : 1;
}
