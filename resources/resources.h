#pragma once
// The program's own images (sort glyphs, ...) in Qt's resource system, under
// ":/" with their resource names (":/SORTUP").

// Registers them. They live in a static library, whose resource table the
// linker would otherwise leave out; every user calls this before loading one.
// Calling it again does nothing.
void initTemidorResources();
