#pragma once
// Draws a liquid: the body below the waterline as a filled polygon with a surface line along its
// top, optionally with rising bubbles and a band of foam under the surface. Everything is in world
// coordinates, so the drink fills it each frame from its vessel and level and any camera (turned
// or not) draws it; the surface stays level in the world however the view turns.
//
// The drink typically calls fillBelowLevel(vesselCorners, level) every frame. An empty polygon
// draws nothing.

#include <vector>

#include "platform/math.h"
#include "platform/render/renderer.h"
#include "platform/scene_object.h"

namespace engine {

class LiquidRenderer : public Renderer {
  public:
    // The liquid body: a convex polygon in world coordinates, either winding.
    std::vector<Vec2> polygon;
    // The waterline: the segment of the polygon's top edge that is the free surface.
    Vec2 surfaceStart, surfaceEnd;
    bool hasSurface = false;

    // Colours: the body shades from bodyColor at the surface to deepColor at the lowest point.
    Color bodyColor{0.98f, 0.78f, 0.25f, 0.92f};
    Color deepColor{0.92f, 0.55f, 0.12f, 0.96f};
    Color surfaceColor{1.0f, 0.95f, 0.75f, 1.0f};
    // Thickness of the surface line in world units.
    float surfaceWidth = 0.07f;

    // Bubbles rising through the body (fizzy drinks): count per world unit squared of liquid.
    bool bubbles = false;
    float bubbleDensity = 2.2f;
    Color bubbleColor{1, 1, 1, 0.55f};
    // A band of foam under the surface (beer, milkshakes): thickness in world units.
    bool foam = false;
    float foamHeight = 0.35f;
    Color foamColor{1.0f, 0.98f, 0.92f, 0.95f};

    // Motion drawn over the level, which itself stays where it is set: the surface leans by
    // `surfaceSlope` (rise per world unit to the right) about the middle of its level line while
    // it sloshes; the pour stream is a ribbon along `stream` (world points from the rim on),
    // `streamWidth` wide where it starts and narrowing; `drops` are the drops in flight.
    struct Drop {
        Vec2 center;
        float radius = 0;
    };
    float surfaceSlope = 0;
    // Ripples on the surface: heights (world units, up) above the leaning line at world x =
    // rippleStartX + i * rippleSpacing, linear between them and flat past the ends. Empty when the
    // surface is still; a rippling surface is drawn curved (see liquid_columns.h).
    std::vector<float> ripple;
    float rippleStartX = 0, rippleSpacing = 0;
    std::vector<Vec2> stream;
    float streamWidth = 0.3f;
    std::vector<Drop> drops;

    // Sets polygon and surface to the part of the convex vessel below the world height `level`
    // (leaning by `surfaceSlope`). A level below the vessel empties it; above it fills the whole
    // vessel with no free surface.
    void fillBelowLevel(const std::vector<Vec2>& vesselCorners, float level);
    // Nothing to draw.
    void clear();
    // The ripple's height at a world x (0 without ripples).
    float rippleAt(float x) const;
    // The drawn surface's height at a world x: the leaning line through the surface plus the
    // ripple there. Only meaningful while hasSurface.
    float surfaceAt(float x) const;
    // The vessel the body was last cut from (world coordinates, convex).
    const std::vector<Vec2>& vessel() const { return vessel_; }
    bool hasDrawing() const override { return polygon.size() >= 3; }
    // The liquid as drawing commands (liquid_drawing.h) through the camera.
    void draw(DrawData& data, const Camera& camera, double time) const override;
    // Area of the body in world units squared.
    float area() const;
    // Lowest and highest y of the body (0, 0 when empty).
    float bottomY() const;
    float topY() const;

  private:
    std::vector<Vec2> vessel_;
};

// The part of a convex polygon with y <= level, in the same winding (empty when none is below).
std::vector<Vec2> clipBelow(const std::vector<Vec2>& convex, float level);
// The part of a convex polygon below the line through `through` rising `slope` per unit of x.
std::vector<Vec2> clipBelowLine(const std::vector<Vec2>& convex, Vec2 through, float slope);
// Area of a simple polygon, always positive.
float polygonArea(const std::vector<Vec2>& polygon);

}  // namespace engine
