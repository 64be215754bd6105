#pragma once

// The frame's multiple-document area and the holders of its windows, as a screen reader
// finds them: plain containers without a name, which it passes over in silence. By
// themselves Qt shows the area as a "layered pane" and each holder as a frame of its own,
// which a screen reader names whenever the focus moves into it, in place of the control
// that took the focus.
namespace WorkspaceAccessible {
// Safe to call again.
void install();
} // namespace WorkspaceAccessible
