#pragma once
// Keeps at most one presented frame in flight on the GL driver. A software rasterizer queues
// the frames it has been handed without bound when presenting does not wait (a headless run
// swaps nothing), holding every queued frame's binned drawing in memory; after each swap the
// game waits until the frame before the one just presented is drawn, so the next frame is still
// built while the last one is being rasterized. Every fence is also kept until freeing it is safe
// on llvmpipe (frame_fence.cpp).
#include <cstddef>

namespace platform {

// After a swap: waits for the previous frame's fence and puts one behind the frame just ended.
// Does nothing on a context without fences (before OpenGL 3.2 or ARB_sync).
void fenceFrame();
// After driver work finished in the middle of a frame (a picture written over one in use):
// keeps that work's fence alive until it is safe to free.
void holdDriverWork();
// Counts vertices drawn in the frame being built; once a heavy frame has drawn `limit` of them
// since the last pace, hands the driver what has been drawn so far and waits until it is drawn.
// A software rasterizer holds every triangle it has binned until its scene is drawn, so a frame
// of a hundred thousand triangles would otherwise hold them all (and two such scenes when the
// first outgrows the driver's limit); a light frame never waits here, nor does a frame drawn by
// a graphics processor, whose driver keeps no such scene.
void paceDriverWork(std::size_t vertices, std::size_t limit);
// Deletes the fences still kept; called while the context is still current, before it goes.
void releaseFrameFence();

}  // namespace platform
