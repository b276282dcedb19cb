/*
 * Plain value types for positions, sizes, boxes and colours, and the two fixed boxes that layouts
 * are measured against. Their arithmetic returns new values and leaves the operands as they are.
 */
#pragma once

namespace platform {

// All lengths are in points, x to the right and y down.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr Size operator*(Size size, double factor) { return {size.width * factor, size.height * factor}; }
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Box around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Box movedBy(Point step) const { return {x + step.x, y + step.y, width, height}; }
    // Each margin comes off twice: a box of 100 by 50 with inset(10, 5) becomes 80 by 40. Margins
    // beyond half the size give a negative width or height.
    constexpr Box inset(double sides, double ends) const {
        return {x + sides, y + ends, width - 2 * sides, height - 2 * ends};
    }

    // The left and top edges belong to the box, the right and bottom ones do not, so two adjoining
    // boxes do not both claim a point on their shared edge.
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    // Here all edges count, so a box contains itself.
    constexpr bool contains(const Box& other) const {
        return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
    }
    // Touching is not overlapping: spans from 0 to 10 and from 10 to 20 fail at 10 < 10.
    constexpr bool overlaps(const Box& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    bool operator==(const Box&) const = default;
};

// Each from 0 to 1.
struct Colour {
    double red = 1;
    double green = 1;
    double blue = 1;

    bool operator==(const Colour&) const = default;
};

// The logical screen, and the band of it that every device shows whole.
inline constexpr Box contentArea{0, 0, 1280, 962};
// The centre is (640, 481), so the band runs from y = 121 to 841 and leaves 121 points above and
// below.
inline constexpr Box visibleBand = Box::around(contentArea.centre(), {1280, 720});

} // namespace platform
