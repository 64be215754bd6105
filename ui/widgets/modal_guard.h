#pragma once

class QWidget;

// While a modal box is open, the windows below it take no action: not from the keyboard
// or the mouse, which Qt holds back itself, and not from a screen reader, whose actions
// Qt's accessibility bridge carries out whatever window they reach.
namespace ModalGuard {
// Whether a modal window other than the widget's own, or one above it, is open.
bool blocks(const QWidget *widget);
// Gives the program's buttons and options an accessible face whose actions heed the guard.
void install();
} // namespace ModalGuard
