/*
 * Steps a headless runtime frame by frame and checks scene changes, overlays, discards, pausing
 * and touch routing, largely by comparing the exact order of entries in one shared log. Requests
 * such as changeScene and openOverlay are queued, so a test makes its requests, calls frame() and
 * then reads the log and the manager. Tests that build their own SceneManager on the fixture's
 * services also call applyPending() after each frame. Frames run at 60 a second, so a 400 ms
 * transition takes 24 of them and frame(30) outlasts it.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/display/shapes.h"
#include "tests/engine/scene/scene_fixture.h"

namespace engine::testing {
namespace {

// Defines the scene names the tests share. A definition only stores a factory, and the factory
// reads onBuild when it runs, so a test can set onBuild after SetUp and still reach each scene as
// it is built.
struct LifecycleTest : SceneFixture {
    void SetUp() override {
        for (auto n : {"a", "b", "menu", "warning", "other"}) defineLogScene(n);
    }
};

// All four cases must end with the same six log entries. What an animated change alters is the
// timing: it holds back the two did steps until the transition is over.
TEST_F(LifecycleTest, ChangeRunsHideAndShowPhasesAroundTheTransition) {
    struct Case {
        TransitionEffect effect;
        double timeMs;
    };
    // A change counts as animated only with both an effect and a time above zero, so None with 400
    // ms and Fade with 0 ms are two separate ways to have no animation.
    for (const Case c : {Case{TransitionEffect::None, 400}, Case{TransitionEffect::Fade, 0},
                         Case{TransitionEffect::Fade, 400}, Case{TransitionEffect::CrossFade, 400}}) {
        // Packs the case into one number for the failure message: the effect's enum value in
        // thousands plus the time, which stays below 1000 and so cannot run into it.
        SCOPED_TRACE(static_cast<int>(c.effect) * 1000 + c.timeMs);
        // A new manager for each case starts with neither scene built, so b:load and b:create
        // appear every time. It is separate from the fixture's scenes, hence the applyPending()
        // calls by hand.
        SceneManager manager{clock, timers, tweens, frames, input, physics, stage};
        for (auto n : {"a", "b"})
            manager.define(n, [this, n](SceneEnv& env) { return std::make_unique<LogScene>(env, log, n); });
        manager.setTransition({c.effect, c.timeMs});
        log.clear();
        manager.changeScene("a");
        manager.applyPending();
        // 30 frames are 500 ms, longer than the longest transition here, so "a" is fully shown
        // before the change under test begins.
        for (int i = 0; i < 30; ++i) {
            frame();
            manager.applyPending();
        }
        log.clear();
        manager.changeScene("b");
        EXPECT_TRUE(log.empty()) << "a change waits for the end of the frame";
        manager.applyPending();
        EXPECT_EQ(manager.currentName(), "b");
        const bool animated = c.effect != TransitionEffect::None && c.timeMs > 0;
        if (animated) {
            // Applying an animated change builds the new scene and runs both will steps at once.
            // The did steps are still missing because no frame has moved the transition on yet.
            EXPECT_EQ(log, (Log{"b:load", "b:create", "a:hide will", "b:show will"}));
            EXPECT_TRUE(manager.busy());
        }
        for (int i = 0; i < 30; ++i) {
            frame();
            manager.applyPending();
        }
        EXPECT_EQ(log, (Log{"b:load", "b:create", "a:hide will", "b:show will", "a:hide did", "b:show did"}));
        // The scene that was left is hidden but still built: find() returns it, and it can be
        // shown again without another load.
        EXPECT_FALSE(manager.find("a")->view().isVisible);
        EXPECT_TRUE(manager.find("b")->view().isVisible);
        // A fade changes how the scene is drawn on the way, so the end state must be full opacity
        // again.
        EXPECT_FLOAT_EQ(manager.find("b")->view().alpha, 1);
        EXPECT_FALSE(manager.busy());
    }
}

// Without a transition both changes complete in one frame. "a" still gets its whole show although
// "b" replaces it straight away, and no hide step comes before it because no scene was current.
TEST_F(LifecycleTest, TwoChangesInOneFrameApplyInOrder) {
    scenes.changeScene("a");
    scenes.changeScene("b");
    frame();
    EXPECT_EQ(log, (Log{"a:load", "a:create", "a:show will", "a:show did", "b:load", "b:create",
                        "a:hide will", "b:show will", "a:hide did", "b:show did"}));
    EXPECT_EQ(scenes.currentName(), "b");
}

TEST_F(LifecycleTest, TwoChangesWithATransitionRunOneAfterTheOther) {
    scenes.setTransition({TransitionEffect::Fade, 200});
    scenes.changeScene("a");
    frame();
    scenes.changeScene("b");
    scenes.changeScene("a");
    // Each 200 ms change takes about 12 frames, so three of them need at most about 36 and 40
    // frames cover the queue.
    frame(40);
    EXPECT_EQ(scenes.currentName(), "a");
    // The whole log has 14 entries, and the last 8 hold the end of the change to "b" and all of
    // the change back. No load or create stands between them, since "a" was kept.
    const Log tail(log.end() - 8, log.end());
    EXPECT_EQ(tail, (Log{"a:hide will", "b:show will", "a:hide did", "b:show did", "b:hide will",
                         "a:show will", "b:hide did", "a:show did"}));
}

// While a change runs, the scene being left fades as one still picture and the new one as one
// whole; once it is over both draw as usual.
TEST_F(LifecycleTest, AChangeFadesEachSceneAsOnePicture) {
    scenes.setTransition({TransitionEffect::CrossFade, 200});
    scenes.changeScene("a");
    // Lets "a" finish arriving first, so the fade modes read below belong to the change to "b"
    // alone.
    frame(20);
    scenes.changeScene("b");
    // Three frames are 50 ms of the 200, so the change is still running when the modes are read.
    frame(3);
    EXPECT_EQ(scenes.find("a")->view().fade, DisplayObject::Fade::Frozen);
    EXPECT_EQ(scenes.find("b")->view().fade, DisplayObject::Fade::Whole);
    frame(20);
    EXPECT_EQ(scenes.find("a")->view().fade, DisplayObject::Fade::Parts);
    EXPECT_EQ(scenes.find("b")->view().fade, DisplayObject::Fade::Parts);
}

TEST_F(LifecycleTest, SceneLeftKeepsStateAndDiscardedSceneIsRebuiltFromGlobals) {
    // Static because a local struct's member functions cannot use an automatic variable of the
    // enclosing function.
    static int global_Value = 1;
    struct Reader : Scene {
        // Copies the global once, at construction, so seen tells which build of the scene is being
        // looked at.
        explicit Reader(SceneEnv& env) : Scene(env), seen(global_Value) {}
        int seen;
        int visits = 0;
        // The comparison binds tighter than +=, so a did step adds 1 and a will step adds 0. Each
        // completed show counts once.
        void show(Phase p, const SceneParams&) override { visits += p == Phase::Did; }
    };
    scenes.define("reader", [](SceneEnv& env) { return std::make_unique<Reader>(env); });
    scenes.changeScene("reader");
    scenes.changeScene("a");
    frame();
    global_Value = 2;
    scenes.changeScene("reader");
    frame();
    auto* kept = dynamic_cast<Reader*>(scenes.find("reader"));
    // The global was already 2 at the second visit. Still reading 1, with two visits counted,
    // proves that the same object was shown again and not a new one.
    EXPECT_EQ(kept->seen, 1);
    EXPECT_EQ(kept->visits, 2);
    scenes.changeScene("a");
    // Queued behind the change to "a", so the reader is left first and then discarded. The next
    // visit has to build it anew, which reads 3 and starts counting visits from 1.
    scenes.discardScene("reader");
    frame();
    global_Value = 3;
    scenes.changeScene("reader");
    frame();
    auto* rebuilt = dynamic_cast<Reader*>(scenes.find("reader"));
    EXPECT_EQ(rebuilt->seen, 3);
    EXPECT_EQ(rebuilt->visits, 1);
}

TEST_F(LifecycleTest, SceneDiscardsItselfFromItsOwnTouchListener) {
    onBuild = [&](LogScene& s) {
        // onBuild runs inside the factory, just after the constructor logged its load and before
        // the scene has a name. The last log entry is therefore what tells which scene is being
        // built.
        if (s.name().empty() && log.back() == "a:load") {
            auto button = s.view().insert(std::make_shared<DisplayObject>());
            button->setSize(100, 100);
            button->x = 50;
            button->y = 50;
            button->addTouchListener([&s](const TouchEvent& e) {
                if (e.phase == TouchPhase::Ended) {
                    // Both requests are queued, so the scene and the button stay alive while this
                    // listener is still running on them.
                    s.env().scenes.changeScene("b");
                    s.env().scenes.discardScene("a");
                }
                return true;
            });
        }
    };
    scenes.changeScene("a");
    frame();
    log.clear();
    input.pushTouch(TouchPhase::Began, 0, 50, 50);
    input.pushTouch(TouchPhase::Ended, 0, 50, 50);
    frame();
    // The destroy comes last, after the did steps: the discard was asked for second and waits
    // until the change has let go of "a".
    EXPECT_EQ(log, (Log{"b:load", "b:create", "a:hide will", "b:show will", "a:hide did", "b:show did",
                        "a:destroy"}));
    EXPECT_EQ(scenes.find("a"), nullptr);
    EXPECT_EQ(scenes.currentName(), "b");
}

TEST_F(LifecycleTest, DiscardingTheCurrentSceneLeavesNoSceneAndNoCrash) {
    scenes.changeScene("a");
    frame();
    scenes.discardScene("a");
    // This name was never defined, so the request is refused at the call and must not disturb the
    // discard of "a" queued before it.
    scenes.discardScene("never-built");
    frame();
    EXPECT_EQ(scenes.currentName(), "");
    // A change has to work from the empty state too, with no scene to hide.
    scenes.changeScene("b");
    frame();
    EXPECT_EQ(log.back(), "b:show did");
    EXPECT_EQ(scenes.currentName(), "b");
}

TEST_F(LifecycleTest, DiscardTheSceneBeingLeftDuringTheChange) {
    scenes.setTransition({TransitionEffect::Fade, 300});
    onBuild = [&](LogScene& s) {
        // Asks for the discard in the middle of the change, when "a" has had its hide will but
        // still has its hide did to come.
        if (log.back() == "menu:load") s.onShowWill = [&] { scenes.discardScene("a"); };
    };
    scenes.changeScene("a");
    frame(30);
    log.clear();
    scenes.changeScene("menu");
    frame(30);
    // The change finishes with "a" intact, and only then is it destroyed. Destroying it at the
    // request would leave the transition without the scene it is fading out.
    EXPECT_EQ(log, (Log{"menu:load", "menu:create", "a:hide will", "menu:show will", "a:hide did",
                        "menu:show did", "a:destroy"}));
    EXPECT_EQ(scenes.find("a"), nullptr);
    EXPECT_EQ(stage->numChildren(), 2);  // the scene layer and the change blocker
}

TEST_F(LifecycleTest, OwnedTimersTweensAndListenersStopOnDiscard) {
    int ticks = 0, frameCalls = 0, keys = 0;
    // Held by the test and put in no scene, so it outlives the discard and its x can be read
    // afterwards.
    auto moving = std::make_shared<DisplayObject>();
    onBuild = [&](LogScene& s) {
        s.timer(
            10, [&](const TimerEvent&) { ++ticks; }, 0);
        s.onFrame([&](double) { ++frameCalls; });
        // The comma expression counts the key and then returns false, so the listener does not
        // claim it.
        s.onKey([&](const KeyEvent&) { return ++keys, false; });
        TweenParams p;
        p.x = 1000;
        p.time = 1000;
        s.tween(moving, p);
    };
    scenes.changeScene("a");
    frame(3);
    // Shows that the timer really ran before the discard; otherwise the unchanged count below
    // would prove nothing.
    EXPECT_GT(ticks, 0);
    scenes.discardScene("a");
    frame();
    const int ticksAtDiscard = ticks, framesAtDiscard = frameCalls;
    const float xAtDiscard = moving->x;
    // Pushed only after the discard, so a single count in keys would mean that the scene's key
    // listener was still registered.
    input.pushKey(KeyPhase::Up, kBackKey);
    frame(10);
    EXPECT_EQ(ticks, ticksAtDiscard);
    EXPECT_EQ(frameCalls, framesAtDiscard);
    EXPECT_EQ(keys, 0);
    EXPECT_FLOAT_EQ(moving->x, xAtDiscard);
    // Empty registries show that the entries were removed and not merely silenced. These services
    // are shared by the whole runtime, so leftovers would pile up with every discarded scene.
    EXPECT_EQ(timers.size(), 0u);
    EXPECT_EQ(tweens.size(), 0u);
    EXPECT_EQ(frames.size(), 0u);
}

TEST_F(LifecycleTest, ADiscardedScenesBodiesAndEmittersGoWithItAndItsListenersNeverRun) {
    struct Walled : Scene {
        Walled(SceneEnv& env, int& heard) : Scene(env), heard_(heard) {}
        void create(const SceneParams&) override {
            // An invisible wall: a body that nothing draws.
            BodyDef wall;
            wall.type = BodyType::Static;
            wall.fixtures.push_back(FixtureDef::box(20, 400));
            PhysicsBodyRef body = addBody(nullptr, wall);
            body->setPosition(200, 240);
            // Counts through heard_ in the test's own variable, which outlives the scene, so a
            // call made after the discard would still be noticed.
            body->addCollisionListener([this, body](const CollisionEvent&) { ++heard_, ++hits_; });
            EmitterDefinition sparks;
            sparks.emissionRate = 100;
            // The emitter goes on the stage and not into the scene's view, so removing the view
            // would not take it away. The scene has to drop it by itself.
            emitter = addEmitter(sparks, dynamic_cast<Group*>(env().stage.get()));
        }
        int& heard_;
        int hits_ = 0;
        EmitterRef emitter;
    };
    int heard = 0;
    scenes.define("walled", [&](SceneEnv& env) { return std::make_unique<Walled>(env, heard); });
    physics.start();
    scenes.changeScene("walled");
    frame(10);
    // A weak pointer watches the emitter without owning it; a shared one would keep it alive and
    // the expired() check after the discard could not succeed.
    std::weak_ptr<Emitter> sparks = dynamic_cast<Walled*>(scenes.find("walled"))->emitter;
    ASSERT_FALSE(sparks.expired());
    EXPECT_FALSE(sparks.lock()->particles().empty()) << "the scene advances its emitter";
    EXPECT_EQ(physics.bodyCount(), 1);

    scenes.changeScene("a");
    scenes.discardScene("walled");
    frame();
    EXPECT_EQ(physics.bodyCount(), 0);
    EXPECT_TRUE(sparks.expired());
    EXPECT_EQ(frames.size(), 0u);

    // The next scene's ball rolls through where the wall stood.
    auto ball = scenes.find("a")->view().insert(std::make_shared<DisplayObject>());
    // The ball starts left of where the wall stood, at x 200, on the same height. It can pass 250
    // only if the wall's body is gone from the world.
    ball->x = 100;
    ball->y = 240;
    BodyDef round;
    round.fixtures.push_back(FixtureDef::circle(10));
    scenes.find("a")->addBody(ball, round)->setLinearVelocity(600, 0);
    frame(30);
    EXPECT_EQ(heard, 0);
    EXPECT_GT(ball->x, 250);
}

TEST_F(LifecycleTest, APausedSceneResumesItsTimerTweenAndFrameListenerWithTheTimeLeft) {
    int fired = 0, frameCalls = 0, keys = 0;
    auto ball = std::make_shared<DisplayObject>();
    EmitterRef sparks;
    onBuild = [&](LogScene& s) {
        sparks = s.addEmitter(EmitterDefinition{});
        // 1000 ms are 60 frames, for the timer and for the tween below, so both are due on the
        // same frame.
        s.timer(1000, [&](const TimerEvent&) { ++fired; });
        TweenParams p;
        p.x = 300;
        p.time = 1000;
        s.tween(ball, p);
        s.onFrame([&](double) { ++frameCalls; });
        s.onKey([&](const KeyEvent&) { return ++keys, true; });
    };
    scenes.changeScene("a");
    frame(30);  // the timer, tween and listener were made in the first frame: 29 frames in
    Scene& a = *scenes.find("a");
    a.pause();
    const float xAtPause = ball->x;
    const int callsAtPause = frameCalls;
    const float sparkAge = sparks->particles().front().age;
    input.pushKey(KeyPhase::Up, kBackKey);
    // Ten seconds, ten times what the timer needs. If paused time still counted, the timer would
    // be overdue and fire as soon as the scene resumed.
    frame(600);
    EXPECT_TRUE(a.isPaused());
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(ball->x, xAtPause);
    EXPECT_EQ(frameCalls, callsAtPause);
    EXPECT_FLOAT_EQ(sparks->particles().front().age, sparkAge) << "its emitter stands still too";
    EXPECT_EQ(keys, 1) << "a paused scene still hears its keys";

    a.resume();
    frame(30);  // 59 frames of the timer's 60 have run
    EXPECT_EQ(fired, 0);
    // The tween moves evenly, so after 59 of 60 frames x is near 300 * 59 / 60 = 295. A restarted
    // tween would be only about half way.
    EXPECT_NEAR(ball->x, 300.0f * 59 / 60, 0.5f);
    EXPECT_EQ(frameCalls, callsAtPause + 30);
    // The 60th frame that counts: the timer fires and the tween lands exactly on its target.
    frame(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(ball->x, 300);
}

TEST_F(LifecycleTest, OverlayCallsTheSceneBeneathWhileClosingAndChangesSceneFromThere) {
    int overlayTicks = 0;
    SceneParams opened;
    onBuild = [&](LogScene& s) {
        const std::string built = log.back();
        if (built == "a:load") {
            // Called from the overlay's hide will, so this asks for a scene change while the
            // overlay is still closing.
            s.defineMethod("stopAnimationTimer", [&](const SceneParams&) {
                log.push_back("a:stopAnimationTimer");
                scenes.changeScene("menu");
            });
            auto under = s.view().insert(std::make_shared<DisplayObject>());
            // 400 x 600 around the middle covers the whole 320 x 480 window.
            under->setSize(400, 600);
            under->x = 160;
            under->y = 240;
            under->addTouchListener([&](const TouchEvent&) { return log.push_back("a:touched"), true; });
        } else if (built == "warning:load") {
            s.onCreate = [&](const SceneParams& params) { opened = params; };
            s.timer(
                20, [&](const TimerEvent&) { ++overlayTicks; }, 0);
            // Reaches the scene beneath by method name through parent(), so the overlay needs no
            // knowledge of that scene's type.
            s.onHideWill = [&s] { s.parent()->call("stopAnimationTimer"); };
        }
    };
    scenes.changeScene("a");
    frame();
    OverlayOptions options;
    options.timeMs = 400;
    options.params = {{"day", "5"}, {"month", "March"}};
    scenes.openOverlay("warning", options);
    frame();
    EXPECT_EQ(scenes.overlayName(), "warning");
    // An overlay does not become the current scene; the two names are kept apart.
    EXPECT_EQ(scenes.currentName(), "a");
    EXPECT_EQ(opened["month"], "March");
    EXPECT_EQ(scenes.overlay()->parent(), scenes.find("a"));
    frame(30);
    EXPECT_EQ(log.back(), "warning:show did");
    input.pushTouch(TouchPhase::Began, 0, 160, 240);  // modal: the scene beneath takes nothing
    frame();
    log.clear();
    scenes.closeOverlay(200);
    frame(20);
    // The scene change waits its turn: the overlay is hidden and destroyed completely before
    // "menu" is even loaded, although the request came during the overlay's first closing step.
    EXPECT_EQ(log, (Log{"warning:hide will", "a:stopAnimationTimer", "warning:hide did", "warning:destroy",
                        "menu:load", "menu:create", "a:hide will", "menu:show will", "a:hide did",
                        "menu:show did"}));
    EXPECT_EQ(scenes.overlayName(), "");
    EXPECT_EQ(scenes.currentName(), "menu");
    const int ticksAtClose = overlayTicks;
    // Guards the check after it, which would also hold for a timer that had never run.
    EXPECT_GT(ticksAtClose, 0);
    frame(10);
    EXPECT_EQ(overlayTicks, ticksAtClose);
}

TEST_F(LifecycleTest, OneOverlayAtATimeAndEachOpeningIsBuiltAfresh) {
    scenes.changeScene("a");
    scenes.openOverlay("warning");
    frame();
    // The scene beneath is kept as a still screen while an overlay is up.
    EXPECT_TRUE(scenes.find("a")->view().cacheAsScreen);
    log.clear();
    scenes.openOverlay("other");
    frame();
    // Opening a second overlay closes the first one fully before the new one is built, so two
    // overlays never exist together.
    EXPECT_EQ(log, (Log{"warning:hide will", "warning:hide did", "warning:destroy", "other:load",
                        "other:create", "other:show will", "other:show did"}));
    scenes.closeOverlay();
    scenes.openOverlay("other");
    frame();
    // The log still holds the first opening of "other". A second load means that closing discarded
    // the overlay, unlike a scene that is merely left.
    EXPECT_EQ(std::count(log.begin(), log.end(), "other:load"), 2);
    // A scene change closes the overlay first.
    log.clear();
    scenes.changeScene("b");
    frame();
    EXPECT_EQ(log.front(), "other:hide will");
    EXPECT_EQ(scenes.overlayName(), "");
    for (const char* name : {"a", "b"}) {
        if (Scene* s = scenes.find(name)) {
            EXPECT_FALSE(s->view().cacheAsScreen) << name;
        }
    }
}

// A 100 x 100 control that takes the touch's focus when pressed, as buttons do, and logs
// "tag began", "tag ended", ... into the log.
DisplayRef pad(Scene& scene, Log& log, const std::string& tag, float x, float y, float size = 100,
               std::function<void()> released = nullptr) {
    auto o = scene.view().insert(std::make_shared<DisplayObject>());
    o->setSize(size, size);
    o->x = x;
    o->y = y;
    o->addTouchListener([&log, tag, released](const TouchEvent& e) {
        // Indexed by the enum's value, so the order of these words must follow that of TouchPhase.
        static const char* phases[] = {"began", "moved", "ended", "cancelled"};
        log.push_back(tag + " " + phases[static_cast<int>(e.phase)]);
        if (e.phase == TouchPhase::Began) e.setFocus(e.target);
        if (e.phase == TouchPhase::Ended) {
            // Gives up the focus before calling released, because that callback may close the
            // overlay this pad belongs to.
            e.setFocus(nullptr);
            if (released) released();
        }
        return true;
    });
    return o;
}

// Picks out what pads log: a space and no colon. "apad began" stays, while "a:hide will" has a
// colon and is dropped.
Log touchesIn(const Log& log) {
    Log out;
    for (const auto& line : log)
        if (line.find(' ') != std::string::npos && line.find(':') == std::string::npos) out.push_back(line);
    return out;
}

// The counterpart of touchesIn: lifecycle entries are the ones with a colon, so each order can be
// checked without the other mixed in.
Log stepsIn(const Log& log) {
    Log out;
    for (const auto& line : log)
        if (line.find(':') != std::string::npos) out.push_back(line);
    return out;
}

// The fingers down when a change starts (the mouse and a second finger on a control, a third on
// nothing) are cancelled: the control hears it, and neither their moves nor their lifts reach
// the next scene's control at the same place or its stage listener. A finger that lands during
// the change's fade lifts onto nothing too. The lifecycle keeps its order.
TEST_F(LifecycleTest, FingersDownAcrossAChangeNeverReachTheNextScene) {
    for (const double fadeMs : {0.0, 300.0}) {
        SCOPED_TRACE(fadeMs);
        SceneManager manager{clock, timers, tweens, frames, input, physics, stage};
        int stageHeard = 0;
        for (auto n : {"a", "b"})
            manager.define(n, [this, n, &stageHeard](SceneEnv& env) {
                auto scene = std::make_unique<LogScene>(env, log, n);
                pad(*scene, log, std::string(n) + "pad", 160, 240);
                // Only "b" listens on the stage, so any count at all means that an old finger got
                // through to the new scene.
                if (std::string(n) == "b")
                    scene->onStageTouch([&](const TouchEvent&) { return ++stageHeard, true; });
                return scene;
            });
        manager.setTransition({TransitionEffect::CrossFade, fadeMs});
        const auto step = [&](int n = 1) {
            for (int i = 0; i < n; ++i) {
                frame();
                manager.applyPending();
            }
        };
        manager.changeScene("a");
        step(30);
        log.clear();
        input.pushTouch(TouchPhase::Began, 0, 160, 240);
        // Inside the pad, which reaches 50 to each side of 160, 240. The third finger at 10, 10
        // misses it and logs nothing.
        input.pushTouch(TouchPhase::Began, 1, 170, 250);
        input.pushTouch(TouchPhase::Began, 2, 10, 10);
        step();
        manager.changeScene("b");
        manager.applyPending();
        // Read right after applyPending(), with no frame in between: the cancels are sent while
        // the change is being applied, not at the next input step.
        EXPECT_EQ(touchesIn(log), (Log{"apad began", "apad began", "apad cancelled", "apad cancelled"}));
        // Only with a fade is there a blocker to land on. At 0 ms the change is already over and
        // this would be an ordinary touch on "b".
        if (fadeMs > 0) input.pushTouch(TouchPhase::Began, 3, 160, 240);  // on the change's blocker
        input.pushTouch(TouchPhase::Moved, 0, 165, 245);
        // Slides the finger that held nothing onto the place where the new pad is, where it still
        // must not be heard.
        input.pushTouch(TouchPhase::Moved, 2, 160, 240);
        step(30);
        EXPECT_EQ(manager.currentName(), "b");
        for (int id : {0, 1, 2, 3})
            if (id < 3 || fadeMs > 0) input.pushTouch(TouchPhase::Ended, id, 160, 240);
        step();
        EXPECT_EQ(touchesIn(log), (Log{"apad began", "apad began", "apad cancelled", "apad cancelled"}));
        EXPECT_EQ(stageHeard, 0);
        EXPECT_EQ(stepsIn(log),
                  (Log{"b:load", "b:create", "a:hide will", "b:show will", "a:hide did", "b:show did"}));
        // A new touch is the next scene's.
        input.pushTouch(TouchPhase::Began, 0, 160, 240);
        // Finger 0 was cancelled earlier, but a new began makes the same id valid again.
        input.pushTouch(TouchPhase::Ended, 0, 160, 240);
        step();
        EXPECT_EQ(touchesIn(log).back(), "bpad ended");
        log.clear();
    }
}

// An overlay asked to close takes no more touches from that moment: a second finger held on
// its other control is cancelled even when its lift comes later in the same frame; while it
// fades out a tap on it reaches neither it nor the scene beneath; a finger that landed on it
// then lifts onto nothing once it has gone. The call into the scene beneath runs once.
TEST_F(LifecycleTest, AnOverlayAskedToCloseTakesNoMoreTouches) {
    int confirmed = 0;
    onBuild = [&](LogScene& s) {
        const std::string built = log.back();
        if (built == "a:load") {
            // Size 600 covers the window, so a touch that slips past the overlay anywhere would
            // show up in the log as "beneath".
            pad(s, log, "beneath", 160, 240, 600);
            s.defineMethod("confirmed", [&](const SceneParams&) { ++confirmed; });
        } else if (built == "warning:load") {
            // The two pads span 50 to 150 and 170 to 270 across, so each finger hits exactly one
            // of them.
            pad(s, log, "yes", 100, 240, 100, [&] { scenes.closeOverlay(200); });
            pad(s, log, "no", 220, 240);
            s.onHideWill = [&s] { s.parent()->call("confirmed"); };
        }
    };
    scenes.changeScene("a");
    scenes.openOverlay("warning");
    frame();
    log.clear();
    input.pushTouch(TouchPhase::Began, 1, 220, 240);
    frame();
    input.pushTouch(TouchPhase::Began, 0, 100, 240);
    input.pushTouch(TouchPhase::Ended, 0, 100, 240);
    // Queued after the lift that closes the overlay, in the same frame. It is logged as a cancel
    // and not as "no ended".
    input.pushTouch(TouchPhase::Ended, 1, 220, 240);
    frame();
    EXPECT_EQ(touchesIn(log), (Log{"no began", "yes began", "yes ended", "no cancelled"}));
    EXPECT_EQ(scenes.overlayName(), "warning") << "fading out";
    log.clear();
    input.pushTouch(TouchPhase::Began, 0, 100, 240);
    input.pushTouch(TouchPhase::Ended, 0, 100, 240);
    input.pushTouch(TouchPhase::Began, 2, 220, 240);
    // The 200 ms fade takes 12 frames, so the overlay is gone before finger 2 lifts.
    frame(20);
    EXPECT_EQ(scenes.overlayName(), "");
    input.pushTouch(TouchPhase::Ended, 2, 220, 240);
    frame();
    EXPECT_EQ(touchesIn(log), Log{});
    // The second tap on "yes" fell during the fade and did not ask for another close, so hide will
    // ran once.
    EXPECT_EQ(confirmed, 1);
    input.pushTouch(TouchPhase::Began, 0, 100, 240);
    input.pushTouch(TouchPhase::Ended, 0, 100, 240);
    frame();
    EXPECT_EQ(touchesIn(log), (Log{"beneath began", "beneath ended"}));
}

struct Registered : Scene {
    using Scene::Scene;
};
// Constructed during static initialisation, which is how the manager knows the name although SetUp
// never defines it.
const RegisterScene<Registered> registered("registered_by_name");

TEST_F(LifecycleTest, StaticRegistrarAndUnknownNames) {
    EXPECT_TRUE(scenes.isRegistered("registered_by_name"));
    LogCapture logged;
    EXPECT_TRUE(scenes.changeScene("registered_by_name"));
    // A typo is an error at the call, not a change that silently never happens.
    EXPECT_FALSE(scenes.changeScene("no_such_scene"));
    EXPECT_FALSE(scenes.openOverlay("no_such_overlay"));
    EXPECT_FALSE(scenes.discardScene("no_such_old_scene"));
    EXPECT_TRUE(scenes.discardScene("a")) << "known but never built: nothing to do, no error";
    frame();
    // The refused requests left the valid change in the queue untouched.
    EXPECT_EQ(scenes.currentName(), "registered_by_name");
    EXPECT_FALSE(scenes.current()->call("noSuchMethod"));
    for (const char* name : {"no_such_scene", "no_such_overlay", "no_such_old_scene", "noSuchMethod"})
        EXPECT_TRUE(logged.contains(LogLevel::Error, name)) << name;
    // Exactly the four names above. Discarding "a", which is defined but not built, must not add a
    // fifth error.
    EXPECT_EQ(logged.count(LogLevel::Error), 4);
}

}  // namespace
}  // namespace engine::testing
