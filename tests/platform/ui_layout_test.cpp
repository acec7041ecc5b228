/*
 * Checks the rectangles that a UI layout pass gives to the children of row and column groups, to a
 * group that fits its content and to elements held to an aspect ratio. Each test builds its own
 * headless world with one group of fixed size, adds children and layout components, runs the pass
 * and compares rectangles measured from the group's bottom left corner. Since y grows upwards, the
 * first child of a column has the largest y. Most tables and fixed-ratio cases are laid out twice,
 * so that a result which feeds back into its own input would show up.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/headless/headless_app.h"
#include "platform/log.h"
#include "platform/ui/aspect_ratio_fitter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

using namespace engine;

namespace {

// A 400 x 200 group at (100, 100) of the canvas.
struct LayoutFixture {
    // Declared before the world reference, which is bound to it: members are initialised in
    // declaration order.
    HeadlessApp app;
    World& world = app.world();
    Canvas* canvas = nullptr;
    SceneObject* group = nullptr;

    LayoutFixture() {
        world.registerScene("Main", [](World&) {});
        app.start();
        SceneObject& c = world.createObject("Canvas");
        canvas = &c.addComponent<Canvas>();
        c.addComponent<RectTransform>();
        group = &world.createObject("Group", &c);
        auto& rt = group->addComponent<RectTransform>();
        // With pivot and anchors both at zero, the offset given to place is the group's bottom
        // left corner, which the expected values are measured from.
        rt.pivot = {0, 0};
        rt.place({0, 0}, {100, 100}, {400, 200});
    }

    // Adds a child at the end of the group, so the order of calls is the layout order. Only the
    // size is set; a test that needs another pivot or position changes it on the returned
    // transform.
    RectTransform& child(Vec2 size) {
        SceneObject& o = world.createObject("child", group);
        auto& rt = o.addComponent<RectTransform>();
        rt.sizeDelta = size;
        return rt;
    }
    // The child's rectangle relative to the group's bottom left corner.
    static Rect local(const RectTransform& rt) {
        // The 100s repeat the group's position from the constructor and must change with it. A
        // child at (110, 245) on the canvas is reported as (10, 145).
        Rect r = rt.rect();
        return {r.x - 100, r.y - 100, r.width, r.height};
    }
};

struct ChildSpec {
    // A negative value means not set, while 0 is a real setting. Room left after the preferred
    // sizes is split by flexible weight: preferred 50, 100, 50 in 400 leaves 200, and weights of
    // none, 1 and 3 give widths of 50, 150 and 200.
    float preferred = -1, flexible = -1, min = -1;  // along the group's axis
};

struct LayoutCase {
    const char* name;
    bool vertical;
    // In the order left, right, top, bottom. For example {0, 20, 0, 10} with lower right alignment
    // ends the row 20 short of the right edge and 10 above the bottom.
    Padding padding;
    float spacing;
    ChildAlignment alignment;
    bool controlWidth, controlHeight, expandWidth, expandHeight;
    std::vector<ChildSpec> children;  // each 100 x 50 before layout
    // One rectangle for each child in the same order, in the group's own coordinates. The test
    // indexes this list by child, so it must not be shorter than the list of children.
    std::vector<Rect> expected;
};
// Names the case in test listings.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutGroupTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutGroupTest, PlacesChildren) {
    const LayoutCase& c = GetParam();
    LayoutFixture f;
    // The two group types are unrelated pointers to the conditional operator, so one branch is
    // cast to their common base and the other converts to it.
    LayoutGroup* g = c.vertical
                         ? static_cast<LayoutGroup*>(&f.group->addComponent<VerticalLayoutGroup>())
                         : &f.group->addComponent<HorizontalLayoutGroup>();
    g->padding = c.padding;
    g->spacing = c.spacing;
    g->childAlignment = c.alignment;
    // All four switches are set in every case, so the expected values do not depend on the
    // component's defaults.
    g->childControlWidth = c.controlWidth;
    g->childControlHeight = c.controlHeight;
    // Expanding without control enlarges the cell but not the child. Three children in 400 get
    // cells of 400 / 3, and the first one, 100 wide and centred in its cell, starts at 66.67 - 50
    // = 16.67.
    g->childForceExpandWidth = c.expandWidth;
    g->childForceExpandHeight = c.expandHeight;
    std::vector<RectTransform*> children;
    for (const ChildSpec& s : c.children) {
        RectTransform& rt = f.child({100, 50});
        rt.pivot = {0.3f, 0.8f};  // layout does not depend on the pivot
        // A child with nothing set gets no LayoutElement at all, so those cases also cover
        // children that offer the group no sizes of their own.
        if (s.preferred >= 0 || s.flexible >= 0 || s.min >= 0) {
            auto& e = rt.object().addComponent<LayoutElement>();
            (c.vertical ? e.preferredHeight : e.preferredWidth) = s.preferred;
            (c.vertical ? e.flexibleHeight : e.flexibleWidth) = s.flexible;
            (c.vertical ? e.minHeight : e.minWidth) = s.min;
        }
        children.push_back(&rt);
    }
    // The pass writes the same transforms that it reads sizes from when it does not control them,
    // so a second run would reveal drift.
    for (int pass = 0; pass < 2; ++pass) {  // a second layout changes nothing
        layoutUI(f.world);
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Rect got = LayoutFixture::local(*children[i]), want = c.expected[i];
            EXPECT_NEAR(got.x, want.x, 1e-3f) << "child " << i << " pass " << pass;
            EXPECT_NEAR(got.y, want.y, 1e-3f) << "child " << i << " pass " << pass;
            EXPECT_NEAR(got.width, want.width, 1e-3f) << "child " << i << " pass " << pass;
            EXPECT_NEAR(got.height, want.height, 1e-3f) << "child " << i << " pass " << pass;
        }
    }
}

using A = ChildAlignment;
// Three children with nothing set, so their size is the 100 x 50 they are created with unless the
// group controls or expands them.
const std::vector<ChildSpec> kThree(3);

// Expected values follow from the 400 x 200 group. Centred row: 3 * 100 + 2 * 10 = 320, so it
// starts at (400 - 320) / 2 = 40. Controlled and expanded row: (400 - 20) / 3 for each child.
// Short row: the preferred total of 600 does not fit, so the 250 left above the minimum total of
// 150 is spread over the 450 between minimum and preferred, giving 50 + 150 * 250 / 450 = 133.33.
// Height fill: 200 - 10 - 30 = 160, starting at the bottom padding of 30.
INSTANTIATE_TEST_SUITE_P(
    Ui, LayoutGroupTest,
    ::testing::Values(LayoutCase{"RowFromTopLeftWithPadding",
                                 false,
                                 {10, 0, 5, 0},
                                 10,
                                 A::UpperLeft,
                                 false,
                                 false,
                                 false,
                                 false,
                                 kThree,
                                 {{10, 145, 100, 50}, {120, 145, 100, 50}, {230, 145, 100, 50}}},
                      LayoutCase{"RowCentred",
                                 false,
                                 {},
                                 10,
                                 A::MiddleCenter,
                                 false,
                                 false,
                                 false,
                                 false,
                                 kThree,
                                 {{40, 75, 100, 50}, {150, 75, 100, 50}, {260, 75, 100, 50}}},
                      LayoutCase{"RowLowerRightRespectsPadding",
                                 false,
                                 {0, 20, 0, 10},
                                 0,
                                 A::LowerRight,
                                 false,
                                 false,
                                 false,
                                 false,
                                 kThree,
                                 {{80, 10, 100, 50}, {180, 10, 100, 50}, {280, 10, 100, 50}}},
                      LayoutCase{"RowControlledAndExpandedSharesTheWidth",
                                 false,
                                 {},
                                 10,
                                 A::UpperLeft,
                                 true,
                                 false,
                                 true,
                                 false,
                                 kThree,
                                 {{0, 150, 380.0f / 3, 50},
                                  {380.0f / 3 + 10, 150, 380.0f / 3, 50},
                                  {760.0f / 3 + 20, 150, 380.0f / 3, 50}}},
                      LayoutCase{"RowExpandedCellsKeepChildSizes",
                                 false,
                                 {},
                                 0,
                                 A::UpperCenter,
                                 false,
                                 false,
                                 true,
                                 false,
                                 kThree,
                                 {{400.0f / 6 - 50, 150, 100, 50},
                                  {400.0f / 2 - 50, 150, 100, 50},
                                  {400.0f * 5 / 6 - 50, 150, 100, 50}}},
                      LayoutCase{"RowPreferredThenFlexible",
                                 false,
                                 {},
                                 0,
                                 A::UpperLeft,
                                 true,
                                 false,
                                 false,
                                 false,
                                 {{50, -1}, {100, 1}, {50, 3}},
                                 {{0, 150, 50, 50}, {50, 150, 150, 50}, {200, 150, 200, 50}}},
                      LayoutCase{"RowShortOfRoomShrinksTowardsMinimum",
                                 false,
                                 {},
                                 0,
                                 A::UpperLeft,
                                 true,
                                 false,
                                 false,
                                 false,
                                 {{200, -1, 50}, {200, -1, 50}, {200, -1, 50}},
                                 {{0, 150, 400.0f / 3, 50},
                                  {400.0f / 3, 150, 400.0f / 3, 50},
                                  {800.0f / 3, 150, 400.0f / 3, 50}}},
                      LayoutCase{"RowHeightFillsInnerSpace",
                                 false,
                                 {0, 0, 10, 30},
                                 0,
                                 A::UpperLeft,
                                 false,
                                 true,
                                 false,
                                 true,
                                 kThree,
                                 {{0, 30, 100, 160}, {100, 30, 100, 160}, {200, 30, 100, 160}}},
                      LayoutCase{"ColumnFromTop",
                                 true,
                                 {0, 0, 10, 0},
                                 5,
                                 A::UpperLeft,
                                 false,
                                 false,
                                 false,
                                 false,
                                 kThree,
                                 {{0, 140, 100, 50}, {0, 85, 100, 50}, {0, 30, 100, 50}}},
                      LayoutCase{"ColumnLowerRight",
                                 true,
                                 {},
                                 5,
                                 A::LowerRight,
                                 false,
                                 false,
                                 false,
                                 false,
                                 kThree,
                                 {{300, 110, 100, 50}, {300, 55, 100, 50}, {300, 0, 100, 50}}},
                      LayoutCase{"ColumnControlledFillsWidthAndHeight",
                                 true,
                                 {10, 10, 0, 0},
                                 0,
                                 A::UpperLeft,
                                 true,
                                 true,
                                 true,
                                 true,
                                 std::vector<ChildSpec>(2),
                                 {{10, 100, 380, 100}, {10, 0, 380, 100}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LayoutGroup, SkipsInactiveAndIgnoredChildren) {
    LayoutFixture f;
    auto& g = f.group->addComponent<HorizontalLayoutGroup>();
    g.childControlWidth = g.childControlHeight = false;
    g.childForceExpandWidth = g.childForceExpandHeight = false;
    RectTransform& a = f.child({100, 50});
    RectTransform& hidden = f.child({100, 50});
    hidden.object().setActive(false);
    RectTransform& ignored = f.child({100, 50});
    // The element stays active and visible to the group, but takes no slot and keeps the position
    // set below.
    ignored.object().addComponent<LayoutElement>().ignoreLayout = true;
    ignored.anchoredPosition = {7, 7};
    RectTransform& b = f.child({100, 50});
    layoutUI(f.world);
    EXPECT_FLOAT_EQ(LayoutFixture::local(a).x, 0);
    // The second counted child follows the first directly. If the hidden or the ignored child took
    // a slot, it would start at 200 or 300 instead.
    EXPECT_FLOAT_EQ(LayoutFixture::local(b).x, 100);
    EXPECT_EQ(ignored.anchoredPosition, Vec2(7, 7));
}

TEST(ContentSizeFitter, GrowsWithTheGroupsChildren) {
    LayoutFixture f;
    auto& g = f.group->addComponent<VerticalLayoutGroup>();
    g.padding = {0, 0, 20, 30};
    g.spacing = 10;
    // Without height control the children keep their own 100, and these heights make up the
    // preferred height that the fitter reads from the group.
    g.childControlHeight = false;
    // Only the vertical axis is fitted, so the width must remain the 400 given by the fixture.
    f.group->addComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) f.child({100, 100});
    layoutUI(f.world);
    // This comes to 480, well above the starting height of 200: top padding, four children, three
    // gaps between them and bottom padding.
    EXPECT_FLOAT_EQ(f.group->getComponent<RectTransform>()->size().y, 20 + 4 * 100 + 3 * 10 + 30);
    EXPECT_FLOAT_EQ(f.group->getComponent<RectTransform>()->size().x, 400);
}

struct AspectCase {
    const char* name;
    AspectRatioFitter::AspectMode mode;
    float ratio;
    // Values below zero or beyond the parent's size are valid here, since an enveloping element
    // overflows its parent.
    Rect expected;  // relative to the 400 x 200 parent
};
// Names the case in test listings.
void PrintTo(const AspectCase& c, std::ostream* os) {
    *os << c.name;
}

class AspectFitterTest : public ::testing::TestWithParam<AspectCase> {};

TEST_P(AspectFitterTest, SizesTheRectangle) {
    const AspectCase& c = GetParam();
    LayoutFixture f;
    RectTransform& rt = f.child({100, 100});
    // The child's centre is then at (100, 100) in the group. Modes driven by width or height must
    // keep that centre, while the two parent modes discard the offset and centre the element in
    // the parent.
    rt.anchoredPosition = {-100, 0};  // left of the centre
    auto& fitter = rt.object().addComponent<AspectRatioFitter>();
    fitter.aspectMode = c.mode;
    fitter.aspectRatio = c.ratio;
    layoutUI(f.world);
    // The second pass works on a size that the fitter has already changed and has to arrive at the
    // same rectangle.
    layoutUI(f.world);
    EXPECT_EQ(LayoutFixture::local(rt), c.expected);
}

using Mode = AspectRatioFitter::AspectMode;
// The ratio is width over height. At ratio 2, a width of 100 gives a height of 50, and a height of
// 100 gives a width of 200. In the 400 x 200 parent, ratio 4 fits as 400 x 100 but envelops as 800
// x 200, which starts at x = (400 - 800) / 2 = -200. With mode None the ratio of 3 has no effect.
INSTANTIATE_TEST_SUITE_P(
    Ui, AspectFitterTest,
    ::testing::Values(
        AspectCase{"WidthControlsHeight", Mode::WidthControlsHeight, 2, {50, 75, 100, 50}},
        AspectCase{"HeightControlsWidth", Mode::HeightControlsWidth, 2, {0, 50, 200, 100}},
        AspectCase{"FitInParentTall", Mode::FitInParent, 1, {100, 0, 200, 200}},
        AspectCase{"FitInParentWide", Mode::FitInParent, 4, {0, 50, 400, 100}},
        AspectCase{"EnvelopeParentTall", Mode::EnvelopeParent, 1, {0, -100, 400, 400}},
        AspectCase{"EnvelopeParentWide", Mode::EnvelopeParent, 4, {-200, 0, 800, 200}},
        AspectCase{"None", Mode::None, 3, {50, 50, 100, 100}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(AspectFitter, BadRatioIsLoggedOnceAndReadAsOne) {
    LayoutFixture f;
    RectTransform& rt = f.child({100, 40});
    auto& fitter = rt.object().addComponent<AspectRatioFitter>();
    fitter.aspectMode = Mode::WidthControlsHeight;
    fitter.aspectRatio = 0;
    // Capture starts after the bad ratio is assigned, so the one line counted below must come from
    // the layout passes.
    LogCapture log;
    layoutUI(f.world);
    layoutUI(f.world);
    // A ratio of 0 would mean dividing the width by zero. Read as 1, it turns the 100 x 40 child
    // into 100 x 100.
    EXPECT_EQ(rt.size(), Vec2(100, 100));
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const LogLine& l) {
                                return l.text.find("aspect ratio") != std::string::npos;
                            }),
              1);
}

}  // namespace
