#pragma once
// Messages to the player. With a real display they appear in a blocking message box over the
// game window; headless, or without a display, they go to stderr.

namespace platform {

enum class MessageIcon { Error, Warning, Information };

void showMessage(const char* caption, const char* text, MessageIcon icon = MessageIcon::Error);

// Shows the message and ends the program with exit status 1.
[[noreturn]] void fatalError(const char* caption, const char* text);

// Whether message boxes may be shown (a real display is open); set by the display layer.
void setMessageBoxesEnabled(bool enabled);

}  // namespace platform
