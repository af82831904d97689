// Block kinds: codes, facts and outline points.
#include "datalib/block_kinds.h"

namespace datalib {
namespace {

// A rectangle keeps its width and height in entries 0 of the vertex arrays and its
// four corners, absolute, in entries 10 to 13.
constexpr int kRectangleFirstCorner = 10;
// With the corners in entries 10 to 13, block_outline_range gives a rectangle the range {10, 14},
// and stored_outline_point reads those entries as absolute points.
constexpr int kRectangleCorners = 4;
// A given-weight block is drawn as the four corners of its box.
constexpr int kGivenWeightCorners = 4;
// The cell lines of a caisson are a polyline of six points, those of a cellular block
// two lines of two points.
constexpr int kCaissonCellPoints = 6;
constexpr int kCellularCellPoints = 4;

}  // namespace

// The code is cast to BlockKind first, and only the values listed in the switch return a kind. So
// -1 gives kUnused, not none, and a code such as 7 falls past the switch and gives none.
std::optional<BlockKind> block_kind_of_code(std::int16_t code) {
  const BlockKind kind = static_cast<BlockKind>(code);
  switch (kind) {
    case BlockKind::kUnused:
    case BlockKind::kPolygon:
    case BlockKind::kRectangle:
    case BlockKind::kCaisson:
    case BlockKind::kCellular:
    case BlockKind::kGivenWeight:
    case BlockKind::kLBlock:
      return kind;
  }
  return std::nullopt;
}

// Any code that block_kind_of_code does not accept is taken as kUnused, so a stray code in
// block_type never reaches the switches below as an unknown value.
BlockKind block_kind(const WallBlock& b) {
  return block_kind_of_code(b.block_type).value_or(BlockKind::kUnused);
}

bool weighs_whole_length(BlockKind kind) {
  switch (kind) {
    case BlockKind::kCaisson:
    case BlockKind::kCellular:
    case BlockKind::kLBlock:
      return true;
    case BlockKind::kUnused:
    case BlockKind::kPolygon:
    case BlockKind::kRectangle:
    case BlockKind::kGivenWeight:
      return false;
  }
  // This line is reached only by a BlockKind value that names no enumerator. The same holds for
  // the closing return of each switch below.
  return false;
}

bool buoyancy_covers_whole_length(BlockKind kind) {
  switch (kind) {
    case BlockKind::kCellular:
    case BlockKind::kLBlock:
      return true;
    case BlockKind::kUnused:
    case BlockKind::kPolygon:
    case BlockKind::kRectangle:
    case BlockKind::kCaisson:  // weighed whole, but its buoyancy is per metre
    case BlockKind::kGivenWeight:
      return false;
  }
  return false;
}

bool stores_single_precision_outline(BlockKind kind) {
  switch (kind) {
    case BlockKind::kCaisson:
    case BlockKind::kCellular:
      return true;
    case BlockKind::kUnused:
    case BlockKind::kPolygon:
    case BlockKind::kRectangle:
    case BlockKind::kGivenWeight:
    case BlockKind::kLBlock:
      return false;
  }
  return false;
}

// Polygons and rectangles share one capacity because a rectangle keeps its corners in the same
// vertex arrays as a polygon.
int outline_capacity(BlockKind kind) {
  switch (kind) {
    case BlockKind::kUnused:
      return 0;
    case BlockKind::kPolygon:
    case BlockKind::kRectangle:
      return kMaxVertices;
    case BlockKind::kCaisson:
    case BlockKind::kCellular:
      return kMaxMemberOutline;
    case BlockKind::kGivenWeight:
      return kGivenWeightCorners;
    case BlockKind::kLBlock:
      return kMaxLBlockOutline;
  }
  return 0;
}

int points_per_cell(BlockKind kind) {
  switch (kind) {
    case BlockKind::kCaisson:
      return kCaissonCellPoints;
    case BlockKind::kCellular:
      return kCellularCellPoints;
    case BlockKind::kUnused:
    case BlockKind::kPolygon:
    case BlockKind::kRectangle:
    case BlockKind::kGivenWeight:
    case BlockKind::kLBlock:
      return 0;  // no cells
  }
  return 0;
}

// The end of the range is the count as stored, not clamped here. The blocks reader refuses vertex
// and outline counts past capacity for the slots in use.
OutlineRange block_outline_range(const WallBlock& b) {
  switch (block_kind(b)) {
    case BlockKind::kUnused:
      return {};
    case BlockKind::kPolygon:
      return {0, b.vertex_count};
    case BlockKind::kRectangle:
      return {kRectangleFirstCorner, kRectangleFirstCorner + kRectangleCorners};
    case BlockKind::kCaisson:
    case BlockKind::kCellular:
    case BlockKind::kLBlock:
      return {0, b.outline_count};
    case BlockKind::kGivenWeight:
      return {0, kGivenWeightCorners};
  }
  return {};
}

// The index k is not checked here, so callers keep it inside block_outline_range. For example, a
// polygon with origin (2, 3) and vertex (1, 0) gives the point (3, 3), while a rectangle's corner
// is used as it stands.
void stored_outline_point(const WallBlock& b, int k, double& x, double& y) {
  switch (block_kind(b)) {
    case BlockKind::kUnused:
      return;  // no points
    case BlockKind::kPolygon:
      x = b.origin_x + b.vertex_x[k];
      y = b.origin_y + b.vertex_y[k];
      return;
    case BlockKind::kRectangle:
      x = b.vertex_x[k];
      y = b.vertex_y[k];
      return;
    case BlockKind::kCaisson:
    case BlockKind::kCellular:
    case BlockKind::kLBlock:
      x = b.outline_x[k];
      y = b.outline_y[k];
      return;
    case BlockKind::kGivenWeight:
      x = b.corner_x[k];
      y = b.corner_y[k];
      return;
  }
}

// Only the codes 1 to 4 name footings. Sub-type 0, sub-type 5 and any other value all give kNone.
CaissonFooting caisson_footing(const WallBlock& b) {
  switch (b.sub_type) {
    case 1:
      return CaissonFooting::kFlatBothSides;
    case 2:
      return CaissonFooting::kTrapezoidalBothSides;
    case 3:
      return CaissonFooting::kFlatOneSide;
    case 4:
      return CaissonFooting::kTrapezoidalOneSide;
    default:
      return CaissonFooting::kNone;  // the codes of the sub-types are 1 to 4
  }
}

int footing_count(CaissonFooting footing) {
  switch (footing) {
    case CaissonFooting::kFlatBothSides:
    case CaissonFooting::kTrapezoidalBothSides:
      return 2;
    case CaissonFooting::kFlatOneSide:
    case CaissonFooting::kTrapezoidalOneSide:
      return 1;
    case CaissonFooting::kNone:
      return 0;
  }
  return 0;
}

// The test is a plain comparison with 5. Sub-types 0 to 4, and any negative value, give true;
// sub-type 5 and every value above it give false.
bool cells_offset_by_footing(const WallBlock& b) { return b.sub_type < kCaissonWithoutFooting; }

// The kind is checked as well, because sub-type 3 of a caisson or cellular block means a flat
// footing on one side, not an inclined front wall.
bool has_inclined_front_wall(const WallBlock& b) {
  return block_kind(b) == BlockKind::kLBlock && b.sub_type == kLBlockInclinedFrontWall;
}

}  // namespace datalib
