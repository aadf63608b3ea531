#pragma once
// Horizontal text alignment in the toolkit's vocabulary.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
