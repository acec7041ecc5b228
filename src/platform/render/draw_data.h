#pragma once
// One frame as drawing commands: what the core decides to draw and where, as plain geometry that
// any backend draws in order (later commands on top, blended "over"). A backend knows textures,
// fonts and its own pixels, but no sprite, liquid or widget.
//
// Points are screen pixels, origin at the bottom left, y up (the backend maps them to its own
// output). Texture coordinates run 0..1, u across and v down the picture. The commands:
//   - DrawClear: an opaque colour over the whole screen, replacing what was there;
//   - DrawFill: a convex polygon (either winding), one colour or a linear gradient;
//   - DrawDisc: a round disc of one colour;
//   - DrawImage: a textured quad, four corners of a parallelogram, tinted;
//   - DrawMesh: triangles with a colour at each vertex and no texture;
//   - DrawTextRun: a text the backend renders with its fonts into its rectangle.
// Each command is drawn inside its clip rectangle (the whole screen unless a clip is set).
//
// An effect adds itself with the builders, for example a splash drop and a stream:
//     data.disc(centre, radius, colour);
//     data.fill({a, b, c, d}, colour);

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "platform/math.h"

namespace engine {

enum class TextAlign;

struct DrawClear {
    Color color;
};

// A colour varying linearly: `fromColor` at or before `from`, `toColor` at or past `to`, constant
// across the line between them. A flat colour has both points equal.
struct DrawGradient {
    Vec2 from, to;
    Color fromColor, toColor;
    static DrawGradient flat(Color c) { return {{}, {}, c, c}; }
    bool isFlat() const { return fromColor == toColor || (from.x == to.x && from.y == to.y); }
    // The colour at a point.
    Color at(Vec2 p) const;
};

struct DrawFill {
    std::vector<Vec2> polygon;
    DrawGradient paint;
};

struct DrawDisc {
    Vec2 center;
    float radius = 0;
    Color color;
};

// The corners of a quad from the bottom left, counter-clockwise on screen, and the texture
// coordinates shown at each: the whole picture, upright.
inline constexpr std::array<Vec2, 4> kWholePicture{Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}};

struct DrawImage {
    // A sprite's name (assets/sprites/<name>.svg) or a live texture ("camera:<name>").
    std::string texture;
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> uvs = kWholePicture;
    Color tint = Color::white();
    // What shows when the backend has no such texture (yet).
    enum class Missing {
        Placeholder,  // a soft magenta quad with a dark cross, seen and not ugly
        Nothing,      // a camera picture that has not come
        TintedQuad,   // the quad in the tint
        TintedDisc,   // the disc inside the quad in the tint
    } missing = Missing::Placeholder;
};

struct DrawVertex {
    Vec2 position;
    Color color;
};

struct DrawMesh {
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // three a triangle
};

// A text in UTF-8 on its lines (broken at '\n'), lined up and the block placed in the rectangle by
// `align`; `fontSize` in screen pixels. DrawData::text lays a text out (ui/text_layout.h) so
// that its lines and size fit the rectangle; a backend draws the lines as they are.
struct DrawTextRun {
    std::string text;
    Rect rect;
    float fontSize = 48;
    bool bold = false;
    TextAlign align;
    Color color = Color::white();
};

struct DrawCommand {
    std::variant<DrawClear, DrawFill, DrawDisc, DrawImage, DrawMesh, DrawTextRun> shape;
    Rect clip;
};

class DrawData {
  public:
    // `screen`: the size of the screen in screen pixels, the default clip.
    explicit DrawData(Vec2 screen = {1080, 1920});

    const std::vector<DrawCommand>& commands() const { return commands_; }
    Rect screen() const { return screen_; }

    // Later commands are drawn inside `clip` (cut to the screen), or the whole screen again.
    void setClip(Rect clip);
    void clearClip();

    void clear(Color color);
    void fill(std::vector<Vec2> convexPolygon, Color color);
    void fill(std::vector<Vec2> convexPolygon, const DrawGradient& paint);
    void fillRect(Rect rect, Color color);
    void disc(Vec2 center, float radius, Color color);
    void image(DrawImage image);
    // The whole picture upright on a rectangle.
    void image(std::string texture, Rect rect, Color tint = Color::white());
    void mesh(DrawMesh mesh);
    void text(DrawTextRun run);
    // A text centred in a rectangle (lines centred too).
    void text(std::string utf8, Rect rect, float fontSize, Color color, bool bold = false);

  private:
    void add(decltype(DrawCommand::shape) shape);

    Rect screen_;
    Rect clip_;
    std::vector<DrawCommand> commands_;
};

// The corners of a rectangle from the bottom left, counter-clockwise.
std::array<Vec2, 4> cornersOf(Rect rect);

}  // namespace engine
