#pragma once

// Keeps the fixed-function GL state that a full-surface textured quad changes, and puts it back
// when it goes: the surface draws such a quad into its own renderbuffer without disturbing the
// state its subclass has set up for its own drawing.

#include <GLES/gl.h>
#include <GLES/glext.h>
#include <array>

class GLStateSaver {
public:
    GLStateSaver();
    ~GLStateSaver();
    GLStateSaver(const GLStateSaver&) = delete;
    GLStateSaver& operator=(const GLStateSaver&) = delete;

private:
    // Point sprites among them: while they are on, Mesa replaces every primitive's texture
    // coordinates, so a quad would sample one corner of its texture.
    static constexpr std::array<GLenum, 11> kCapabilities{
        GL_TEXTURE_2D, GL_BLEND,          GL_SCISSOR_TEST,    GL_ALPHA_TEST,
        GL_DEPTH_TEST, GL_STENCIL_TEST,   GL_CULL_FACE,       GL_LIGHTING,
        GL_FOG,        GL_COLOR_LOGIC_OP, GL_POINT_SPRITE_OES};
    static constexpr std::array<GLenum, 4> kClientArrays{GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY,
                                                         GL_COLOR_ARRAY, GL_NORMAL_ARRAY};

    struct ArrayPointer {
        GLint size = 0, type = 0, stride = 0;
        void* pointer = nullptr;
    };

    std::array<GLboolean, kCapabilities.size()> capabilities_{};
    std::array<GLboolean, kClientArrays.size()> clientArrays_{};
    std::array<GLint, 4> viewport_{};
    std::array<GLboolean, 4> colorMask_{};
    GLint matrixMode_ = 0;
    GLint texture_ = 0;
    GLint textureEnvMode_ = 0;
    GLint arrayBuffer_ = 0;
    ArrayPointer vertices_;
    ArrayPointer texCoords_;
};
