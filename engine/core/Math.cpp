/*
 * Converts between quaternions and Euler angles in degrees; eulerAngles() returns each angle from
 * 0 up to 360.
 */
#include "engine/core/Math.h"

namespace engine {

Quaternion Quaternion::angleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.normalized();
    float half = deg * math::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
    return angleAxis(yDeg, {0, 1, 0}) * angleAxis(xDeg, {1, 0, 0}) * angleAxis(zDeg, {0, 0, 1});
}

// Maps -90 to 270, and values a hair below 360 to 0, so rounding noise around zero does not read
// as a full turn.
static float normalizedDegrees(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 359.9999f) d = 0;
    return d;
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of euler(): rotation = Y * X * Z.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the value just past 1, where asin gives NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // Near 90 degrees of x, the y and z turns share an axis, so z is set to 0 and y takes the
    // whole turn.
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * math::Rad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * math::Rad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * math::Rad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * math::Rad2Deg;
    }
    return {normalizedDegrees(ex), normalizedDegrees(ey), normalizedDegrees(ez)};
}

}  // namespace engine
