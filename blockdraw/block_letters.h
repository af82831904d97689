// Where the letter of a block stands on a block division drawing: at its label point
// where it collides with nothing there, else at the nearest clear place inside its
// block, else just outside the block on a leader into it.
#pragma once

#include <optional>
#include <vector>

#include "blockdraw/sheet_geometry.h"

namespace blockdraw {

// A letter's leader: solid, in the pen of the level leaders.
inline constexpr int kLeaderLine = 0;
inline constexpr int kLeaderPen = 2;

// A block as its letter sees it: its outline on the sheet, the boxes of its piece
// numbers, and its letter's home, the place at its label point.
struct LetteredBlock {
  std::vector<SheetPoint> outline;
  std::vector<TextBox> numbers;
  SheetPoint home;
};

// What else stands on the sheet: every line of the section (outlines, inner and
// division lines, the R.W.L. line), the level marks and chains, the leaders drawn so
// far; every piece number, the letters placed so far and the texts of the marks and
// chains.
struct SheetContent {
  std::vector<SheetLine> lines;
  std::vector<TextBox> texts;
};

// A letter's place, with the leader that joins it to its block when it stands outside.
struct LetterPlace {
  SheetPoint at;
  std::optional<SheetLine> leader;
};

// Where the block's letter stands. At its label point, unless it collides there: its
// box meets a text or reads as one with it (a letter closer to a number than a fifth
// of a character along the line, "3D"), or a line runs through it. A block labelled at
// the centroid of one of its pieces (a rectangle, a polygon of one piece labelled at
// its centre) has its letter and that number on one spot; R.W.L. may cross the label
// point of any block. Then the letter takes the nearest place, in any direction, where
// it stays inside the block, clear of its lines and a number's character apart from
// its numbers (the numbers keep their centroids, where the weight and buoyancy tables
// put their rows); a little further, where that keeps it off the lines by half their
// stroke and some white rather than flush against them. A block with no such place (many small
// pieces, or drawn smaller than its letter) has its letter set just outside it, clear of the other
// texts and of the lines, with a short leader into the block. Where even that finds no place the
// letter stays at its label point.
LetterPlace letter_place(const LetteredBlock& block, const SheetContent& sheet);

}  // namespace blockdraw
