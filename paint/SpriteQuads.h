#pragma once

// Point sprites as textured squares of two triangles each, for sprites whose size in pixels the
// GL cannot draw as points: each square covers what the sprite would, and its texture
// coordinates run as a point sprite's do (s from the left, t from the top).

#include "Point.h"

#include <cstddef>
#include <vector>

class SpriteQuads {
public:
    static constexpr std::size_t kVerticesPerSprite = 6;

    // Half the sprite's side in board units along x and along y (they differ where the board's
    // pixels are not square after rounding).
    void build(const Point* centres, std::size_t count, float halfWidth, float halfHeight);

    const float* vertices() const { return vertices_.data(); }
    const float* texCoords() const { return texCoords_.data(); }
    std::size_t vertexCount() const { return vertices_.size() / 2; }

private:
    std::vector<float> vertices_;
    std::vector<float> texCoords_;
};
