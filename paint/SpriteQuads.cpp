#include "SpriteQuads.h"

#include <array>

namespace {

// Two triangles per square: corners as (x sign, y sign), and the texture coordinates a point
// sprite gives those corners (its t runs downwards from the top edge).
constexpr std::array<std::array<float, 2>, SpriteQuads::kVerticesPerSprite> kCorners{
    {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}};
constexpr std::array<std::array<float, 2>, SpriteQuads::kVerticesPerSprite> kCornerTexCoords{
    {{0, 1}, {1, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 0}}};

} // namespace

void SpriteQuads::build(const Point* centres, std::size_t count, float halfWidth,
                        float halfHeight) {
    vertices_.resize(count * kVerticesPerSprite * 2);
    texCoords_.resize(count * kVerticesPerSprite * 2);
    float* vertex = vertices_.data();
    float* texCoord = texCoords_.data();
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t corner = 0; corner < kVerticesPerSprite; ++corner) {
            *vertex++ = centres[i].x + kCorners[corner][0] * halfWidth;
            *vertex++ = centres[i].y + kCorners[corner][1] * halfHeight;
            *texCoord++ = kCornerTexCoords[corner][0];
            *texCoord++ = kCornerTexCoords[corner][1];
        }
    }
}
