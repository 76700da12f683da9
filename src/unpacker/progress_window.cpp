/*
 * Shows decoding progress in an SDL window, calling SDL through the function pointers that
 * openProgressWindow loads. After a successful open, repeated refreshWindow calls take notices
 * from the board, handle events and redraw, and closeProgressWindow ends it. A null window pointer
 * means the user has closed it: refreshWindow then still prints notices and shows message boxes
 * but draws nothing.
 */
#include "unpacker/progress_window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "unpacker/console_progress.h"
#include "unpacker/system.h"

namespace unpacker {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;
constexpr int kFontPoints = 12;
constexpr int kRowHeight = 20;
constexpr int kFirstRowTop = 100;
// Also sets the redraw pace: with no news, about 25 times a second.
constexpr auto kRefreshWait = std::chrono::milliseconds(40);
constexpr SDL_Color kBlack{0, 0, 0, 255};

// SDL falls back to drivers that show nothing when it finds no display.
bool isRealVideoDriver(ProgressWindow& progress) {
  const char* driver = progress.sdl.SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

void drawText(ProgressWindow& progress, const char* text, int x, int y) {
  SDL_Surface* surface = progress.sdl.TTF_RenderUTF8_Blended(progress.font, text, kBlack);
  if (surface == nullptr) return;
  // The text is rendered afresh on each call, so both the surface and the texture are released
  // here. A failure merely leaves the text out of this frame.
  SDL_Texture* texture = progress.sdl.SDL_CreateTextureFromSurface(progress.renderer, surface);
  if (texture != nullptr) {
    const SDL_Rect place{x, y, surface->w, surface->h};
    progress.sdl.SDL_RenderCopy(progress.renderer, texture, nullptr, &place);
    progress.sdl.SDL_DestroyTexture(texture);
  }
  progress.sdl.SDL_FreeSurface(surface);
}

void fillRect(ProgressWindow& progress, int x, int y, int w, int h, Uint8 shade) {
  const SDL_Rect rect{x, y, w, h};
  progress.sdl.SDL_SetRenderDrawColor(progress.renderer, shade, shade, shade, 255);
  progress.sdl.SDL_RenderFillRect(progress.renderer, &rect);
}

void drawWindow(ProgressWindow& progress, ProgressBoard& board) {
  int width = 0;
  int height = 0;
  progress.sdl.SDL_GetRendererOutputSize(progress.renderer, &width, &height);
  fillRect(progress, 0, 0, width, height, 255);
  drawText(progress, "Decoding OGG files to WAV format,", 20, 20);
  drawText(progress, "this will take a minute...", 20, 40);
  int row = 0;
  // Stops at the first row that would start below the window: at a height of 200, rows start at
  // 100, 120, 140, 160 and 180, so five fit.
  for (int i = 0; i < board.fileCount && kFirstRowTop + row * kRowHeight < height; ++i) {
    const FileProgress& file = board.files[i];
    // The total stays 0 until the PCM capacity is known. The row number advances only for files
    // that are drawn, so the bars close up when a file ends.
    if (file.state.load() != FileState::Decoding || file.total.load() == 0) continue;
    showProgress(progress, row++, file.done.load(), file.total.load());
  }
  progress.sdl.SDL_RenderPresent(progress.renderer);
}

bool isCloseEvent(const SDL_Event& event) {
  return event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

// The renderer goes before the window it draws to. Clearing the pointers lets closeProgressWindow
// call this again after the user has closed the window, and stops refreshWindow from drawing.
void destroyWindow(ProgressWindow& progress) {
  if (progress.renderer != nullptr) progress.sdl.SDL_DestroyRenderer(progress.renderer);
  if (progress.window != nullptr) progress.sdl.SDL_DestroyWindow(progress.window);
  progress.renderer = nullptr;
  progress.window = nullptr;
}

void showNotices(ProgressWindow& progress, const std::vector<Notice>& notices) {
  for (const Notice& notice : notices) {
    printNotice(notice);
    if (notice.kind == NoticeKind::Finished) continue;
    // The box holds up this thread until it is dismissed. After the window is closed the parent is
    // null, and the box stands alone.
    progress.sdl.SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, notice.caption.c_str(), notice.text.c_str(),
                                          progress.window);
  }
}

}  // namespace

bool openProgressWindow(ProgressWindow& progress) {
  progress = ProgressWindow{};
  // Asked first, so that a run without a display does not load the SDL libraries.
  if (!displayAvailable()) return false;
  if (!loadSdlLibrary(progress.sdl)) {
    std::fputs("No progress window (SDL2 or SDL2_ttf cannot be loaded); progress goes to stderr\n", stderr);
    return false;
  }
  if (progress.sdl.SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  if (!isRealVideoDriver(progress) || progress.sdl.TTF_Init() != 0) {
    // SDL_ttf is not running on this path, so only SDL is shut down.
    progress.sdl.SDL_Quit();
    return false;
  }
  progress.font = progress.sdl.TTF_OpenFont(progressFontPath(), kFontPoints);
  if (progress.font != nullptr) {
    progress.window = progress.sdl.SDL_CreateWindow("Ogg Decoding", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                                    kWidth, kHeight, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  }
  if (progress.window != nullptr) progress.renderer = progress.sdl.SDL_CreateRenderer(progress.window, -1, 0);
  // Each step above is skipped when the one before it failed, so a null renderer covers a missing
  // font, window or renderer. The error text is read before closing, while SDL is still running.
  if (progress.renderer == nullptr) {
    std::fprintf(stderr, "No progress window (%s); progress goes to stderr\n", progress.sdl.SDL_GetError());
    closeProgressWindow(progress);
    return false;
  }
  return true;
}

// The font must be closed before TTF_Quit, and the SDL objects destroyed before SDL_Quit.
void closeProgressWindow(ProgressWindow& progress) {
  destroyWindow(progress);
  if (progress.font != nullptr) progress.sdl.TTF_CloseFont(progress.font);
  progress.font = nullptr;
  progress.sdl.TTF_Quit();
  progress.sdl.SDL_Quit();
}

void showProgress(ProgressWindow& progress, int row, std::uint64_t done, std::uint64_t total) {
  int width = 0;
  int height = 0;
  progress.sdl.SDL_GetRendererOutputSize(progress.renderer, &width, &height);
  const double share = total == 0 ? 0.0 : static_cast<double>(done) / static_cast<double>(total);
  // With a width of 300 and 50 of 200 bytes done, 75 pixels are filled and the other 225 painted
  // white.
  const int filled = static_cast<int>(share * width);
  const int top = row * kRowHeight + kFirstRowTop;
  fillRect(progress, 0, top, filled, kRowHeight, 192);
  fillRect(progress, filled, top, width - filled, kRowHeight, 255);
  char text[80];
  std::snprintf(text, sizeof text, "%s : %lu / %lu", "to wav", static_cast<unsigned long>(done),
                static_cast<unsigned long>(total));
  drawText(progress, text, 20, top + 2);
}

void refreshWindow(ProgressWindow& progress, ProgressBoard& board) {
  showNotices(progress, takeNotices(board, kRefreshWait));
  SDL_Event event;
  // The window is tested again before each poll because a close event destroys it inside the loop.
  while (progress.window != nullptr && progress.sdl.SDL_PollEvent(&event)) {
    if (isCloseEvent(event)) destroyWindow(progress);
  }
  if (progress.window != nullptr) drawWindow(progress, board);
}

}  // namespace unpacker
