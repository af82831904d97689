// Block kinds: the kinds of wall block a slot holds, their codes in the blocks file,
// the facts about each kind that the stages and drawings need, and the points of a
// block's outline whatever its kind.
//
// WallBlock::block_type keeps the code as the file gives it; every dispatch reads it
// through block_kind and switches over BlockKind with a case for every kind and no
// default, so that the compiler names every place a new kind has to go.
#pragma once

#include <cstdint>
#include <optional>

#include "datalib/design_data.h"

namespace datalib {

// The kinds, each with its code of the blocks file as its value.
enum class BlockKind : std::int16_t {
  kUnused = -1,  // a slot not in use
  kPolygon = 0,
  kRectangle = 1,
  kCaisson = 2,
  kCellular = 3,     // cellular block
  kGivenWeight = 4,  // given weight, in a box of given size
  kLBlock = 5,       // L-shaped block with counterforts
};

// The code of a kind in the blocks file and in WallBlock::block_type.
constexpr std::int16_t block_code(BlockKind kind) { return static_cast<std::int16_t>(kind); }

// The kind of a code read from the blocks file, or none for a code that names no kind
// (the reader leaves such a slot as it is).
std::optional<BlockKind> block_kind_of_code(std::int16_t code);

// The kind of a slot. The reader stores only the codes of the kinds; any other code,
// negative or not, is taken as a slot not in use.
BlockKind block_kind(const WallBlock& b);

// Whether the stored weight and volume of the kind are those of the whole block length
// L, so that the sums per metre of wall divide them by L.
bool weighs_whole_length(BlockKind kind);

// Whether the buoyancy of the kind is computed over the whole block length L (and
// divided by L per metre of wall), rather than per metre.
bool buoyancy_covers_whole_length(BlockKind kind);

// Whether the kind stores its outline in single precision (read as float, widened).
bool stores_single_precision_outline(BlockKind kind);

// The number of outline points the kind can store: the entries of the arrays its
// outline is read from (0 for a slot not in use).
int outline_capacity(BlockKind kind);

// The stored points of the section lines of one cell column that follow the outline of
// a caisson (a polyline of six) or a cellular block (two lines of two); 0 for the kinds
// without cells.
int points_per_cell(BlockKind kind);

// The stored entries [first, end) that hold the outline of a block; first == end for a
// slot not in use.
struct OutlineRange {
  int first = 0;
  int end = 0;
};
OutlineRange block_outline_range(const WallBlock& b);

// Stored point k of a block in section coordinates (m), as stored: a polygon's vertex
// offset by the origin, the other kinds' points as they are (the single-precision
// outlines widened, not rounded). A slot not in use has no points and leaves x and y
// as they are.
void stored_outline_point(const WallBlock& b, int k, double& x, double& y);

// Sub-types of a caisson or cellular block (WallBlock::sub_type): its footings.
enum class CaissonFooting {
  kNone,                  // any sub-type but 1 to 4
  kFlatBothSides,         // 1 水平形状、両側
  kTrapezoidalBothSides,  // 2 台形形状、両側: the haunch spans the whole footing width
  kFlatOneSide,           // 3 水平形状、片側
  kTrapezoidalOneSide,    // 4 台形形状、片側
};
CaissonFooting caisson_footing(const WallBlock& b);

// The footings of a caisson or cellular block: 2 on both sides, 1 on one side, or 0.
int footing_count(CaissonFooting footing);

// The sub-type of a caisson or cellular block said to have no footing. Only from it on
// do the cell centroids leave out the footing width bf: a block of sub-type 0 has no
// footing either, but its cells still lie bf from the origin.
inline constexpr int kCaissonWithoutFooting = 5;
bool cells_offset_by_footing(const WallBlock& b);

// Sub-types of an L-shaped block (WallBlock::sub_type); any other value: no footing,
// of which 4 is the one the weight tables and the dimension drawing know.
inline constexpr int kLBlockFlatFooting = 1;
inline constexpr int kLBlockTrapezoidalFooting = 2;
inline constexpr int kLBlockInclinedFrontWall = 3;
inline constexpr int kLBlockNoFooting = 4;

// An L-shaped block whose front face leans back (sub-type 3): its dimension groups mean
// other dimensions (InclinedLBlockDimensions) and it has no footing.
bool has_inclined_front_wall(const WallBlock& b);

}  // namespace datalib
