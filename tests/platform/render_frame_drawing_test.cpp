// The frame as drawing commands, checked without a backend: what is drawn, in which order and
// inside which clip; and the stand-in host's overlay, whose buttons are hit where they are drawn.
#include <gtest/gtest.h>

#include <variant>

#include "platform/headless/headless_app.h"
#include "platform/host/stand_in_host.h"
#include "platform/host/stand_in_host_overlay.h"
#include "platform/render/camera.h"
#include "platform/render/draw_data.h"
#include "platform/render/frame_drawing.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using namespace engine;

namespace {

// With a zero pivot and a zero first argument to place, r.x and r.y are offsets from the parent's
// corner. Directly under a canvas, r therefore equals the rectangle on the screen: {100, 100, 300,
// 200} comes back unchanged as a clip below.
Image& addUiImage(World& world, SceneObject& parent, Rect r, Color color) {
    SceneObject& o = world.createObject("Image", &parent);
    auto& rt = o.addComponent<RectTransform>();
    rt.pivot = {0, 0};
    rt.place({0, 0}, {r.x, r.y}, {r.width, r.height});
    auto& image = o.addComponent<Image>();
    image.color = color;
    return image;
}

// Returns the object rather than the canvas, because images are added with it as their parent.
SceneObject& addCanvas(World& world, int order, bool behind) {
    SceneObject& o = world.createObject("Canvas");
    auto& canvas = o.addComponent<Canvas>();
    canvas.sortingOrder = order;
    canvas.behindScene = behind;
    o.addComponent<RectTransform>();
    return o;
}

TEST(FrameDrawing, ClearBehindTheSceneSpritesThenTheUiInsideItsMasks) {
    HeadlessApp app;
    World& world = app.world();
    // An empty scene: whatever is drawn comes from the objects this test adds after the start.
    world.registerScene("Main", [](World&) {});
    app.start();
    auto& camera = world.createObject("Camera").addComponent<Camera>();
    camera.backgroundColor = {0.2f, 0.3f, 0.4f, 1};
    auto& ball = world.createObject("Ball").addComponent<SpriteRenderer>();
    ball.sprite = makeSprite("ball", {2, 2});
    // Created after the ball yet expected before it in the commands: behindScene decides, not the
    // order of creation.
    addUiImage(world, addCanvas(world, 0, true), {0, 0, 1080, 1920}, {1, 0, 0, 1});
    SceneObject& front = addCanvas(world, 1, false);
    Image& masked = addUiImage(world, front, {100, 100, 300, 200}, {0, 1, 0, 1});
    // The mask sits on the green image itself. Its blue child is 600 units wide and high and
    // reaches far past it, so clipping matters.
    masked.object().addComponent<RectMask>();
    addUiImage(world, masked.object(), {50, 50, 600, 600}, {0, 0, 1, 1});

    const DrawData frame = drawFrame(world);
    const auto& c = frame.commands();
    // Clear, red fill, sprite, green fill, blue fill. A fatal check, because the lines below index
    // up to c[4].
    ASSERT_EQ(c.size(), 5u);
    ASSERT_TRUE(std::holds_alternative<DrawClear>(c[0].shape));
    EXPECT_EQ(std::get<DrawClear>(c[0].shape).color, camera.backgroundColor);
    ASSERT_TRUE(std::holds_alternative<DrawFill>(c[1].shape)) << "the canvas behind the scene";
    EXPECT_EQ(std::get<DrawFill>(c[1].shape).paint.fromColor, (Color{1, 0, 0, 1}));
    ASSERT_TRUE(std::holds_alternative<DrawImage>(c[2].shape));
    const DrawImage& sprite = std::get<DrawImage>(c[2].shape);
    EXPECT_EQ(sprite.texture, "ball");
    // Ten world units on 1920 pixels: the 2 x 2 sprite is 384 pixels wide about the centre.
    EXPECT_NEAR(sprite.corners[0].x, 540 - 192, 1e-2f);
    // Half the sprite is one world unit, 1920 / 10 = 192 pixels, so it spans 348 to 732 across and
    // 768 to 1152 upwards. Corners 0 and 2 are opposite ones.
    EXPECT_NEAR(sprite.corners[0].y, 960 - 192, 1e-2f);
    EXPECT_NEAR(sprite.corners[2].x, 540 + 192, 1e-2f);
    EXPECT_NEAR(sprite.corners[2].y, 960 + 192, 1e-2f);
    EXPECT_EQ(c[2].clip, (Rect{0, 0, 1080, 1920}));
    // The mask clips what lies under it, not itself.
    EXPECT_EQ(c[3].clip, (Rect{0, 0, 1080, 1920}));
    // The child covers 150 to 750 both ways, but the clip is the mask's full rectangle and not its
    // overlap with the child.
    EXPECT_EQ(c[4].clip, (Rect{100, 100, 300, 200}));
    EXPECT_EQ(std::get<DrawFill>(c[4].shape).paint.fromColor, (Color{0, 0, 1, 1}));
}

// A renderer of a kind the core does not know (a ring of discs) draws among the sprites in
// sorting order, through the same virtual as they do.
class Ring : public Renderer {
  public:
    bool hasDrawing() const override { return true; }
    void draw(DrawData& data, const Camera& camera, double) const override {
        // The position goes through the camera first, since the drawing commands take screen
        // coordinates.
        data.disc(camera.worldToScreen(object().position().xy()), 10, Color::white());
    }
};

TEST(FrameDrawing, RenderersOfAnyKindDrawInSortingOrder) {
    HeadlessApp app;
    World& world = app.world();
    world.registerScene("Main", [](World&) {});
    app.start();
    world.createObject("Camera").addComponent<Camera>();
    auto& back = world.createObject("Back").addComponent<SpriteRenderer>();
    back.sprite = makeSprite("back", {2, 2});
    back.sortingOrder = -1;
    // sortingOrder comes from Renderer, so a ring can be placed between two sprites without a
    // special case.
    world.createObject("Ring").addComponent<Ring>().sortingOrder = 0;
    auto& front = world.createObject("Front").addComponent<SpriteRenderer>();
    front.sprite = makeSprite("front", {2, 2});
    front.sortingOrder = 1;
    auto& hidden = world.createObject("Hidden").addComponent<Ring>();
    // A disabled renderer must add no command, although its hasDrawing still returns true.
    hidden.setEnabled(false);

    const DrawData frame = drawFrame(world);
    const auto& c = frame.commands();
    // The clear plus three renderers; the hidden ring would make it five.
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(std::get<DrawImage>(c[1].shape).texture, "back");
    // The ring stands at the world's origin, which the camera maps to the middle of the 1080 pixel
    // wide screen.
    EXPECT_NEAR(std::get<DrawDisc>(c[2].shape).center.x, 540, 1e-3f);
    EXPECT_EQ(std::get<DrawImage>(c[3].shape).texture, "front");
}

// Every text run of a command list, in order.
std::vector<DrawTextRun> textsOf(const DrawData& data) {
    // The runs are copied, so the result stays valid without the command list.
    std::vector<DrawTextRun> texts;
    for (const DrawCommand& c : data.commands())
        if (const auto* t = std::get_if<DrawTextRun>(&c.shape)) texts.push_back(*t);
    return texts;
}

// Finds the first exact match, or null if there is none. The pointer leads into the given vector,
// which must outlive it and stay unchanged; a temporary must not be passed.
const DrawTextRun* findText(const std::vector<DrawTextRun>& texts, const std::string& text) {
    for (const DrawTextRun& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

TEST(StandInHostOverlay, AVideoCountsDownAndItsDrawnButtonsAnswer) {
    StandInHostSettings settings;
    settings.videoSeconds = 5;
    StandInHost host(settings);
    host.call("ADShowVideo", "");
    // 5 - 1.2 leaves 3.8 seconds, which the overlay shows as "4".
    host.update(1.2f);
    DrawData video;
    drawStandInHost(video, host);
    const auto texts = textsOf(video);
    ASSERT_NE(findText(texts, "4"), nullptr) << "3.8 seconds left, rounded up";
    const DrawTextRun* close = findText(texts, "X");
    ASSERT_NE(close, nullptr);
    // A press elsewhere is taken but does nothing; a release on the drawn X closes the video.
    EXPECT_TRUE(standInHostPointer(host, {540, 960}, false));
    EXPECT_EQ(host.overlay(), StandInHost::Overlay::Video);
    // The point comes from the drawn rectangle, not from fixed numbers, so the test fails if the
    // drawing and the hit areas drift apart.
    EXPECT_TRUE(standInHostPointer(host, close->rect.center(), false));
    EXPECT_EQ(host.overlay(), StandInHost::Overlay::None);
    // With no overlay open the host leaves the pointer alone, even where the button was.
    EXPECT_FALSE(standInHostPointer(host, close->rect.center(), false)) << "nothing to take now";

    host.requestPermission("CAMERA");
    DrawData prompt;
    drawStandInHost(prompt, host);
    // A new list for the prompt; the earlier one still describes the closed video.
    const auto promptTexts = textsOf(prompt);
    const DrawTextRun* allow = findText(promptTexts, "Allow");
    ASSERT_NE(allow, nullptr);
    EXPECT_TRUE(standInHostPointer(host, allow->rect.center(), false));
    EXPECT_EQ(host.overlay(), StandInHost::Overlay::None);
    // The prompt was answered with Allow, so asking again must open nothing.
    host.requestPermission("CAMERA");
    EXPECT_EQ(host.overlay(), StandInHost::Overlay::None) << "the grant is kept";
}

}  // namespace
