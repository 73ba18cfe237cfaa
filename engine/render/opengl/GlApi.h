#pragma once

// OpenGL 3.3 core entry points: Mesa's headers declare them and libGL exports them, so no
// loader is needed. Include this instead of <GL/gl.h> so the prototypes are always declared.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
