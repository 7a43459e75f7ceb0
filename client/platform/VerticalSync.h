#pragma once
// Vertical sync of the window's drawing. On Windows the flag would only choose whether the
// desktop compositor does the syncing, which is left to the system there; elsewhere it
// switches the swap interval of the OpenGL surfaces the client makes from then on.
void setVerticalSync(bool on);
