#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/display/assets.h"
#include "engine/display/container.h"
#include "engine/display/image.h"
#include "engine/display/line.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/harness/temp_dir.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(ContentSizeTest, FollowsTheWindowShapeWithinThePortraitRange) {
    struct Case {
        int w, h;
        ContentSize expected;
    } cases[] = {
        {1080, 1920, {320, 568}},                           // 16:9
        {640, 960, {320, 480}},                             // exactly 2:3
        {320, 480, {320, 480}},   {900, 1950, {320, 693}},  // 19.5:9, the tallest
        {1440, 3200, {320, 693}},                           // taller still: letterboxed above and below
        {768, 1024, {320, 480}},                            // 4:3 and wider: letterboxed at the sides
        {1000, 1000, {320, 480}}, {1280, 720, {320, 480}},  // landscape
        {0, 0, {320, 480}},                                 // no window yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_EQ(contentSizeFor(c.w, c.h), c.expected);
    }
}

std::filesystem::path screens() {
    std::filesystem::path dir = VELMORA_SCREENS_DIR;
    std::filesystem::create_directories(dir);
    return dir;
}

// A 4x2 PNG: left half red, right half blue; frames of 2x2 make a two-frame sheet.
std::filesystem::path writeTestImage(const std::filesystem::path& dir) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = x < 2 ? 0xFFFF0000u : 0xFF0000FFu;
    // Several tests write it while others read it, each in a process of its own: written under a
    // name of this process's and renamed, a reader never meets half a file.
    auto path = dir / "engine_render_halves.png";
    auto part = dir / ("engine_render_halves.png." + std::to_string(getpid()));
    IMG_SavePNG(s, part.c_str());
    SDL_FreeSurface(s);
    std::filesystem::rename(part, path);
    return path;
}

class RenderTest : public ::testing::Test {
protected:
    RenderTest() : renderer(config()) {}
    static RendererConfig config() {
        RendererConfig c;
        c.windowWidth = 640, c.windowHeight = 960;
        c.headless = true;
        c.assetDir = screens();
        return c;
    }
    void expectColor(float x, float y, Color want, float tol = 0.03f) {
        Color got = renderer.probe(x, y);
        SCOPED_TRACE(testing::Message()
                     << "at " << x << "," << y << " got " << got.r << " " << got.g << " " << got.b);
        EXPECT_NEAR(got.r, want.r, tol);
        EXPECT_NEAR(got.g, want.g, tol);
        EXPECT_NEAR(got.b, want.b, tol);
    }
    std::shared_ptr<Rect> rect(float w, float h, float x, float y, Color c) {
        auto r = stage.insert(std::make_shared<Rect>(w, h));
        r->x = x, r->y = y;
        r->setFillColor(c);
        return r;
    }
    Renderer renderer;
    Group stage;
};

const Color kRed{1, 0, 0, 1}, kBlack{0, 0, 0, 1}, kWhite{1, 1, 1, 1}, kBlue{0, 0, 1, 1};

TEST_F(RenderTest, ShapesLandWhereTheyShould) {
    EXPECT_EQ(renderer.content(), (ContentSize{320, 480}));
    EXPECT_FLOAT_EQ(renderer.pixelScale(), 2);
    rect(40, 20, 100, 100, kRed);  // centred: 80..120 x 90..110
    auto half = rect(20, 20, 200, 100, kRed);
    half->alpha = 0.5f;
    auto turned = rect(40, 4, 100, 300, kWhite);
    turned->rotation = 90;  // now 4 wide and 40 tall
    auto ring = stage.insert(std::make_shared<Circle>(20));
    ring->x = 250, ring->y = 300;
    ring->fill = Paint::none();
    ring->strokeWidth = 4;
    ring->strokeColor = kBlue;
    auto grad = rect(100, 40, 160, 400, kWhite);
    grad->fill = Paint::gradient(kBlack, kWhite, GradientDirection::Right);
    auto line = stage.insert(std::make_shared<Line>(10, 200, 60, 200));
    line->strokeWidth = 4;
    auto pill = stage.insert(std::make_shared<RoundedRect>(60, 30, 10));
    pill->x = 250, pill->y = 200;  // 220..280 x 185..215
    pill->setFillColor({0, 1, 0, 1});
    pill->strokeWidth = 2;
    pill->strokeColor = kWhite;
    renderer.render(stage);
    EXPECT_TRUE(renderer.screenshot(screens() / "engine_render_shapes.png"));

    expectColor(100, 100, kRed);
    expectColor(81, 91, kRed);
    expectColor(78, 100, kBlack);
    expectColor(122, 100, kBlack);
    expectColor(200, 100, {0.5f, 0, 0, 1}, 0.04f);
    expectColor(100, 285, kWhite);
    expectColor(110, 300, kBlack);
    expectColor(250, 280.5f, kBlue);  // on the ring
    expectColor(250, 300, kBlack);    // hollow
    expectColor(115, 400, {0.05f, 0.05f, 0.05f, 1}, 0.05f);
    expectColor(205, 400, {0.95f, 0.95f, 0.95f, 1}, 0.05f);
    expectColor(35, 200, kWhite);
    expectColor(35, 204, kBlack);
    expectColor(250, 200, {0, 1, 0, 1});
    expectColor(250, 185, kWhite);  // outline on the top edge
    expectColor(220, 200, kWhite);  // and on the left
    expectColor(221, 186, kBlack);  // cut away by the rounded corner
}

TEST_F(RenderTest, InvisibleDeadAndTransparentObjectsDrawNothing) {
    rect(10, 10, 20, 20, kRed)->isVisible = false;
    rect(10, 10, 40, 20, kRed)->removeSelf();
    rect(10, 10, 60, 20, kRed)->alpha = 0;
    auto g = stage.insert(std::make_shared<Group>());
    g->alpha = 0.5f;
    auto inner = g->insert(std::make_shared<Rect>(10, 10));
    inner->x = 80, inner->y = 20;
    inner->setFillColor(kWhite);
    inner->alpha = 0.5f;
    renderer.render(stage);
    expectColor(20, 20, kBlack);
    expectColor(40, 20, kBlack);
    expectColor(60, 20, kBlack);
    expectColor(80, 20, {0.25f, 0.25f, 0.25f, 1});  // alpha multiplies down the tree
}

TEST_F(RenderTest, ContainerClipsItsChildren) {
    auto box = stage.insert(std::make_shared<Container>(40, 40));
    box->x = 100, box->y = 100;  // 80..120
    auto wide = box->insert(std::make_shared<Rect>(200, 10));
    wide->setFillColor(kRed);
    rect(10, 10, 200, 100, kBlue);  // after the container: not clipped
    renderer.render(stage);
    expectColor(100, 100, kRed);
    expectColor(118, 100, kRed);
    expectColor(125, 100, kBlack);
    expectColor(60, 100, kBlack);
    expectColor(200, 100, kBlue);
}

TEST_F(RenderTest, BlendModesMixWithWhatIsBeneath) {
    // Each column: a mid-grey base with a colour over it in one blend mode.
    struct Case {
        BlendMode mode;
        Color over;
        Color expected;
        float tol;
    } cases[] = {
        {BlendMode::Normal, {1, 0, 0, 1}, {1, 0, 0, 1}, 0.03f},
        {BlendMode::Add, {0.25f, 0.25f, 0.25f, 1}, {0.75f, 0.75f, 0.75f, 1}, 0.03f},
        {BlendMode::Multiply, {1, 0, 0, 1}, {0.5f, 0, 0, 1}, 0.03f},
        // True screen gives 0.625; the software renderer's fallback adds (0.75).
        {BlendMode::Screen, {0.25f, 0.25f, 0.25f, 1}, {0.69f, 0.69f, 0.69f, 1}, 0.07f},
    };
    float x = 20;
    for (const Case& c : cases) {
        rect(20, 20, x, 50, {0.5f, 0.5f, 0.5f, 1});
        auto over = rect(20, 20, x, 50, c.over);
        over->blendMode = c.mode;
        x += 40;
    }
    renderer.render(stage);
    x = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        expectColor(x, 50, c.expected, c.tol);
        x += 40;
    }
}

TEST_F(RenderTest, MaskShowsContentOnlyWhereTheMaskIs) {
    auto g = stage.insert(std::make_shared<Group>());
    g->x = 100, g->y = 100;
    auto r = g->insert(std::make_shared<Rect>(80, 80));
    r->setFillColor(kRed);
    auto disc = std::make_shared<Circle>(20);  // centred on the group's origin
    disc->setFillColor(kWhite);
    g->mask = disc;
    rect(10, 10, 200, 100, kBlue);
    renderer.render(stage);
    renderer.screenshot(screens() / "engine_render_mask.png");
    expectColor(100, 100, kRed);
    expectColor(115, 100, kRed);
    expectColor(125, 100, kBlack);  // inside the rect, outside the mask
    expectColor(130, 130, kBlack);
    expectColor(200, 100, kBlue);  // drawing after the mask is untouched
}

TEST_F(RenderTest, ImageMaskCutsByAlpha) {
    // Opaque white on the left half, clear on the right.
    SDL_Surface* m = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            static_cast<Uint32*>(m->pixels)[y * (m->pitch / 4) + x] = x < 4 ? 0xFFFFFFFFu : 0;
    IMG_SavePNG(m, (screens() / "engine_render_half_mask.png").c_str());
    SDL_FreeSurface(m);

    auto r = rect(80, 40, 100, 100, kRed);  // 60..140; local origin at its top-left
    auto mask = std::make_shared<Image>("engine_render_half_mask.png", 80, 40);
    mask->x = 40, mask->y = 20;  // centred on the rect
    r->mask = mask;
    renderer.render(stage);
    expectColor(70, 100, kRed);
    expectColor(130, 100, kBlack);
}

// A 40x10 red bar masked by a 40x10 white bar (an image or a shape), the group turned a
// quarter: the red must fill the upright 10x40 bar and nothing beside it.
TEST_F(RenderTest, MaskTurnsWithItsRotatedGroup) {
    SDL_Surface* m = SDL_CreateRGBSurfaceWithFormat(0, 8, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(m, nullptr, 0xFFFFFFFFu);
    IMG_SavePNG(m, (screens() / "engine_render_white_bar.png").c_str());
    SDL_FreeSurface(m);

    auto bar = [&](float x, float y, float turn, DisplayRef mask) {
        auto g = stage.insert(std::make_shared<Group>());
        g->x = x, g->y = y;
        g->rotation = turn;
        g->insert(std::make_shared<Rect>(40, 10))->setFillColor(kRed);
        g->mask = std::move(mask);
    };
    // An image drawn at ten times the size and scaled down, as game objects do.
    auto image = std::make_shared<Image>("engine_render_white_bar.png", 400, 100);
    image->xScale = image->yScale = 0.1f;
    bar(60, 100, 90, image);
    auto shape = std::make_shared<Rect>(40, 10);
    shape->setFillColor(kWhite);
    bar(160, 100, 270, shape);
    auto slanted = std::make_shared<Rect>(40, 10);
    slanted->setFillColor(kWhite);
    bar(260, 100, 30, slanted);
    renderer.render(stage);
    renderer.screenshot(screens() / "engine_render_turned_mask.png");

    for (float cx : {60.0f, 160.0f}) {
        SCOPED_TRACE(cx);
        // Inside the upright bar: x within 5 of the centre, y within 20.
        expectColor(cx, 100, kRed);
        expectColor(cx, 83, kRed);
        expectColor(cx, 117, kRed);
        expectColor(cx - 3.5f, 100, kRed);
        expectColor(cx + 3.5f, 100, kRed);
        // Where the unturned bar would be, beside the upright one.
        expectColor(cx - 12, 100, kBlack);
        expectColor(cx + 12, 100, kBlack);
        expectColor(cx - 18, 101, kBlack);
        // Beyond its ends.
        expectColor(cx, 77, kBlack);
        expectColor(cx, 123, kBlack);
    }
    // Turned 30 degrees: along the bar's axis it shows, off it (along the unturned one) not.
    const float c30 = 0.866f, s30 = 0.5f;
    expectColor(260 + 15 * c30, 100 + 15 * s30, kRed);
    expectColor(260 - 15 * c30, 100 - 15 * s30, kRed);
    expectColor(260 + 15, 100 - 2, kBlack);
    expectColor(260 - 15, 100 + 2, kBlack);
}

// A masked group is drawn once into an image and copied from then on: moved, it shows the same
// pixels at its new place; a change inside it, or a new mask, shows at once.
TEST_F(RenderTest, AKeptMaskedGroupFollowsItsMovesAndChanges) {
    auto g = stage.insert(std::make_shared<Group>());
    g->x = 100, g->y = 100;
    auto r = g->insert(std::make_shared<Rect>(80, 80));
    r->setFillColor(kRed);
    auto disc = std::make_shared<Circle>(20);
    disc->setFillColor(kWhite);
    g->mask = disc;
    auto around = [&](float cx, float cy) {
        std::vector<Color> out;
        for (float dy = -24; dy <= 24; dy += 3)
            for (float dx = -24; dx <= 24; dx += 3) out.push_back(renderer.probe(cx + dx, cy + dy));
        return out;
    };
    renderer.render(stage);
    const auto first = around(100, 100);
    struct Step {
        const char* what;
        std::function<void()> change;
        float cx, cy;
        Color centre;
    } steps[] = {
        {"the same again", [] {}, 100, 100, kRed},
        {"moved by whole units", [&] { g->x = 160, g->y = 230; }, 160, 230, kRed},
        {"a child recoloured", [&] { r->setFillColor(kBlue); }, 160, 230, kBlue},
        {"the mask moved off the child", [&] { disc->x = 200; }, 160, 230, kBlack},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        renderer.render(stage);
        expectColor(step.cx, step.cy, step.centre);
        if (step.centre == kRed) {
            EXPECT_EQ(around(step.cx, step.cy), first);
        }
        expectColor(step.cx + 25, step.cy, kBlack);  // outside the disc
    }
    // Nothing is left where it stood before.
    expectColor(100, 100, kBlack);
}

// An object marked to be kept as an image looks as it does drawn straight, follows changes
// inside it, and is copied whole (clipped by the container it stands in).
TEST_F(RenderTest, AGroupKeptAsAnImageLooksAsDrawnStraight) {
    rect(320, 480, 160, 240, {0.2f, 0.4f, 0.6f, 1});
    auto build = [&](float x, bool keep) {
        auto box = stage.insert(std::make_shared<Container>(60, 400));
        box->x = x, box->y = 240;
        auto g = box->insert(std::make_shared<Group>());
        g->cacheAsImage = keep;
        for (int i = 0; i < 12; ++i) {
            auto cell = g->insert(std::make_shared<RoundedRect>(20, 30, 4));
            cell->y = -220 + 40 * i;
            cell->setFillColor({0.1f * i, 1 - 0.05f * i, 0.5f, i % 3 == 0 ? 0.6f : 1.0f});
            cell->strokeWidth = 2;
            cell->strokeColor = kWhite;
        }
        auto label = g->insert(std::make_shared<Text>("KEPT 12", kFont, 12, kWhite));
        label->y = 10;
        return g;
    };
    auto straight = build(80, false), kept = build(240, true);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        if (frame == 2) {
            for (auto& g : {straight, kept}) dynamic_cast<Shape*>(g->child(3))->setFillColor(kRed);
        }
        renderer.render(stage);
        for (float y = 20; y < 470; y += 7)
            for (float dx = -28; dx <= 28; dx += 3.5f) {
                const Color a = renderer.probe(80 + dx, y), b = renderer.probe(240 + dx, y);
                ASSERT_NEAR(a.r, b.r, 0.02f) << dx << "," << y;
                ASSERT_NEAR(a.g, b.g, 0.02f) << dx << "," << y;
                ASSERT_NEAR(a.b, b.b, 0.02f) << dx << "," << y;
            }
    }
    renderer.screenshot(screens() / "engine_render_kept_group.png");
    expectColor(240, 240 - 220 + 40 * 2, kRed);
}

// Whether two PNG files hold the same pixels.
bool samePixels(const std::filesystem::path& a, const std::filesystem::path& b) {
    SDL_Surface* p = IMG_Load(a.c_str());
    SDL_Surface* q = IMG_Load(b.c_str());
    bool same = p && q && p->w == q->w && p->h == q->h && p->format->format == q->format->format;
    for (int y = 0; same && y < p->h; ++y)
        same = std::memcmp(static_cast<Uint8*>(p->pixels) + y * p->pitch,
                           static_cast<Uint8*>(q->pixels) + y * q->pitch,
                           static_cast<size_t>(p->w) * p->format->BytesPerPixel) == 0;
    SDL_FreeSurface(p);
    SDL_FreeSurface(q);
    return same;
}

// A scene kept as a screen beneath an overlay, multiplied parts and the overlay's dimming
// backdrop included, looks frame for frame as drawn straight; a change beneath or to the
// backdrop shows at once.
TEST_F(RenderTest, AScreenKeptBeneathAnOverlayLooksAsDrawnStraight) {
    const std::string picture = writeTestImage(screens()).filename().string();
    struct Tree {
        Group stage;
        std::shared_ptr<Rect> background, backdrop, moving;
    };
    auto build = [&](Tree& t, bool keep) {
        auto beneath = t.stage.insert(std::make_shared<Group>());
        beneath->cacheAsScreen = keep;
        auto bg = beneath->insert(std::make_shared<Rect>(320, 480));
        bg->x = 160, bg->y = 240;
        bg->setFillColor({0.2f, 0.5f, 0.3f, 1});
        auto list = beneath->insert(std::make_shared<Container>(200, 300));
        list->x = 160, list->y = 240;
        for (int i = 0; i < 6; ++i) {
            auto row = list->insert(std::make_shared<RoundedRect>(180, 40, 6));
            row->y = -125 + 50 * i;
            row->setFillColor({0.1f * i, 0.8f, 1 - 0.1f * i, i % 2 ? 0.7f : 1.0f});
        }
        auto shade = list->insert(std::make_shared<Image>(picture, 200, 300));
        shade->blendMode = BlendMode::Multiply;
        auto label = beneath->insert(std::make_shared<Text>("BENEATH", kFont, 14, kWhite));
        label->x = 160, label->y = 40;
        t.background = bg;
        auto overlay = t.stage.insert(std::make_shared<Group>());
        t.backdrop = overlay->insert(std::make_shared<Rect>(320, 400));
        t.backdrop->x = 160, t.backdrop->y = 240;
        t.backdrop->setFillColor({0, 0, 0, 0.7f});
        t.moving = overlay->insert(std::make_shared<Rect>(40, 40));
        t.moving->setFillColor(kRed);
    };
    Tree kept, straight;
    build(kept, true);
    build(straight, false);
    Renderer other(config());
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE(frame);
        for (Tree* t : {&kept, &straight}) {
            t->moving->x = 60 + 10 * frame, t->moving->y = 100 + 20 * frame;
            if (frame == 5) t->background->setFillColor({0.6f, 0.1f, 0.1f, 1});
            if (frame == 6) t->backdrop->alpha = 0.5f;
        }
        renderer.render(kept.stage);
        other.render(straight.stage);
        ASSERT_TRUE(renderer.screenshot(screens() / "engine_render_kept_screen.png"));
        ASSERT_TRUE(other.screenshot(screens() / "engine_render_kept_screen_straight.png"));
        ASSERT_TRUE(samePixels(screens() / "engine_render_kept_screen.png",
                               screens() / "engine_render_kept_screen_straight.png"));
    }
    expectColor(20, 20, {0.6f, 0.1f, 0.1f, 1}, 0.02f);
}

// A cross-fade of two scenes as layers: the one being left keeps the picture it showed when the
// fade began, the one entering is laid over it whole (its parts do not show through each
// other), and each frame is the two pictures mixed by their alphas.
TEST_F(RenderTest, ScenesFadingAsLayersMixTwoPictures) {
    auto scene = [&](Color background) {
        auto view = stage.insert(std::make_shared<Group>());
        auto bg = view->insert(std::make_shared<Rect>(320, 480));
        bg->x = 160, bg->y = 240;
        bg->setFillColor(background);
        return view;
    };
    auto from = scene(kRed);
    auto moving = from->insert(std::make_shared<Rect>(40, 40));
    moving->x = 60, moving->y = 60;
    moving->setFillColor(kWhite);
    auto to = scene(kBlue);
    auto top = to->insert(std::make_shared<Rect>(40, 40));
    top->x = 200, top->y = 300;
    top->setFillColor(kWhite);
    from->fade = DisplayObject::Fade::Frozen;
    to->fade = DisplayObject::Fade::Whole;
    auto mixed = [](Color a, float wa, Color b, float wb) {
        return Color{a.r * wa + b.r * wb, a.g * wa + b.g * wb, a.b * wa + b.b * wb, 1};
    };
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE(frame);
        const float t = frame / 5.0f;
        from->alpha = 1 - t, to->alpha = t;
        moving->x = 10 + 50 * frame;  // moves, but the picture being left stands still
        renderer.render(stage);
        const float under = (1 - t) * (1 - t);
        expectColor(160, 150, mixed(kBlue, t, kRed, under));
        expectColor(60, 60, mixed(kBlue, t, kWhite, under));
        if (frame > 1) expectColor(10 + 50 * frame, 60, mixed(kBlue, t, kRed, under));
        // Whole, the white square covers the blue beneath it rather than showing it through.
        expectColor(200, 300, mixed(kWhite, t, kRed, under));
    }
    // Once settled, drawn as usual: every part at its own alpha.
    from->isVisible = false;
    to->fade = DisplayObject::Fade::Parts;
    to->alpha = 0.5f;
    renderer.render(stage);
    expectColor(200, 300, {0.5f, 0.5f, 0.75f, 1});
}

// Every frame drawn (a window), the picture of the scene being left is the frame on screen when
// its fade began: what changes in it after that does not show.
TEST_F(RenderTest, AFrozenSceneIsTheFrameOnScreenWhenItsFadeBegan) {
    RendererConfig everyFrame = config();
    everyFrame.everyFrame = true;
    Renderer window(everyFrame);
    auto from = stage.insert(std::make_shared<Group>());
    auto bg = from->insert(std::make_shared<Rect>(320, 480));
    bg->x = 160, bg->y = 240;
    bg->setFillColor(kRed);
    auto square = from->insert(std::make_shared<Rect>(40, 40));
    square->x = 60, square->y = 60;
    square->setFillColor(kWhite);
    window.render(stage);
    square->x = 200;
    from->fade = DisplayObject::Fade::Frozen;
    for (float a : {1.0f, 0.5f}) {
        from->alpha = a;
        window.render(stage);
        EXPECT_TRUE(window.probe(60, 60).r > 0.9f * a && window.probe(60, 60).g > 0.9f * a) << a;
        EXPECT_NEAR(window.probe(200, 60).g, 0, 0.02f) << a;
    }
}

// A scene readied ahead of its first frame (its texts rastered, its images resampled, the large
// one on a thread, its rings made, a little each call) draws just as one drawn straight, and
// is walked as it will be seen though it still stands at alpha 0; a pressed look readied with
// it shows as drawn straight when a touch shows it, long after.
TEST_F(RenderTest, ASceneReadiedAheadDrawsAsDrawnStraight) {
    const std::string picture = writeTestImage(screens()).filename().string();
    auto build = [&](Group& root) {
        auto view = root.insert(std::make_shared<Group>());
        auto pitch = view->insert(std::make_shared<Image>(picture, 320, 480));
        pitch->x = 160, pitch->y = 240, pitch->rotation = 90;
        auto flag = view->insert(std::make_shared<Image>(picture, 30, 18));
        flag->x = 40, flag->y = 40;
        // A pressed look: hidden until a touch shows it, readied with the rest.
        auto look = view->insert(std::make_shared<Image>(picture, 120, 90));
        look->x = 200, look->y = 380, look->isVisible = false, look->loadsAhead = true;
        auto ring = view->insert(std::make_shared<Circle>(50));
        ring->x = 160, ring->y = 240;
        ring->fill = Paint::none();
        ring->setStrokeColor(kWhite);
        ring->strokeWidth = 3;
        for (int i = 0; i < 6; ++i) {
            auto label =
                view->insert(std::make_shared<Text>("LINE " + std::to_string(i), kFont, 10 + 2 * i, kWhite));
            label->x = 160, label->y = 60 + 60 * i;
        }
        return view;
    };
    Group straightStage;
    build(straightStage);
    const DisplayRef view = build(stage);
    view->alpha = 0;
    RendererConfig everyFrame = config();
    everyFrame.everyFrame = true;
    Renderer window(everyFrame);
    window.loadImages(view);
    // Readied between frames, as a window's do: a frame's worth of time apart.
    int frames = 0;
    while (window.loadingImages(false) && frames < 300) {
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    EXPECT_LT(frames, 300);
    EXPECT_EQ(view->alpha, 0);
    view->alpha = 1;
    // Drawn a while before the touch shows the look.
    for (int frame = 0; frame < 200; ++frame) window.render(stage);
    for (Group* root : {&stage, &straightStage})
        for (const DisplayRef& child : static_cast<Group&>(*root->children().front()).children())
            if (auto* image = dynamic_cast<Image*>(child.get()); image && image->loadsAhead)
                image->isVisible = true;
    window.render(stage);
    renderer.render(straightStage);
    ASSERT_TRUE(window.screenshot(screens() / "engine_render_readied.png"));
    ASSERT_TRUE(renderer.screenshot(screens() / "engine_render_readied_straight.png"));
    EXPECT_TRUE(samePixels(screens() / "engine_render_readied.png",
                           screens() / "engine_render_readied_straight.png"));
}

// A layer fading over something drawn before it (not the frame's first) is laid over that.
TEST_F(RenderTest, AWholeFadeLiesOverWhatWasDrawnBefore) {
    rect(320, 480, 160, 240, kRed);
    auto view = stage.insert(std::make_shared<Group>());
    auto bg = view->insert(std::make_shared<Rect>(320, 480));
    bg->x = 160, bg->y = 240;
    bg->setFillColor(kBlue);
    auto top = view->insert(std::make_shared<Rect>(40, 40));
    top->x = 100, top->y = 100;
    top->setFillColor(kWhite);
    view->fade = DisplayObject::Fade::Whole;
    view->alpha = 0.25f;
    for (int frame = 0; frame < 3; ++frame) {
        renderer.render(stage);
        expectColor(100, 100, {1, 0.25f, 0.25f, 1});
        expectColor(200, 300, {0.75f, 0, 0.25f, 1});
    }
}

// A picture written under a name of this process's and renamed, as writeTestImage does.
std::string writePicture(const char* name, int w, int h, const std::function<Uint32(int, int)>& pixel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = pixel(x, y);
    const auto path = screens() / name;
    auto part = path;
    part += "." + std::to_string(getpid());
    IMG_SavePNG(s, part.c_str());
    SDL_FreeSurface(s);
    std::filesystem::rename(part, path);
    return name;
}

// A masked group is drawn by the CPU while its draws allow it, and, changing every frame, laid
// straight in rather than kept; it must look just as drawn by the renderer and kept, as every
// masked group was before. A turned square where the mask is clear sends a recording through
// the renderer from its first draw; a gradient midway moves it there from the CPU.
TEST_F(RenderTest, AMaskedGroupLooksTheSameDrawnByTheCpuAsByTheRenderer) {
    // A soft disc filling its 64 x 64 box, clear in the corners; a picture of part-clear colours.
    const std::string disc = writePicture("engine_render_soft_disc.png", 32, 32, [](int x, int y) {
        const float d = std::hypot(x - 15.5f, y - 15.5f);
        const Uint32 a = static_cast<Uint32>(std::clamp((15.5f - d) * 80, 0.0f, 255.0f));
        return a << 24 | 0xFFFFFFu;
    });
    const std::string soft = writePicture("engine_render_soft_picture.png", 12, 8, [](int x, int y) {
        return static_cast<Uint32>(x * 21) << 24 | static_cast<Uint32>(40 + y * 25) << 16 |
               static_cast<Uint32>(200 - x * 9) << 8 | 90u;
    });
    // byRenderer: the kept group within goes through the renderer too.
    using Fill = std::function<void(Group&, bool byRenderer)>;
    auto turnedSquare = [](Group& g, float x, float y) {
        auto turned = g.insert(std::make_shared<Rect>(2, 2));
        turned->x = x, turned->y = y;
        turned->rotation = 45;
        turned->setFillColor(kWhite);
    };
    auto rectIn = [](Group& g, float w, float h, float x, float y, Color c) {
        auto r = g.insert(std::make_shared<Rect>(w, h));
        r->x = x, r->y = y;
        r->setFillColor(c);
        return r;
    };
    struct Case {
        const char* what;
        Fill fill;
    } cases[] = {
        {"opaque and translucent fills",
         [&](Group& g, bool) {
             rectIn(g, 30, 20, -8, -6, kRed);
             rectIn(g, 24, 30, 6, 8, {0.2f, 0.9f, 0.4f, 0.55f});
         }},
        {"added and multiplied fills",
         [&](Group& g, bool) {
             rectIn(g, 30, 30, 0, 0, {0.8f, 0.3f, 0.2f, 1});
             rectIn(g, 20, 40, -10, 0, {0.1f, 0.4f, 0.9f, 0.7f})->blendMode = BlendMode::Add;
             rectIn(g, 40, 16, 4, 6, {0.5f, 0.9f, 0.3f, 0.8f})->blendMode = BlendMode::Multiply;
         }},
        {"stroked rounded rows and a circle",
         [&](Group& g, bool) {
             for (int i = 0; i < 3; ++i) {
                 auto row = g.insert(std::make_shared<RoundedRect>(50, 14, 5));
                 row->y = -18 + 18 * i;
                 row->setFillColor({0.0f, 0.3f + 0.2f * i, 0.12f, i == 1 ? 0.6f : 1.0f});
                 row->strokeWidth = 2;
                 row->strokeColor = {1, 1, 1, 0.8f};
             }
             auto c = g.insert(std::make_shared<Circle>(9));
             c->x = 12, c->y = -4;
             c->setFillColor({1, 0.8f, 0.1f, 0.7f});
         }},
        {"pictures as they are, scaled, faded and multiplying",
         [&](Group& g, bool) {
             auto a = g.insert(std::make_shared<Image>(soft));
             a->x = -14, a->y = -12;
             auto b = g.insert(std::make_shared<Image>(soft, 40, 22));
             b->x = 6, b->y = 8;
             auto c = g.insert(std::make_shared<Image>(soft, 30, 20));
             c->alpha = 0.5f, c->x = -6, c->y = 10;
             auto d = g.insert(std::make_shared<Image>(soft, 36, 36));
             d->blendMode = BlendMode::Multiply;
         }},
        {"text over a fill",
         [&](Group& g, bool) {
             rectIn(g, 44, 20, 0, 0, {0.0f, 0.3f, 0.12f, 1});
             g.insert(std::make_shared<Text>("1987", kFont, 12, kWhite));
         }},
        {"a kept group within",
         [&](Group& g, bool byRenderer) {
             auto inner = g.insert(std::make_shared<Group>());
             inner->cacheAsImage = true;
             // The square hidden under an opaque fill.
             if (byRenderer) turnedSquare(*inner, -10, 10);
             rectIn(*inner, 12, 12, -10, 10, {0.3f, 0.1f, 0.0f, 1});
             rectIn(*inner, 30, 12, 0, -8, {0.9f, 0.9f, 0.2f, 0.8f});
             inner->insert(std::make_shared<RoundedRect>(20, 20, 6))->setFillColor(kBlue);
         }},
        {"fills, a gradient, then fills",
         [&](Group& g, bool) {
             rectIn(g, 30, 30, -6, -6, {0.7f, 0.2f, 0.5f, 0.8f});
             g.insert(std::make_shared<Rect>(30, 20))->fill =
                 Paint::gradient({1, 1, 1, 0.9f}, {0, 0, 0, 0.3f});
             rectIn(g, 16, 30, 8, 4, {0.1f, 0.6f, 0.9f, 0.6f});
         }},
    };
    // The frames: still, gliding by fractions of a unit (laid straight in), stopped (kept
    // again), and the same once more (copied from the kept image).
    const float glide[] = {0, 0.37f, 1.9f, 3.25f, 3.25f, 3.25f};
    struct Masked {
        Group stage;
        std::shared_ptr<Group> list, content;
    };
    auto build = [&](Masked& m, const Case& c, bool discMask, bool byRenderer) {
        m.stage.insert(std::make_shared<Rect>(320, 480))->setFillColor({0.2f, 0.4f, 0.6f, 1});
        m.stage.child(1)->x = 160, m.stage.child(1)->y = 240;
        m.list = m.stage.insert(std::make_shared<Group>());
        m.list->x = 120.5f, m.list->y = 200.25f;
        if (byRenderer) turnedSquare(*m.list, -29, -29);
        m.content = m.list->insert(std::make_shared<Group>());
        // Reaching over the mask's whole box, so every way of drawing records the same box.
        rectIn(*m.content, 64, 64, 0, 0, {0.9f, 0.9f, 0.9f, 0.35f});
        c.fill(*m.content, byRenderer);
        if (discMask) {
            auto shape = std::make_shared<Circle>(30);
            shape->setFillColor({1, 1, 1, 0.9f});
            m.list->mask = shape;
        } else {
            m.list->mask = std::make_shared<Image>(disc, 64, 64);
        }
    };
    TempDir dir("velmora_render");
    for (const Case& c : cases)
        for (bool discMask : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << c.what << (discMask ? ", a disc for mask" : ", a picture for mask"));
            Masked ours;
            build(ours, c, discMask, false);
            for (float y : glide) {
                SCOPED_TRACE(y);
                ours.content->y = y;
                renderer.render(ours.stage);
                // Drawn for the first time, so recorded by the renderer and kept as before.
                Masked before;
                build(before, c, discMask, true);
                before.content->y = y;
                Renderer beforeRenderer(config());
                beforeRenderer.render(before.stage);
                ASSERT_TRUE(renderer.screenshot(dir.path() / "ours.png"));
                ASSERT_TRUE(beforeRenderer.screenshot(dir.path() / "before.png"));
                EXPECT_TRUE(samePixels(dir.path() / "ours.png", dir.path() / "before.png"));
            }
        }
}

// A large translucent backdrop over a still screen is worked out once and put back after; a
// change beneath it shows through at once.
TEST_F(RenderTest, ALargeBackdropFollowsWhatIsBeneath) {
    auto beneath = rect(100, 100, 100, 100, kRed);
    auto backdrop = rect(320, 400, 160, 240, {0, 0, 1, 0.5f});
    // Taken over its third and fourth frames, then put back as it was made.
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        renderer.render(stage);
        expectColor(100, 100, {0.5f, 0, 0.5f, 1}, 0.02f);
        expectColor(250, 300, {0, 0, 0.5f, 1}, 0.02f);
    }
    beneath->setFillColor(kWhite);
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        renderer.render(stage);
        expectColor(100, 100, {0.5f, 0.5f, 1, 1}, 0.02f);
        if (frame == 1) beneath->x = 120;  // beneath changing again as it is taken
    }
    backdrop->setFillColor({0, 1, 0, 0.5f});
    renderer.render(stage);
    expectColor(100, 100, {0.5f, 1, 0.5f, 1}, 0.02f);
}

// What lies wholly outside a clipping container is passed over, and what reaches into it
// still shows.
TEST_F(RenderTest, ClippedAwayChildrenAreSkippedAndEdgesStillShow) {
    auto box = stage.insert(std::make_shared<Container>(100, 100));
    box->x = 160, box->y = 240;
    auto outside = box->insert(std::make_shared<Rect>(40, 40));
    outside->x = 0, outside->y = -200;
    outside->setFillColor(kRed);
    auto edge = box->insert(std::make_shared<Rect>(40, 40));
    edge->x = 60, edge->y = 0;  // 40..80 of a box reaching to 50
    edge->setFillColor(kBlue);
    auto ring = box->insert(std::make_shared<Circle>(10));
    ring->x = -62, ring->y = -10;  // its fill ends 2 short of the box; its stroke reaches in
    ring->fill = Paint::none();
    ring->strokeWidth = 24;
    ring->strokeColor = kWhite;
    renderer.render(stage);
    expectColor(160, 40, kBlack);
    expectColor(160 + 45, 240, kBlue);
    expectColor(160 - 48, 240, kWhite);
}

TEST(WindowRenderTest, DrawsIntoAWindowAndScreenshotsTheContentOnly) {
    RendererConfig c;
    c.windowWidth = 320, c.windowHeight = 480;
    c.headless = false;
    c.title = "render test";
    Renderer renderer(c);
    if (!renderer.window()) GTEST_SKIP() << "no video driver";
    Group stage;
    auto r = stage.insert(std::make_shared<Rect>(20, 20));
    r->x = 10, r->y = 10;
    r->setFillColor({1, 0, 0, 1});
    auto g = stage.insert(std::make_shared<Group>());
    auto inner = g->insert(std::make_shared<Rect>(40, 40));
    inner->x = 100, inner->y = 100;
    inner->setFillColor({0, 0, 1, 1});
    auto disc = std::make_shared<Circle>(10);
    disc->x = 100, disc->y = 100;
    g->mask = disc;
    renderer.onWindowResized(400, 480);  // bars at the sides now
    renderer.render(stage);
    EXPECT_NEAR(renderer.probe(10, 10).r, 1, 0.02);
    EXPECT_NEAR(renderer.probe(100, 100).b, 1, 0.02);
    EXPECT_NEAR(renderer.probe(100, 115).b, 0, 0.02);
    auto path = screens() / "engine_render_window.png";
    ASSERT_TRUE(renderer.screenshot(path));
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 320);
    EXPECT_EQ(s->h, 480);
    SDL_FreeSurface(s);
}

TEST_F(RenderTest, VignetteDarkensTheEdgesMoreAsTheRadiusShrinks) {
    auto bg = rect(320, 480, 160, 240, kWhite);
    float corner[2], centre[2];
    float radii[2] = {0.9f, 0.1f};
    for (int i = 0; i < 2; ++i) {
        bg->vignette = radii[i];
        renderer.render(stage);
        corner[i] = renderer.probe(8, 8).r;
        centre[i] = renderer.probe(160, 240).r;
    }
    renderer.screenshot(screens() / "engine_render_vignette.png");
    EXPECT_NEAR(centre[0], 1, 0.02);
    EXPECT_NEAR(centre[1], 1, 0.02);
    EXPECT_LT(corner[1], corner[0]);
    EXPECT_LT(corner[1], 0.5f);
}

// A still vignetted background is shaded once and copied from then on: every frame after the
// first shows the very pixels the first did, and a change of radius is followed at once.
TEST_F(RenderTest, AStillVignettedImageLooksTheSameEveryFrame) {
    auto bg = stage.insert(std::make_shared<Image>(writeTestImage(screens()).filename().string(), 320, 480));
    bg->x = 160, bg->y = 240;
    bg->vignette = 0.2f;
    auto probes = [&] {
        std::vector<Color> out;
        for (float y = 1; y < 480; y += 37)
            for (float x = 1; x < 320; x += 23) out.push_back(renderer.probe(x, y));
        return out;
    };
    renderer.render(stage);
    const auto first = probes();
    EXPECT_LT(first.front().r, 0.5f) << "the corner is darkened";
    // Shaded once and copied from then on: the same pixels.
    for (int frame = 0; frame < 40; ++frame) {
        renderer.render(stage);
        EXPECT_EQ(probes(), first) << "frame " << frame;
    }
    bg->vignette = 0.9f;
    renderer.render(stage);
    EXPECT_GT(renderer.probe(1, 1).r, first.front().r);
}

// A vignetted image is shaded once for each radius it takes and copied while it holds: frame
// for frame it looks as the image with a vignette laid over what is drawn, through a pulse,
// a radius held and taken again, a smaller box and one partly off the screen.
TEST_F(RenderTest, AVignettedImageLooksAsTheImageWithTheVignetteOverIt) {
    const auto path = screens() / "engine_render_vignette_picture.png";
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 300, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 200; ++x)
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                    0xFF000000u | Uint32(x * 255 / 199) << 16 | Uint32(y * 255 / 299) << 8 |
                    Uint32((x ^ y) & 255);
        const auto part = path.string() + "." + std::to_string(getpid());
        IMG_SavePNG(s, part.c_str());
        SDL_FreeSurface(s);
        std::filesystem::rename(part, path);
    }
    struct Frame {
        float radius, x, y, w, h;
    } frames[] = {
        {0.1f, 160, 240, 320, 480}, {0.1f, 160, 240, 320, 480},   {0.116f, 160, 240, 320, 480},
        {0.9f, 160, 240, 320, 480}, {0.116f, 160, 240, 320, 480}, {0.5f, 150, 230, 300, 400},
        {0.5f, 150, 230, 300, 400}, {0.3f, 60, 300, 320, 480},    {0.3f, 60, 300, 320, 480},
    };
    Group vignetted, overlaid;
    auto image = vignetted.insert(std::make_shared<Image>(path.filename().string(), 320, 480));
    auto plain = overlaid.insert(std::make_shared<Image>(path.filename().string(), 320, 480));
    auto over = overlaid.insert(std::make_shared<Rect>(320, 480));
    over->fill = Paint::none();
    Renderer other(config());
    for (const Frame& f : frames) {
        SCOPED_TRACE(testing::Message() << "radius " << f.radius << " at " << f.x << "," << f.y);
        for (DisplayObject* o :
             {static_cast<DisplayObject*>(image.get()), static_cast<DisplayObject*>(plain.get()),
              static_cast<DisplayObject*>(over.get())})
            o->x = f.x, o->y = f.y;
        image->setSize(f.w, f.h), plain->setSize(f.w, f.h), over->setSize(f.w, f.h);
        image->vignette = f.radius, over->vignette = f.radius;
        renderer.render(vignetted);
        other.render(overlaid);
        ASSERT_TRUE(renderer.screenshot(screens() / "engine_render_vignetted_image.png"));
        ASSERT_TRUE(other.screenshot(screens() / "engine_render_vignetted_image_overlaid.png"));
        ASSERT_TRUE(samePixels(screens() / "engine_render_vignetted_image.png",
                               screens() / "engine_render_vignetted_image_overlaid.png"));
    }
}

// A large image drawn only smaller lets its own pixels go; drawn again at its own size or
// another, it is loaded again and looks as in a renderer that never let them go.
TEST_F(RenderTest, ALargeImageLetGoAfterResamplingDrawsAsBeforeAtAnySize) {
    const auto path = screens() / "engine_render_large_gradient.png";
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 900, 600, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 900; ++x)
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                    0xFF000000u | Uint32(x * 255 / 899) << 16 | Uint32(y * 255 / 599) << 8 |
                    Uint32((x ^ y) & 255);
        const auto part = path.string() + "." + std::to_string(getpid());
        IMG_SavePNG(s, part.c_str());
        SDL_FreeSurface(s);
        std::filesystem::rename(part, path);
    }
    auto probes = [](Renderer& r) {
        std::vector<Color> out;
        for (float y = 1; y < 480; y += 13)
            for (float x = 1; x < 320; x += 11) out.push_back(r.probe(x, y));
        return out;
    };
    auto image = stage.insert(std::make_shared<Image>(path.filename().string(), 300, 200));
    image->x = 160, image->y = 240;
    for (float w : {300.0f, 450.0f, 200.0f}) {
        SCOPED_TRACE(testing::Message() << "width " << w);
        image->setSize(w, w * 2 / 3);
        for (int frame = 0; frame < 3; ++frame) renderer.render(stage);
        Renderer fresh(config());
        fresh.render(stage);
        EXPECT_EQ(probes(renderer), probes(fresh));
    }
}

TEST_F(RenderTest, VignetteFollowsWhatIsBeneathFromFrameToFrame) {
    auto bg = rect(320, 480, 160, 240, kWhite);
    bg->vignette = 0.2f;
    for (int i = 0; i < 3; ++i) renderer.render(stage);  // the same frame again and again
    const Color whiteCorner = renderer.probe(8, 8);
    EXPECT_LT(whiteCorner.r, 0.5f);
    EXPECT_NEAR(whiteCorner.r, whiteCorner.b, 0.01f);
    // A new colour beneath, with the shading unchanged, must show darkened, not last frame's.
    bg->setFillColor(kBlue);
    renderer.render(stage);
    expectColor(8, 8, {0, 0, whiteCorner.b, 1}, 0.01f);
    expectColor(160, 240, kBlue);
    // Back to white: the first result again.
    bg->setFillColor(kWhite);
    renderer.render(stage);
    expectColor(8, 8, whiteCorner, 0.01f);
}

TEST_F(RenderTest, ImagesDrawWholeOrByFrameAndMissingOnesShowAPlaceholder) {
    auto file = writeTestImage(screens()).filename().string();
    auto whole = stage.insert(std::make_shared<Image>(file, 40, 20));
    whole->x = 50, whole->y = 50;  // 30..70
    auto sheet = std::make_shared<ImageSheet>(ImageSheet{file, 2, 2, 0});
    auto second = stage.insert(std::make_shared<Image>(sheet, 2, 20, 20));
    second->x = 150, second->y = 50;
    auto turned = stage.insert(std::make_shared<Image>(file, 40, 20));
    turned->x = 50, turned->y = 150, turned->rotation = 90;  // red half on top now
    auto flipped = stage.insert(std::make_shared<Image>(file, 40, 20));
    flipped->x = 150, flipped->y = 150, flipped->xScale = -1;  // blue half on the left
    auto missing = stage.insert(std::make_shared<Image>("no such image.png", 40, 40));
    missing->x = 250, missing->y = 50;
    EXPECT_EQ(sheet->frameCount(), 2);
    EXPECT_FLOAT_EQ(missing->width(), 40);

    renderer.render(stage);
    renderer.render(stage);  // logged once, drawn every frame
    renderer.screenshot(screens() / "engine_render_images.png");
    expectColor(35, 50, kRed);
    expectColor(65, 50, kBlue);
    expectColor(150, 50, kBlue);
    expectColor(50, 135, kRed);
    expectColor(50, 165, kBlue);
    expectColor(135, 150, kBlue);
    expectColor(165, 150, kRed);
    // Checks of magenta and black across the placeholder's box.
    int magenta = 0;
    for (float px = 231; px < 270; px += 4) {
        Color c = renderer.probe(px, 32);
        if (c.r > 0.9f && c.b > 0.9f && c.g < 0.1f) ++magenta;
    }
    EXPECT_GE(magenta, 3);
}

// Image names come from the asset folder alone: a name that reaches a real image from outside
// the folder, or climbs out and back in, is drawn as the placeholder.
TEST_F(RenderTest, NamesOutsideTheAssetFolderDrawThePlaceholder) {
    const std::filesystem::path image = writeTestImage(screens());
    const std::string file = image.filename().string();
    std::filesystem::create_directories(screens() / "sub");
    std::filesystem::copy_file(image, screens() / "sub" / file,
                               std::filesystem::copy_options::overwrite_existing);
    const struct {
        std::string name;
        bool drawn;
    } cases[] = {
        {file, true},
        {"sub/" + file, true},    // a subfolder the generator writes, like "particles/"
        {image.string(), false},  // absolute
        {"../" + screens().filename().string() + "/" + file, false},
        {"sub/../" + file, false},
        {"./" + file, false},
        {"sub//" + file, false},
        {"sub\\" + file, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Group scene;
        auto img = scene.insert(std::make_shared<Image>(c.name, 40, 20));
        img->x = 50, img->y = 50;
        renderer.render(scene);
        const Color left = renderer.probe(35, 50);
        const bool red = left.r > 0.9f && left.g < 0.1f && left.b < 0.1f;
        EXPECT_EQ(red, c.drawn);
        if (!c.drawn) {
            EXPECT_EQ(imagePixelSize(c.name).w, 0);
        }
    }
    std::filesystem::remove_all(screens() / "sub");
}

TEST_F(RenderTest, TextAndEmbossedTextDraw) {
    auto t = stage.insert(std::make_shared<Text>("HELLO", kFont, 24, kWhite));
    t->x = 160, t->y = 100;
    auto e = stage.insert(std::make_shared<EmbossedText>("PLAY", kFont, 24, Color{0.95f, 0.96f, 0, 1}));
    e->x = 160, e->y = 200;
    renderer.render(stage);
    renderer.screenshot(screens() / "engine_render_text.png");
    auto lit = [&](const Bounds& b) {
        int n = 0;
        for (float yy = b.yMin; yy < b.yMax; yy += 1)
            for (float xx = b.xMin; xx < b.xMax; xx += 1)
                if (renderer.probe(xx, yy).g > 0.5f) ++n;
        return n;
    };
    EXPECT_GT(lit(t->contentBounds()), 20);
    EXPECT_GT(lit(e->contentBounds()), 20);
    EXPECT_EQ(lit({0, 0, 40, 40}), 0);
}

TEST_F(RenderTest, ScreenshotIsAPngOfTheContentArea) {
    rect(20, 20, 10, 10, kRed);
    renderer.render(stage);
    auto path = screens() / "engine_render_screenshot.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(renderer.screenshot(path));
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 640);
    EXPECT_EQ(s->h, 960);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(static_cast<Uint32*>(argb->pixels)[5 * (argb->pitch / 4) + 5] & 0xFFFFFF, 0xFF0000u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
    EXPECT_FALSE(renderer.screenshot("/proc/no/such/dir/shot.png"));
}

TEST_F(RenderTest, WindowPointsMapIntoTheLetterboxedContent) {
    struct Case {
        int winW, winH;
        float wx, wy;
        Vec2 expected;
        float scale;
    } cases[] = {
        {640, 960, 0, 0, {0, 0}, 2},
        {640, 960, 640, 960, {320, 480}, 2},
        {800, 960, 80, 0, {0, 0}, 2},  // bars left and right
        {800, 960, 400, 480, {160, 240}, 2},
        {800, 960, 20, 480, {-30, 240}, 2},  // in the bar: outside the content
        {640, 1200, 320, 120, {160, 0}, 2},  // bars above and below
        {320, 480, 160, 240, {160, 240}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.winW << "x" << c.winH << " " << c.wx << "," << c.wy);
        renderer.onWindowResized(c.winW, c.winH);
        EXPECT_EQ(renderer.content(), (ContentSize{320, 480}));  // fixed at start
        EXPECT_FLOAT_EQ(renderer.scale(), c.scale);
        Vec2 p = renderer.windowToContent(c.wx, c.wy);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3);
    }
}

}  // namespace
}  // namespace engine
