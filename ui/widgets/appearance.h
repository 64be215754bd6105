#pragma once

// The look every window is laid out for: a fixed style, palette and font, independent of
// the desktop's theme (whose fonts would not fit the layout's boxes), with focus marks
// that wait for the keyboard.
void setUpAppearance();
