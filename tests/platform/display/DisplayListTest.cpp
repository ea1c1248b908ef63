#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Error.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

namespace {
std::string order(const DisplayObjectContainer& c) {
    std::string s;
    for (auto* o : c.children()) s += o->name();
    return s;
}

struct LayerCase {
    std::string start;   // layer names bottom up
    char layer;          // the layer put in (may be new)
    char at;             // the layer whose position p is taken before the move
    int plus;            // p = that position + plus
    std::string expected;
};

class LayerRule : public ::testing::TestWithParam<LayerCase> {};

TEST_P(LayerRule, PutsTheLayerWhereTheRuleSays) {
    const LayerCase& c = GetParam();
    Sprite scene;
    std::vector<std::unique_ptr<Sprite>> layers;
    auto make = [&](char n) {
        layers.push_back(std::make_unique<Sprite>());
        layers.back()->setName(std::string(1, n));
        return layers.back().get();
    };
    std::map<char, Sprite*> byName;
    for (char n : c.start) scene.addChild(byName[n] = make(n));
    if (!byName.count(c.layer)) byName[c.layer] = make(c.layer);
    int p = scene.getChildIndex(byName[c.at]) + c.plus;
    scene.addChildAt(byName[c.layer], p);
    EXPECT_EQ(order(scene), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerRule,
    ::testing::Values(
        // A new layer pushes the layers from p upwards up by one.
        LayerCase{"ABCD", 'X', 'B', 0, "AXBCD"},
        // A layer moved up ends exactly at p.
        LayerCase{"ABCD", 'B', 'D', 0, "ACDB"},
        // A layer moved down ends exactly at p.
        LayerCase{"ABCD", 'D', 'B', 0, "ADBC"},
        // Moved to the position of the layer directly above it, it ends above that layer.
        LayerCase{"AMKD", 'M', 'K', 0, "AKMD"},
        // Shadow then ball put at the batsman's p and p + 1 while both lie below him.
        LayerCase{"SbKTL", 'S', 'K', 0, "bKSTL"},
        // Put at its own position, a layer stays where it is.
        LayerCase{"ABCD", 'B', 'B', 0, "ABCD"},
        LayerCase{"ABCD", 'D', 'D', 0, "ABCD"},
        // p at the end (the number of layers): a new layer goes on top, a layer in the list ends on top.
        LayerCase{"ABCD", 'X', 'D', 1, "ABCDX"},
        LayerCase{"ABCD", 'A', 'D', 1, "BCDA"},
        LayerCase{"ABCD", 'D', 'D', 1, "ABCD"},
        // The bottom.
        LayerCase{"ABCD", 'D', 'A', 0, "DABC"}),
    [](const ::testing::TestParamInfo<LayerCase>& info) {
        const LayerCase& c = info.param;
        return c.start + "_" + c.layer + "_at_" + c.at + std::to_string(c.plus) + "_" + c.expected;
    });

TEST(LayerRule, BallAfterShadowEndsAboveTheStumps) {
    Sprite scene, s, b, k, t, l;
    s.setName("S"); b.setName("b"); k.setName("K"); t.setName("T"); l.setName("L");
    for (auto* o : {&s, &b, &k, &t, &l}) scene.addChild(o);
    int p = scene.getChildIndex(&k);
    scene.addChildAt(&s, p);
    scene.addChildAt(&b, p + 1);
    EXPECT_EQ(order(scene), "KSTbL");
}

TEST(DisplayList, IndexOutsideTheListThrows) {
    Sprite scene, a;
    EXPECT_THROW(scene.addChildAt(&a, 1), Error);
    EXPECT_THROW(scene.addChildAt(&a, -1), Error);
    EXPECT_THROW(scene.removeChild(&a), Error);
    EXPECT_THROW(scene.getChildIndex(&a), Error);
    EXPECT_THROW(a.addChild(&a), Error);
}

TEST(DisplayList, AddingToAnotherContainerTakesTheChildOutOfTheFirst) {
    Sprite one, two, child;
    one.addChild(&child);
    two.addChild(&child);
    EXPECT_EQ(one.numChildren(), 0);
    EXPECT_EQ(child.parent(), &two);
}

TEST(DisplayList, DestroyedObjectsLeaveTheList) {
    Sprite scene;
    auto child = std::make_unique<Shape>();
    scene.addChild(child.get());
    child.reset();
    EXPECT_EQ(scene.numChildren(), 0);

    Shape survivor;
    {
        Sprite parent;
        parent.addChild(&survivor);
    }
    EXPECT_EQ(survivor.parent(), nullptr);
}

TEST(DisplayList, OwnedChildrenDieWithTheirContainer) {
    Sprite scene;
    std::weak_ptr<void> life;
    {
        Sprite symbol;
        Shape* part = symbol.addOwnedChild(std::make_unique<Shape>(), "part");
        life = part->lifeToken();
        EXPECT_EQ(symbol.getChildByName("part"), part);
        scene.addChild(part);  // moved elsewhere, still owned by the symbol
    }
    EXPECT_TRUE(life.expired());
    EXPECT_EQ(scene.numChildren(), 0);
}

TEST(DisplayList, LookUpByNameIndexAndContainment) {
    Sprite root, mid, leaf, other;
    mid.setName("mid");
    leaf.setName("leaf");
    root.addChild(&mid);
    mid.addChild(&leaf);
    root.addChild(&other);
    EXPECT_EQ(root.getChildByName("mid"), &mid);
    EXPECT_EQ(root.getChildByName("leaf"), nullptr);  // children only, not grandchildren
    EXPECT_TRUE(root.contains(&leaf));
    EXPECT_TRUE(root.contains(&root));
    EXPECT_FALSE(mid.contains(&other));
    root.setChildIndex(&other, 0);
    EXPECT_EQ(root.getChildIndex(&mid), 1);
}

TEST(DisplayList, BoundsInAnyObjectsCoordinates) {
    Sprite root, holder;
    Shape box, hidden;
    box.graphics().beginFill(0xFF0000);
    box.graphics().drawRect(-10, -5, 20, 10);
    hidden.graphics().beginFill(0);
    hidden.graphics().drawRect(100, 100, 10, 10);
    hidden.setVisible(false);
    holder.addChild(&box);
    holder.addChild(&hidden);
    box.setX(30);
    holder.setScaleX(2);
    holder.setY(7);
    root.addChild(&holder);

    EXPECT_EQ(box.getBounds(&box), (Rectangle{-10, -5, 20, 10}));
    EXPECT_EQ(holder.getBounds(&holder), (Rectangle{20, -5, 20, 10}));  // the hidden child adds nothing
    EXPECT_EQ(box.getBounds(&root), (Rectangle{40, 2, 40, 10}));
    // From the root's coordinates into the box's.
    EXPECT_EQ(root.getBounds(&box), (Rectangle{-10, -5, 20, 10}));

    Point g = box.localToGlobal({1, 1});
    EXPECT_DOUBLE_EQ(g.x, 62);
    EXPECT_DOUBLE_EQ(g.y, 8);
    Point l = box.globalToLocal(g);
    EXPECT_NEAR(l.x, 1, 1e-12);
    EXPECT_NEAR(l.y, 1, 1e-12);
}

TEST(DisplayList, StrokesAndCurvesCountTowardsBounds) {
    Shape s;
    s.graphics().lineStyle(2, 0);
    s.graphics().moveTo(0, 0);
    s.graphics().curveTo(10, 20, 20, 0);  // peaks at y = 10
    EXPECT_EQ(s.getBounds(&s), (Rectangle{-1, -1, 22, 12}));
    Shape empty;
    EXPECT_EQ(empty.getBounds(&empty), (Rectangle{}));
}

TEST(DisplayList, ScrollWindowClipsBoundsAndShiftsContent) {
    Sprite root, panel;
    Shape page;
    page.graphics().beginFill(0);
    page.graphics().drawRect(0, 0, 100, 400);
    panel.addChild(&page);
    panel.setScrollRect(Rectangle{0, 150, 100, 50});
    root.addChild(&panel);
    EXPECT_EQ(panel.getBounds(&root), (Rectangle{0, 0, 100, 50}));
    EXPECT_DOUBLE_EQ(page.localToGlobal({0, 160}).y, 10);
}
}  // namespace
