// The game's entry point: registers the scenes and hands the command line to the engine.
// For now it shows one engine check screen.

#include <string>

#include "app/app_info.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/harness/command_line.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_registry.h"
#include "engine/widget/button.h"

namespace {

constexpr const char* kFont = "DejaVuSans-Bold.ttf";

// Shapes, a text, an image and a button that counts its presses.
class EngineCheck : public engine::Scene {
public:
    using Scene::Scene;

    void create(const engine::SceneParams&) override {
        auto back = view().insert(std::make_shared<engine::Rect>(320, 480));
        back->x = 160, back->y = 240;
        back->setFillColor({0.05f, 0.2f, 0.1f, 1});
        auto ball = view().insert(std::make_shared<engine::Circle>(30));
        ball->x = 100, ball->y = 150;
        ball->setFillColor({1, 1, 1, 1});
        auto panel = view().insert(std::make_shared<engine::RoundedRect>(120, 60, 10));
        panel->x = 220, panel->y = 150;
        panel->setFillColor({0.7f, 0, 0, 1});
        auto title = view().insert(std::make_shared<engine::Text>(app_info::kTitle, kFont, 18));
        title->x = 160, title->y = 60;
        auto logo = view().insert(std::make_shared<engine::Image>("Velmora logo v3_OK_white base small.png", 80, 40));
        logo->x = 160, logo->y = 260;

        engine::ButtonOptions o;
        o.defaultFile = "button_base_200x40_default.png";
        o.overFile = "button_base_200x40_over.png";
        o.width = 220, o.height = 44;
        o.label = "PRESSES 0";
        o.font = kFont;
        o.fontSize = 16;
        o.onEvent = [this](const engine::ButtonEvent& e) {
            if (e.phase == engine::TouchPhase::Ended && e.isWithinBounds)
                e.target->setLabel("PRESSES " + std::to_string(++presses_));
        };
        auto button = view().insert(engine::Button::create(o));
        button->x = 160, button->y = 400;
    }

private:
    int presses_ = 0;
};

const engine::RegisterScene<EngineCheck> registered("enginecheck");

}  // namespace

int main(int argc, char** argv) {
    const engine::AppInfo app{app_info::kTitle, app_info::kPackageId, VELMORA_ASSET_DIR};
    return engine::runApp(argc, argv, app, [](engine::Runtime& runtime) { runtime.scenes().gotoScene("enginecheck"); });
}
