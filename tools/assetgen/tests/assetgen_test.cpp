// Runs the generator once into a temporary folder from a small sample of the shared data files,
// then checks what a player would notice: every file present at three times its content size,
// every sound decodable, flags of the right pattern, LED letters that read.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "canvas.h"
#include "generator.h"
#include "recipe.h"
#include "text.h"
#include "text_page.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// The generator runs once for the whole suite and each test then reads the same folder through the
// two static pointers. A test here must leave the files as it found them, or the result of the
// next one depends on the order they run in.
class GeneratedAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id in the name keeps two runs at the same time out of each other's folder.
        out_ = new fs::path(fs::temp_directory_path() / ("assetgen_test_" + std::to_string(::getpid())));
        // A crashed run may have left a folder under a reused process id. Clearing it first keeps
        // the presence checks from passing on old files.
        fs::remove_all(*out_);
        report_ = new GenerateReport(generate({out_->string(), ASSETGEN_FIXTURE_DIR, {}, 0, {}}));
        // Zero starts no SDL subsystem: loading images into surfaces needs none, and the sound
        // test brings up audio for itself.
        SDL_Init(0);
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    }
    static void TearDownTestSuite() {
        IMG_Quit();
        SDL_Quit();
        // The folder goes before the pointer to its path does, as the path is still read here.
        fs::remove_all(*out_);
        delete out_;
        delete report_;
    }

    // Straight RGBA of the pixel under (x, y) content units.
    static SDL_Color probe(const std::string& file, float x, float y) {
        SDL_Surface* loaded = IMG_Load((*out_ / file).c_str());
        EXPECT_NE(loaded, nullptr) << file;
        // The check above has already failed the test, so this only avoids using a null surface.
        // The caller gets transparent black, and its own comparisons then add little to the
        // report.
        if (!loaded) return {};
        // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which the reads of
        // p[0] to p[3] below rely on, whatever format the PNG or JPEG loaded as.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        // Truncation picks the pixel that holds the point: at 3 pixels per unit, x = 21.6 gives
        // 64.8 and so column 64. The clamp keeps a point on the far edge inside the surface.
        const int px = std::clamp(static_cast<int>(x * kPixelsPerUnit), 0, s->w - 1);
        const int py = std::clamp(static_cast<int>(y * kPixelsPerUnit), 0, s->h - 1);
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond four
        // bytes per pixel.
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + py * s->pitch + px * 4;
        SDL_Color c{p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(s);
        return c;
    }

    static fs::path* out_;
    static GenerateReport* report_;
};

fs::path* GeneratedAssets::out_ = nullptr;
GenerateReport* GeneratedAssets::report_ = nullptr;

TEST_F(GeneratedAssets, EveryRecipeIsWrittenAtThreeTimesItsContentSize) {
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(report_->failures.empty()) << report_->failures.front();
    const RecipeBook book = allRecipes(loadSourceData(ASSETGEN_FIXTURE_DIR));
    for (const ImageRecipe& r : book.images) {
        SDL_Surface* s = IMG_Load((*out_ / r.file).c_str());
        ASSERT_NE(s, nullptr) << r.file;
        // Content sizes can be fractional, hence the rounding. A recipe of 260 by 130 units must
        // give 780 by 390 pixels.
        EXPECT_EQ(s->w, std::lround(r.width * 3)) << r.file;
        EXPECT_EQ(s->h, std::lround(r.height * 3)) << r.file;
        SDL_FreeSurface(s);
    }
}

TEST_F(GeneratedAssets, NamedGameFilesArePresent) {
    // These names are spelled out rather than taken from the recipe book, so a recipe that is
    // dropped or renamed fails here, while a walk over the book would not miss it.
    for (const char* file : {"scoreboard_v2_A.png",
                             "scoreboard_v2_SPACE_lowres.png",
                             "scoreboard_v2_COLON_lowres.png",
                             "grass_own_v4_500x300.jpg",
                             "football_own_v5_fin_60x60.png",
                             "button_base_200x40_over.png",
                             "stick_900x100_new_v2_mask.png",
                             "Velmora logo v3_OK_white effect_without ball.png",
                             "submenu_buttons_QUIT_over.png",
                             "main_menu_about_v2_lr.png",
                             "DejaVuSans-Bold.ttf",
                             "DejaVuSans.ttf",
                             "data/teams.json",
                             "page_sample.png",
                             "enginecheck_image.png",
                             "stick_400x100_new_v2_shadow.png",
                             "stick_900x100_new_v2_mask_TESLA.png",
                             "Tesla_effect_v2_red.png",
                             "shield_brick_image.png",
                             "arrow_up.png",
                             "___player.png",
                             "___cpu.png",
                             "goalpost_own_v1.mp3",
                             "soundnew_sci-fi_code_fail_13_BUZZER1.mp3",
                             "soundnew_sci-fi_scan_target_02_BUZZER2.mp3"})
        EXPECT_TRUE(fs::exists(*out_ / file)) << file;
    EXPECT_FALSE(fs::exists(*out_ / "flag_t10.png")) << "a team without a recipe gets no flag";
}

// Two recipes of one name would race to write the same file: every name has one recipe.
TEST_F(GeneratedAssets, EveryFileNameHasOneRecipe) {
    const RecipeBook book = allRecipes(loadSourceData(ASSETGEN_FIXTURE_DIR));
    // One map counts all three kinds, so an image and a JSON file sharing a name are caught as
    // well.
    std::map<std::string, int> seen;
    for (const auto& r : book.images) ++seen[r.file];
    for (const auto& r : book.sounds) ++seen[r.file];
    for (const auto& r : book.jsons) ++seen[r.file];
    for (const auto& [file, count] : seen) EXPECT_EQ(count, 1) << file;
}

// Particle definitions are JSON objects the game's emitter reads, each naming a drawn image.
TEST_F(GeneratedAssets, JsonRecipesAreWrittenAsTheyStand) {
    const RecipeBook book = allRecipes(loadSourceData(ASSETGEN_FIXTURE_DIR));
    // The save burst and the three record panel frames make four. The lower bound also stops the
    // loop below from passing on an empty list.
    ASSERT_GE(book.jsons.size(), 4u);
    for (const JsonRecipe& r : book.jsons) {
        std::ifstream in(*out_ / r.file);
        ASSERT_TRUE(in) << r.file;
        // With exceptions off, a malformed file yields a discarded value, which fails the
        // comparison below instead of ending the test with a throw.
        const nlohmann::json read = nlohmann::json::parse(in, nullptr, false);
        EXPECT_EQ(read, r.value) << r.file;
        // The texture name is looked up from the output root, not from the particles folder that
        // holds the definition.
        if (read.contains("texture")) {
            EXPECT_TRUE(fs::exists(*out_ / read["texture"].get<std::string>())) << r.file;
        }
    }
    EXPECT_TRUE(fs::exists(*out_ / "particles/particle_texture1.json"));
}

TEST_F(GeneratedAssets, EverySoundDecodesToAudibleSamples) {
    // The final 0 keeps a driver already set in the environment. The variable must be in place
    // before the audio subsystem starts, since SDL reads it then.
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // decoding needs no sound card
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // Mix_LoadWAV converts each file to the format of the open device. Asking for 16-bit mono at
    // 44.1 kHz lets the buffer below be read as Sint16, one sample per moment, so 2205 samples are
    // 50 ms.
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    const RecipeBook book = allRecipes(loadSourceData(ASSETGEN_FIXTURE_DIR));
    ASSERT_GE(book.sounds.size(), 6u);
    for (const SoundRecipe& r : book.sounds) {
        Mix_Chunk* chunk = Mix_LoadWAV((*out_ / r.file).c_str());
        ASSERT_NE(chunk, nullptr) << r.file << ": " << Mix_GetError();
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        const size_t n = chunk->alen / sizeof(Sint16);
        int peak = 0;
        for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        EXPECT_GT(n, 44100u / 20) << r.file << " is shorter than 50 ms";
        // 3000 is about 9% of full scale. The crowd murmur, normalised to 0.45, peaks near 14700,
        // which leaves ample room for MP3 losses.
        EXPECT_GT(peak, 3000) << r.file << " is silent";
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

struct FlagProbe {
    const char* file;
    float x, y;  // content units
    SDL_Color expected;
};

TEST_F(GeneratedAssets, FlagsFollowTheirPattern) {
    const SDL_Color red{255, 0, 0, 255}, white{255, 255, 255, 255}, blue{0, 0, 255, 255},
        green{0, 255, 0, 255}, yellow{255, 255, 0, 255};
    const FlagProbe probes[] = {
        {"flag_t01.png", 40, 5, red},       {"flag_t01.png", 40, 20, white},  {"flag_t01.png", 40, 35, blue},
        {"flag_t02.png", 8, 20, green},     {"flag_t02.png", 30, 20, white},  {"flag_t02.png", 52, 20, red},
        {"flag_t03.png", 21.6f, 5, yellow}, {"flag_t03.png", 50, 20, yellow}, {"flag_t03.png", 50, 5, blue},
        {"flag_t04.png", 50, 20, blue},     {"flag_t04.png", 50, 17, white},  {"flag_t04.png", 50, 5, red},
        {"flag_t05.png", 20, 11, white},    {"flag_t05.png", 20, 4, red},     {"flag_t05.png", 6, 6, red},
        {"flag_t06.png", 30, 20, white},    {"flag_t06.png", 30, 4, blue},    {"flag_t07.png", 30, 20, red},
        {"flag_t07.png", 6, 20, white},     {"flag_t08.png", 4, 20, blue},    {"flag_t08.png", 50, 8, white},
        {"flag_t08.png", 50, 32, red},      {"flag_t09.png", 30, 20, green},
    };
    for (const FlagProbe& p : probes) {
        const SDL_Color c = probe(p.file, p.x, p.y);
        // Each expected channel is 0 or 255, so with 70 either way the two ranges, 0 to 70 and 185
        // to 255, cannot overlap and no flag colour passes for another.
        const int tolerance = 70;  // the cloth sheen lightens or darkens a little
        EXPECT_NEAR(c.r, p.expected.r, tolerance) << p.file << " at " << p.x << "," << p.y;
        EXPECT_NEAR(c.g, p.expected.g, tolerance) << p.file << " at " << p.x << "," << p.y;
        EXPECT_NEAR(c.b, p.expected.b, tolerance) << p.file << " at " << p.x << "," << p.y;
    }
    SDL_Surface* square = IMG_Load((*out_ / "flag_t05.png").c_str());
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->w, square->h);
    SDL_FreeSurface(square);
}

TEST_F(GeneratedAssets, LedLettersLightTheirDotsOnly) {
    // The dot of column c, row r of the 6 by 9 grid of an 18 by 27 cell.
    auto dot = [](const char* file, int c, int r) {
        // Each dot is 3 units square, and the half aims at its centre: column 2, row 4 is probed
        // at (7.5, 13.5), which is pixel (22, 40).
        const SDL_Color p = probe(file, (c + 0.5f) * 3, (r + 0.5f) * 3);
        // The mean of the channels stands for brightness. One full channel alone gives 85, so a
        // lit dot above 150 needs at least two bright ones.
        return (p.r + p.g + p.b) / 3;
    };
    EXPECT_GT(dot("scoreboard_v2_1.png", 2, 4), 150);  // the upright of the one
    EXPECT_LT(dot("scoreboard_v2_1.png", 0, 4), 90);
    EXPECT_GT(dot("scoreboard_v2_HYPHEN.png", 0, 4), 150);
    EXPECT_LT(dot("scoreboard_v2_HYPHEN.png", 2, 2), 90);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 6; ++c) EXPECT_LT(dot("scoreboard_v2_SPACE.png", c, r), 90);
    // At 0.2 units the probe lands on pixel (0, 0), outside the dots' centres, where a transparent
    // background would show.
    const SDL_Color corner = probe("scoreboard_v2_SPACE_lowres.png", 0.2f, 0.2f);
    EXPECT_EQ(corner.a, 255) << "LED cells are opaque";
}

TEST(AssetSourceData, MissingOrMalformedDataFilesGiveNoFlagsAndNoPages) {
    const fs::path dir = fs::temp_directory_path() / ("assetgen_bad_" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is loaded. No other file is written, which makes this one the malformed case and the text
    // pages the missing one.
    std::ofstream(dir / "data/teams.json") << "[{\"flag\": \"x.png\", \"flagRecipe\": ";  // truncated
    const SourceData data = loadSourceData(dir.string());
    EXPECT_TRUE(data.teams.is_null());
    EXPECT_TRUE(data.textPages.is_null());
    const size_t withoutData = allRecipes(data).images.size();
    EXPECT_EQ(withoutData + 10, allRecipes(loadSourceData(ASSETGEN_FIXTURE_DIR)).images.size())
        << "nine sample flags and one sample page";
    fs::remove_all(dir);
}

// The game's own terms pages: a page that ends in a long white tail reads, in the 300-unit
// viewer, like the end of the terms.
TEST(TermsPages, EveryPageHoldsAllItsTextAndEndsLessThanAThirdOfTheViewerShortOfItsFoot) {
    constexpr float kViewerHeight = 300;
    ASSERT_EQ(SDL_Init(0), 0);
    ASSERT_EQ(TTF_Init(), 0);
    // This reads the game's real assets rather than the fixture, so an edit to the terms can fail
    // this test.
    const SourceData data = loadSourceData(ASSETGEN_SOURCE_ASSETS_DIR);
    ASSERT_TRUE(data.textPages.is_array());
    EXPECT_EQ(data.textPages.size(), 6u);
    for (const auto& entry : data.textPages) {
        const std::optional<TextPage> page = readTextPage(entry);
        ASSERT_TRUE(page.has_value());
        Canvas canvas(page->width, page->height, kPixelsPerUnit);
        const TextPageFill fill = layOutTextPage(canvas, *page, false);
        EXPECT_TRUE(fill.complete) << page->file;
        // Both values are in content units and the limit is 100: a page 1000 high whose text ends
        // at 910 passes, one ending at 880 fails.
        EXPECT_LT(page->height - fill.bottom, kViewerHeight / 3) << page->file << " ends at " << fill.bottom;
    }
    // SDL_ttf needs its fonts closed while it is still running, so this comes before TTF_Quit.
    closeFonts();
    TTF_Quit();
    SDL_Quit();
}

TEST(Rasteriser, EdgesAreAntiAliasedAndInteriorsSolid) {
    Canvas c(10, 10, 3);
    // In pixels the circle has centre 15 and radius 9.3, so on row 15 its edges fall near 5.7 and
    // 24.3, inside pixels 5 and 24. A radius of 3 would put them almost on pixel borders and leave
    // no clearly blended pixel to count.
    c.fill(circle(5, 5, 3.1f), Colour{1, 1, 1, 1});
    EXPECT_FLOAT_EQ(c.pixel(15, 15)[3], 1.0f);
    EXPECT_FLOAT_EQ(c.pixel(1, 1)[3], 0.0f);
    int partial = 0;
    for (int x = 0; x < c.pixelWidth(); ++x) {
        const float a = c.pixel(x, 15)[3];
        if (a > 0.05f && a < 0.95f) ++partial;
    }
    EXPECT_EQ(partial, 2) << "one blended pixel at each edge of the row";
}

}  // namespace
