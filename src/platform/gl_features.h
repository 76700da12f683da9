#pragma once
// What the current OpenGL context offers beyond the 1.x core the game is written against,
// probed from its version string and extension list. A context must be current.
namespace platform {

// The context's version is major.minor or later.
bool glVersionAtLeast(int major, int minor);
// The context has the extension (by its full name, for example "GL_ARB_sync").
bool glExtension(const char* name);
// Textures whose sides are not powers of two (OpenGL 2.0, ARB_texture_non_power_of_two).
bool npotTextures();
// The context draws on the processor (Mesa's llvmpipe, softpipe or swrast), which keeps every
// triangle of a scene in memory until the scene is drawn.
bool softwareRasterizer();

}  // namespace platform
