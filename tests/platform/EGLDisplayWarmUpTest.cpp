#include "EGLDisplayWarmUp.h"

#include "EAGLContext.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>
#include <string>

namespace {

// The context is current here and answers as an ES 1 context does.
void expectUsableHere(EAGLContext* context) {
    ASSERT_TRUE(EAGLContext::setCurrentContext(context));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    ASSERT_NE(version, nullptr);
    EXPECT_NE(std::string(version).find("OpenGL ES-CM 1."), std::string::npos) << version;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EAGLContext::setCurrentContext(nullptr);
}

} // namespace

// The warm-up's worker makes the board's context ahead; the first context asked for on the main
// thread is that one, usable here, and later ones are made afresh.
TEST(EGLDisplayWarmUp, MakesTheFirstContextAheadOnItsWorker) {
    {
        const EGLDisplayWarmUp warmUp;
        ASSERT_TRUE(warmUp.wait());
    }
    EXPECT_TRUE(EAGLContext::hasPreparedContext());

    auto first = EAGLContext::createWithAPI(EAGLContext::kOpenGLES1);
    ASSERT_TRUE(first);
    EXPECT_FALSE(EAGLContext::hasPreparedContext());
    expectUsableHere(first.get());

    auto second = EAGLContext::createWithAPI(EAGLContext::kOpenGLES1);
    ASSERT_TRUE(second);
    EXPECT_FALSE(EAGLContext::hasPreparedContext());
    expectUsableHere(second.get());
    expectUsableHere(first.get());
}

// A second warm-up while one context waits keeps that one and makes no other.
TEST(EGLDisplayWarmUp, KeepsOneContextAheadAtMost) {
    ASSERT_TRUE(EAGLContext::prepareDisplay());
    ASSERT_TRUE(EAGLContext::prepareDisplay());
    EXPECT_TRUE(EAGLContext::hasPreparedContext());
    auto taken = EAGLContext::createWithAPI(EAGLContext::kOpenGLES1);
    ASSERT_TRUE(taken);
    EXPECT_FALSE(EAGLContext::hasPreparedContext());
}
