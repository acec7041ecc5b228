#include "platform/physics/submerged_area.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

double dot(Vec2 a, Vec2 b) {
    return double(a.x) * b.x + double(a.y) * b.y;
}

// Shoelace sums for a polygon streamed one vertex at a time. Coordinates are taken relative
// to the surface point so that far-from-origin scenes keep their precision.
class AreaAccumulator {
  public:
    void add(double x, double y) {
        if (count_ == 0) {
            firstX_ = x;
            firstY_ = y;
        } else {
            addEdge(lastX_, lastY_, x, y);
        }
        lastX_ = x;
        lastY_ = y;
        ++count_;
    }

    // Joins the last vertex back to the first.
    void close() {
        if (count_ >= 3) addEdge(lastX_, lastY_, firstX_, firstY_);
    }

    bool empty() const { return count_ < 3 || twiceArea_ == 0; }
    double area() const { return std::abs(twiceArea_) / 2; }
    // Centroid relative to the origin the vertices were given in; either winding works because
    // the sign of the area cancels.
    double centroidX() const { return cx_ / (3 * twiceArea_); }
    double centroidY() const { return cy_ / (3 * twiceArea_); }

  private:
    void addEdge(double ax, double ay, double bx, double by) {
        double cross = ax * by - bx * ay;
        twiceArea_ += cross;
        cx_ += (ax + bx) * cross;
        cy_ += (ay + by) * cross;
    }

    int count_ = 0;
    double firstX_ = 0, firstY_ = 0, lastX_ = 0, lastY_ = 0;
    double twiceArea_ = 0, cx_ = 0, cy_ = 0;
};

Vec2 toVec2(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

SubmergedArea circleBelowSurface(Vec2 center, float radius, Vec2 surfacePoint, Vec2 surfaceNormal) {
    const double r = radius;
    const double full = std::numbers::pi * r * r;
    SubmergedArea result;
    result.totalArea = static_cast<float>(full);
    if (r <= 0) return result;

    // Height of the centre above the surface; the submerged part is the circular segment
    // beyond a chord at that signed distance on the liquid side.
    const double h = dot(center - surfacePoint, surfaceNormal);
    if (h >= r) return result;
    if (h <= -r) {
        result.area = result.totalArea;
        result.centroid = center;
        return result;
    }
    const double halfChordSq = r * r - h * h;
    const double area = r * r * std::acos(h / r) - h * std::sqrt(halfChordSq);
    if (area <= 0) return result;
    const double offset = 2 * halfChordSq * std::sqrt(halfChordSq) / (3 * area);
    result.area = static_cast<float>(area);
    result.centroid =
        toVec2(center.x - surfaceNormal.x * offset, center.y - surfaceNormal.y * offset);
    return result;
}

SubmergedArea polygonBelowSurface(std::span<const Vec2> points, Vec2 surfacePoint,
                                  Vec2 surfaceNormal) {
    SubmergedArea result;
    if (points.size() < 3) return result;

    AreaAccumulator whole, below;
    const double nx = surfaceNormal.x, ny = surfaceNormal.y;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Sutherland-Hodgman against the single liquid half-plane, streamed into the sums.
        const Vec2 a = points[i] - surfacePoint;
        const Vec2 b = points[(i + 1) % points.size()] - surfacePoint;
        const double ax = a.x, ay = a.y, bx = b.x, by = b.y;
        const double da = ax * nx + ay * ny, db = bx * nx + by * ny;
        whole.add(ax, ay);
        const bool aBelow = da <= 0, bBelow = db <= 0;
        if (aBelow) below.add(ax, ay);
        if (aBelow != bBelow) {
            const double t = da / (da - db);
            below.add(ax + (bx - ax) * t, ay + (by - ay) * t);
        }
    }
    whole.close();
    below.close();

    result.totalArea = static_cast<float>(whole.area());
    if (below.empty()) return result;
    result.area = std::min(static_cast<float>(below.area()), result.totalArea);
    result.centroid =
        toVec2(surfacePoint.x + below.centroidX(), surfacePoint.y + below.centroidY());
    return result;
}

void accumulate(SubmergedArea& total, const SubmergedArea& part) {
    total.totalArea += part.totalArea;
    if (part.area <= 0) return;
    const float sum = total.area + part.area;
    const float wTotal = total.area / sum, wPart = part.area / sum;
    total.centroid = total.centroid * wTotal + part.centroid * wPart;
    total.area = sum;
}

}  // namespace engine
