#pragma once

class QWidget;

// Restores a minimised window (keeping it maximised or full-screen when it was),
// shows and raises it; only when `activate` is true is it also activated.
void bringToFront(QWidget *window, bool activate);
