/*
 * Builds small trees of groups, shapes and lines under one stage and checks the rules the display
 * tree keeps: child order and ownership, bounds under nested transforms, removal, hit testing and
 * touch dispatch. Positions are checked in content coordinates, so a child's result depends on the
 * groups above it. Removal has two steps: removeSelf detaches an object and marks it dead at once,
 * while its memory is held until sweepRemoved runs. The expected boxes and points are worked out
 * by hand from the sizes given in the tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/display/container.h"
#include "engine/display/hit_test.h"
#include "engine/display/line.h"
#include "engine/display/shapes.h"
#include "engine/input/touch.h"

namespace engine {
namespace {

std::shared_ptr<Rect> rect(float w, float h, float x, float y, const char* name = "") {
    auto r = std::make_shared<Rect>(w, h);
    r->x = x, r->y = y;
    r->myName = name;
    return r;
}

// The tolerance takes up float rounding, which rotated boxes bring in through sines and cosines.
void expectBounds(const Bounds& b, float x0, float y0, float x1, float y1) {
    EXPECT_NEAR(b.xMin, x0, 1e-3);
    EXPECT_NEAR(b.yMin, y0, 1e-3);
    EXPECT_NEAR(b.xMax, x1, 1e-3);
    EXPECT_NEAR(b.yMax, y1, 1e-3);
}

class TreeTest : public ::testing::Test {
protected:
    // Removed objects wait in a list outside the stage, so it is swept here to keep one test's
    // leftovers out of the next one's pendingRemovals count.
    void TearDown() override { sweepRemoved(); }
    Group stage;
};

TEST_F(TreeTest, InsertAtIndexAndChildByIndexAreOneBased) {
    auto a = stage.insert(rect(1, 1, 0, 0, "a"));
    auto b = stage.insert(rect(1, 1, 0, 0, "b"));
    // Index 1 is the front: the order goes from a, b to c, a, b.
    stage.insert(rect(1, 1, 0, 0, "c"), 1);
    stage.insert(rect(1, 1, 0, 0, "d"), 99);  // past the end appends
    const char* order[] = {"c", "a", "b", "d"};
    ASSERT_EQ(stage.numChildren(), 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(stage.child(i)->myName, order[i - 1]);
    EXPECT_EQ(stage.child(0), nullptr);
    EXPECT_EQ(stage.child(5), nullptr);
    EXPECT_EQ(a->parent(), &stage);

    // Inserting into another group moves the object.
    auto other = stage.insert(std::make_shared<Group>());
    other->insert(b);
    EXPECT_EQ(b->parent(), other.get());
    // The count stays at 4 because b left the stage as the new group came in.
    EXPECT_EQ(stage.numChildren(), 4);  // a, c, d and the new group
}

TEST_F(TreeTest, ContentBoundsFollowAnchorScaleAndRotation) {
    // Each expected box is for a 20 by 10 rect at (100, 100). Scaled 2 by 3 about its centre, the
    // half sizes are 20 and 15, giving 80 to 120 and 85 to 115. Turned by 45 degrees, both half
    // sizes become (10 + 5) * 0.70711 = 10.6066.
    struct Case {
        float anchorX, anchorY, xScale, yScale, rotation;
        Bounds expected;
    } cases[] = {
        {0.5f, 0.5f, 1, 1, 0, {90, 95, 110, 105}},
        {0, 0, 1, 1, 0, {100, 100, 120, 110}},
        {1, 1, 1, 1, 0, {80, 90, 100, 100}},
        {0.5f, 0.5f, 2, 3, 0, {80, 85, 120, 115}},
        {0.5f, 0.5f, 1, 1, 90, {95, 90, 105, 110}},
        {0, 0, 1, 1, 90, {90, 100, 100, 120}},  // clockwise about the top-left corner
        {0.5f, 0.5f, 1, 1, 45, {100 - 10.6066f, 100 - 10.6066f, 100 + 10.6066f, 100 + 10.6066f}},
    };
    for (const Case& c : cases) {
        auto r = stage.insert(rect(20, 10, 100, 100));
        r->anchorX = c.anchorX, r->anchorY = c.anchorY;
        r->xScale = c.xScale, r->yScale = c.yScale;
        r->rotation = c.rotation;
        SCOPED_TRACE(c.rotation);
        expectBounds(r->contentBounds(), c.expected.xMin, c.expected.yMin, c.expected.xMax, c.expected.yMax);
        r->removeSelf();
    }
}

TEST_F(TreeTest, NestedTransformsMapBothWays) {
    auto g = stage.insert(std::make_shared<Group>());
    g->x = 50, g->y = 20, g->rotation = 90, g->xScale = g->yScale = 2;
    auto r = g->insert(rect(10, 10, 5, 0));
    r->anchorX = r->anchorY = 0;
    // The rect's top-left (5, 0) in the group, scaled by 2 and turned clockwise: (50, 30).
    Vec2 tl = r->localToContent(0, 0);
    EXPECT_NEAR(tl.x, 50, 1e-4);
    EXPECT_NEAR(tl.y, 30, 1e-4);
    Vec2 back = r->contentToLocal(tl.x, tl.y);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    // In the group the rect covers x 5 to 15 and y 0 to 10, or 10 to 30 and 0 to 20 after scaling.
    // A clockwise quarter turn takes (x, y) to (-y, x), so it covers -20 to 0 and 10 to 30, and
    // adding (50, 20) gives 30 to 50 both ways.
    expectBounds(g->contentBounds(), 30, 30, 50, 50);
}

TEST_F(TreeTest, AnchorChildrenCentresTheContents) {
    // An LED-like row: three 18-wide letters side by side from x 0.
    auto row = stage.insert(std::make_shared<Group>());
    row->anchorChildren = true;
    for (int i = 0; i < 3; ++i) {
        auto letter = row->insert(rect(18, 27, 18.0f * i, 0));
        letter->anchorX = letter->anchorY = 0;
    }
    row->x = 160, row->y = 25;
    EXPECT_FLOAT_EQ(row->width(), 54);
    // The contents are 54 by 27 and the group's anchor starts at the middle, so the box reaches 27
    // and 13.5 to either side of (160, 25).
    expectBounds(row->contentBounds(), 160 - 27, 25 - 13.5f, 160 + 27, 25 + 13.5f);

    // Anchor 0 puts the top-left corner of the contents at the group's position: 160 + 54 = 214
    // and 25 + 27 = 52.
    row->anchorX = 0, row->anchorY = 0;
    expectBounds(row->contentBounds(), 160, 25, 214, 52);

    // Without anchorChildren the group's origin is placed instead.
    row->anchorChildren = false;
    // The letters start at the group's own origin, so placing the origin gives the same box as
    // anchor 0 did.
    expectBounds(row->contentBounds(), 160, 25, 214, 52);
    row->anchorX = row->anchorY = 0.5f;
    // The anchor has no effect while anchorChildren is off, so the box does not move.
    expectBounds(row->contentBounds(), 160, 25, 214, 52);

    // With no children there is no box to take a width from, and the answer must still be 0.
    auto empty = stage.insert(std::make_shared<Group>());
    empty->anchorChildren = true;
    EXPECT_FLOAT_EQ(empty->width(), 0);
}

TEST_F(TreeTest, ChildrenContentBoxesAreEachChildsOwnContentBounds) {
    // A turned, scaled panel holding an anchored row: the row's pivot hangs on all its cells.
    auto panel = stage.insert(std::make_shared<Group>());
    panel->x = 160, panel->y = 40, panel->rotation = 180, panel->xScale = 1.5f;
    auto row = panel->insert(std::make_shared<Group>());
    row->anchorChildren = true;
    row->x = -7, row->rotation = 30;
    // Each cell has its own place and angle, so boxes handed back in the wrong order would not
    // match.
    for (int i = 0; i < 12; ++i) row->insert(rect(4, 6, 5.0f * i, 0.5f * i))->rotation = 10.0f * i;
    const std::vector<Bounds> boxes = row->childrenContentBoxes();
    ASSERT_EQ(boxes.size(), row->children().size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Bounds b = row->children()[i]->contentBounds();
        // Compared exactly, not within a tolerance: the boxes worked out together must be the same
        // floats that each child gives by itself.
        EXPECT_EQ(boxes[i].xMin, b.xMin) << i;
        EXPECT_EQ(boxes[i].yMin, b.yMin) << i;
        EXPECT_EQ(boxes[i].xMax, b.xMax) << i;
        EXPECT_EQ(boxes[i].yMax, b.yMax) << i;
    }
}

TEST_F(TreeTest, RemoveSelfDuringIterationIsSafeAndFreesAfterSweep) {
    std::weak_ptr<DisplayObject> weak[5];
    // Weak pointers, so that the test does not keep the objects alive and can see when they are
    // freed.
    for (int i = 0; i < 5; ++i) weak[i] = stage.insert(rect(1, 1, 0, 0));
    // The game's usual loop: walk down from the last child, removing each.
    for (int i = stage.numChildren(); i >= 1; --i) stage.child(i)->removeSelf();
    EXPECT_EQ(stage.numChildren(), 0);
    for (auto& w : weak) {
        // An assertion that stops the test, because lock() on a freed object gives null and the
        // next lines use its result.
        ASSERT_FALSE(w.expired()) << "freed before the frame ended";
        EXPECT_TRUE(w.lock()->isDead());
        EXPECT_EQ(w.lock()->parent(), nullptr);
    }

    // Removing from inside a walk over a snapshot of the children.
    auto g = stage.insert(std::make_shared<Group>());
    for (int i = 0; i < 4; ++i) g->insert(rect(1, 1, 0, 0));
    // This copies the list, so the loop below does not walk the one that removeSelf shrinks.
    auto snapshot = g->children();
    for (auto& c : snapshot) {
        c->removeSelf();
        c->removeSelf();  // twice is harmless
    }
    EXPECT_EQ(g->numChildren(), 0);

    snapshot.clear();
    sweepRemoved();
    for (auto& w : weak) EXPECT_TRUE(w.expired());
    EXPECT_EQ(pendingRemovals(), 0);
}

TEST_F(TreeTest, RemovedGroupKillsItsChildrenAndRefusesReinsertion) {
    auto g = stage.insert(std::make_shared<Group>());
    auto r = g->insert(rect(10, 10, 0, 0));
    g->removeSelf();
    // Nobody removed r itself: it dies with the group that holds it.
    EXPECT_TRUE(r->isDead());
    // A dead group is turned away without an error, which leaves the stage empty.
    stage.insert(g);
    EXPECT_EQ(stage.numChildren(), 0);

    // remove() only detaches: the object may go elsewhere.
    auto keep = stage.insert(rect(1, 1, 0, 0));
    // The pointer in keep still owns the rect while it has no parent, so it can be inserted again.
    stage.remove(keep.get());
    EXPECT_FALSE(keep->isDead());
    stage.insert(keep);
    EXPECT_EQ(stage.numChildren(), 1);
}

TEST_F(TreeTest, HitTestIsTopDownAndHonoursVisibilityAndContainers) {
    auto bottom = stage.insert(rect(100, 100, 50, 50, "bottom"));
    auto group = stage.insert(std::make_shared<Group>());
    group->myName = "group";
    auto top = group->insert(rect(20, 20, 50, 50, "top"));
    auto hidden = stage.insert(rect(100, 100, 50, 50, "hidden"));
    // It lies above top and bottom at the same spot, yet its name must not turn up in any result
    // below.
    hidden->isVisible = false;
    auto blocker = stage.insert(rect(100, 100, 50, 50, "blocker"));
    // Fully transparent, so it is isHitTestable that lets it be hit.
    blocker->alpha = 0;
    blocker->isHitTestable = true;
    auto circle = stage.insert(std::make_shared<Circle>(10));
    circle->x = 90, circle->y = 90, circle->myName = "circle";

    // Joins the names in the order hitTest returns them, front first, with a space after each. An
    // object without a name therefore shows up as a lone space.
    auto names = [&](float x, float y) {
        std::string s;
        for (DisplayObject* o : hitTest(stage, x, y)) s += o->myName + " ";
        return s;
    };
    EXPECT_EQ(names(50, 50), "blocker top group bottom ");
    // From the circle's centre (90, 90) this point is about 7.1 away, inside the radius of 10,
    // while (99, 99) is about 12.7 away.
    EXPECT_EQ(names(95, 95), "circle blocker bottom ");
    EXPECT_EQ(names(99, 99), "blocker bottom ");  // in the circle's box, outside its disc
    EXPECT_EQ(names(150, 150), "");

    top->removeSelf();
    EXPECT_EQ(names(50, 50), "blocker bottom ");

    // A container passes no point outside its box to its children.
    auto box = stage.insert(std::make_shared<Container>(40, 40));
    box->x = 200, box->y = 200, box->myName = "box";
    auto wide = box->insert(rect(200, 10, 0, 0, "wide"));
    EXPECT_EQ(names(210, 200), "wide box ");
    // x 260 is 60 from where the box stands, more than its whole width of 40, so the child is not
    // reached although it is 200 wide.
    EXPECT_EQ(names(260, 200), "");

    // Rows of a centred group, turned and scaled within a moved parent: each child is hit
    // where it is drawn (then the unnamed row and its parent).
    auto outer = stage.insert(std::make_shared<Group>());
    outer->x = 400, outer->y = 100, outer->rotation = 90, outer->xScale = outer->yScale = 2;
    auto row = outer->insert(std::make_shared<Group>());
    row->anchorChildren = true;
    row->x = 10;
    for (int i = 0; i < 5; ++i) row->insert(rect(8, 8, 10.0f * i, 0))->myName = "cell" + std::to_string(i);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Bounds b = row->child(i + 1)->contentBounds();
        // Three spaces: one after the cell's name, then one each for the row and its parent, which
        // have no names.
        EXPECT_EQ(names((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2), "cell" + std::to_string(i) + "   ");
    }
}

TEST_F(TreeTest, LineHitsNearItsSegments) {
    auto line = stage.insert(std::make_shared<Line>(10, 10, 110, 10));
    line->strokeWidth = 4;
    EXPECT_FLOAT_EQ(line->x, 10);
    // 1.5 from the line is within half of the stroke width of 4, and y 14 below is 4 away and
    // misses.
    EXPECT_TRUE(line->hitsSelf(60, 11.5f));
    EXPECT_FALSE(line->hitsSelf(60, 14));
    line->x += 100;  // moving the line moves every point
    // The segment from x 10 to 110 now runs from 110 to 210, so 160 lies on it.
    EXPECT_TRUE(line->hitsSelf(160, 10));
}

TEST_F(TreeTest, DispatchStopsAtTheFirstConsumerAndNotAfterRemoval) {
    auto r = stage.insert(rect(10, 10, 0, 0));
    int calls = 0;
    r->addTouchListener([&](const TouchEvent&) {
        ++calls;
        return false;
    });
    r->addTouchListener([&](const TouchEvent&) {
        ++calls;
        r->removeSelf();
        return true;
    });
    r->addTouchListener([&](const TouchEvent&) {
        ++calls;
        return true;
    });
    TouchEvent e;
    EXPECT_TRUE(r->dispatchTouch(e));
    // The first listener returns false and lets the event through, the second takes it, and the
    // third is not called.
    EXPECT_EQ(calls, 2);
    // The object is dead by now, so none of its listeners run and nobody takes the event.
    EXPECT_FALSE(r->dispatchTouch(e));
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine
