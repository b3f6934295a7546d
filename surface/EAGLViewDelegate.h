#pragma once

class EAGLView;

// Told after every successful creation of a view's GL surface.
class EAGLViewDelegate {
public:
    virtual void didResizeEAGLSurfaceForView(EAGLView* view) = 0;

protected:
    ~EAGLViewDelegate() = default;
};
