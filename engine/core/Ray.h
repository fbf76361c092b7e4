#pragma once
// A ray (origin and unit direction) and an infinite plane, the shapes that cameras hand to ray casts.

#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    constexpr Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}
    constexpr Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal{0, 0, 1};
    float distance = 0;
    constexpr Plane() = default;
    Plane(Vector3 normal_, float distance_) : normal(normal_.normalized()), distance(distance_) {}
    Plane(Vector3 normal_, Vector3 point) : normal(normal_.normalized()), distance(-Vector3::dot(normal, point)) {}

    float getDistanceToPoint(Vector3 p) const { return Vector3::dot(normal, p) + distance; }
    // Where the ray meets the plane: the distance along the ray, false when it runs parallel or
    // meets the plane behind its origin (the distance is then still written, or 0 when parallel).
    bool raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::dot(ray.direction, normal);
        const float height = -Vector3::dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-7f) {
            enter = 0;
            return false;
        }
        enter = height / along;
        return enter > 0;
    }
};

}  // namespace engine
