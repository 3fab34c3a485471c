/*
 * Fills the output folder with the game's assets: it copies fonts and source files, writes the
 * JSON recipes, then draws images and encodes sounds on a pool of threads. generate() runs these
 * stages in a fixed order, and the optional preview sheets come last because they load the
 * finished images back from disk. Failures of single files are gathered in the report and do not
 * stop the rest; only a missing output folder or a failed library start ends the run early.
 */
#include "generator.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "recipe.h"
#include "text.h"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// The game's fonts; the game calls DejaVuSansCondensed-Bold.ttf its font `myFont2`.
constexpr const char* kFonts[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansCondensed-Bold.ttf"};

// Replaces any file already at the target. The error from making the folder is not tested by
// itself: copy_file sets ec afresh, and fails in turn if the folder is not there.
void copyFile(const fs::path& from, const fs::path& to, GenerateReport& report) {
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec)
        report.failures.push_back(to.filename().string() + ": " + ec.message());
    else
        ++report.written;
}

void writeJson(const JsonRecipe& r, const std::string& outDir, GenerateReport& report) {
    const fs::path to = fs::path(outDir) / r.file;
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    // If the folder could not be made, the open fails and the stream stays bad, so the test after
    // the write reports that case too.
    std::ofstream out(to, std::ios::trunc);
    out << r.value.dump(2) << "\n";
    if (out)
        ++report.written;
    else
        report.failures.push_back(r.file + ": cannot write");
}

// Shows every image in a labelled grid, read from the saved files. One that cannot be loaded
// leaves its checks and name with nothing on top.
void writeContactSheet(const std::vector<ImageRecipe>& images, const std::string& outDir,
                       const std::string& path) {
    constexpr float cell = 120, label = 16;
    const int columns = 10;
    // Rounds up, so 23 images take (23 + 9) / 10 = 3 rows. With no images the canvas still gets
    // one row and so a real height.
    const int rows = static_cast<int>((images.size() + columns - 1) / columns);
    Canvas sheet(columns * cell, std::max(1, rows) * (cell + label), 1.0f);
    sheet.clear(rgb(60, 60, 66));
    for (size_t i = 0; i < images.size(); ++i) {
        const float x = (i % columns) * cell, y = (i / columns) * (cell + label);
        // Checks behind each image show its transparent parts.
        sheet.fill(rect(x + 2, y + 2, cell - 4, cell - 4), [](float px, float py) {
            // Squares are 8 units wide, and the parity of column plus row picks the shade.
            return ((static_cast<int>(px) / 8 + static_cast<int>(py) / 8) % 2) ? rgb(150, 150, 150)
                                                                               : rgb(110, 110, 110);
        });
        SDL_Surface* s = IMG_Load((outDir + "/" + images[i].file).c_str());
        if (s) {
            Canvas img = Canvas::fromSurface(s, 1.0f);
            SDL_FreeSurface(s);
            // The smaller ratio fits the whole image with at least 3 units free on each side and
            // keeps its proportions; small images are enlarged.
            const float k = std::min((cell - 6) / img.width(), (cell - 6) / img.height());
            const float w = img.width() * k, h = img.height() * k;
            sheet.drawCanvas(img, x + (cell - w) / 2, y + (cell - h) / 2, w, h);
        }
        std::string name = images[i].label.empty() ? images[i].file : images[i].label;
        // 12 + 2 + 12 makes 26, the longest name left uncut; both the start and the end with its
        // extension stay readable.
        if (name.size() > 26) name = name.substr(0, 12) + ".." + name.substr(name.size() - 12);
        drawText(sheet, name, x + cell / 2, y + cell + label / 2,
                 {Face::Regular, 9, solid(rgb(240, 240, 240))});
    }
    if (!sheet.save(path)) std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
}

// Every flag as drawn (3 pixels a unit) beside the sizes a player sees it at: 36 by 24 units in
// the team lists at 2 pixels a unit and at 1, each under its team's name.
void writeFlagSheet(const std::vector<ImageRecipe>& images, const std::string& outDir,
                    const std::string& path) {
    constexpr float cellW = 290, cellH = 160;
    const int columns = 6;
    // A label is what marks an image as a flag here. The pointers refer into `images`, which must
    // stay unchanged while they are used.
    std::vector<const ImageRecipe*> flags;
    for (const ImageRecipe& r : images)
        if (!r.label.empty()) flags.push_back(&r);
    const int rows = static_cast<int>((flags.size() + columns - 1) / columns);
    Canvas sheet(columns * cellW, std::max(1, rows) * cellH, 1.0f);
    sheet.clear(rgb(60, 60, 66));
    for (size_t i = 0; i < flags.size(); ++i) {
        const float x = (i % columns) * cellW, y = (i / columns) * cellH;
        SDL_Surface* s = IMG_Load((outDir + "/" + flags[i]->file).c_str());
        if (s) {
            Canvas img = Canvas::fromSurface(s, 1.0f);
            SDL_FreeSurface(s);
            // Scales by height, in recipe units: a 60 by 40 flag gets k = 0.6 and is drawn at 72
            // by 48 and 36 by 24, a square one at 48 by 48 and 24 by 24.
            const float k = 24 / flags[i]->height;
            sheet.drawCanvas(img, x + 8, y + 8, img.width(), img.height());
            sheet.drawCanvas(img, x + 200, y + 8, flags[i]->width * k * 2, 48);
            sheet.drawCanvas(img, x + 200, y + 70, flags[i]->width * k, 24);
        }
        drawText(sheet, flags[i]->label, x + 98, y + 144, {Face::Regular, 12, solid(rgb(240, 240, 240))});
    }
    if (!sheet.save(path)) std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
}

}  // namespace

// Runs the whole build and returns the count of files written with a message for each failure.
GenerateReport generate(const GenerateOptions& options) {
    GenerateReport report;
    std::error_code ec;
    fs::create_directories(options.outDir, ec);
    if (ec) {
        report.failures.push_back(options.outDir + ": " + ec.message());
        return report;
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        report.failures.push_back(std::string("SDL start-up: ") + SDL_GetError());
        return report;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    for (const char* font : kFonts)
        copyFile(fs::path(fontFolder()) / font, fs::path(options.outDir) / font, report);
    // Source-controlled files (data, particle definitions) go into the asset folder as they are.
    if (!options.sourceDir.empty() && fs::is_directory(options.sourceDir))
        for (const auto& entry : fs::recursive_directory_iterator(options.sourceDir, ec))
            if (entry.is_regular_file())
                copyFile(entry.path(),
                         fs::path(options.outDir) / fs::relative(entry.path(), options.sourceDir), report);

    // The book stays constant and outlives the threads, so they read it without a lock. JSON files
    // are written after the source copy and replace a copied file of the same path.
    const RecipeBook book = allRecipes(loadSourceData(options.sourceDir));
    for (const JsonRecipe& r : book.jsons) writeJson(r, options.outDir, report);
    const size_t jobs = book.images.size() + book.sounds.size();
    // The shared counter gives each job number to just one thread. Images come first and sounds
    // after: with 100 images, job 105 is sound 5.
    std::atomic<size_t> next{0};
    std::mutex reportMutex;
    auto worker = [&] {
        for (size_t i = next++; i < jobs; i = next++) {
            std::string file, error;
            // An exception must not leave the thread function, as that would end the program; it
            // becomes this job's failure instead. The file name is set before drawing so the
            // message can carry it.
            try {
                if (i < book.images.size()) {
                    const ImageRecipe& r = book.images[i];
                    file = r.file;
                    Canvas canvas(r.width, r.height, kPixelsPerUnit);
                    r.draw(canvas);
                    if (!canvas.save(options.outDir + "/" + r.file)) error = IMG_GetError();
                } else {
                    const SoundRecipe& r = book.sounds[i - book.images.size()];
                    file = r.file;
                    if (!writeMp3(r.make(), options.outDir + "/" + r.file)) error = "mp3 encoding failed";
                }
            } catch (const std::exception& e) {
                error = e.what();
            }
            // The lock covers only the tally, so drawing and encoding run side by side. Failures
            // are listed in the order jobs finish, which can differ between runs.
            std::lock_guard lock(reportMutex);
            if (error.empty())
                ++report.written;
            else
                report.failures.push_back(file + ": " + error);
        }
    };
    // hardware_concurrency may return 0 when the number is unknown, hence at least one thread.
    const int n = options.threads > 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (int t = 0; t < n; ++t) pool.emplace_back(worker);
    // All jobs must be done before the sheets read the images and the report is returned.
    for (auto& t : pool) t.join();

    if (!options.contactSheet.empty()) writeContactSheet(book.images, options.outDir, options.contactSheet);
    if (!options.flagSheet.empty()) writeFlagSheet(book.images, options.outDir, options.flagSheet);
    // Fonts are closed after the sheets, which still draw text, and before TTF_Quit shuts down the
    // library that owns them.
    closeFonts();
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return report;
}

}  // namespace assetgen
