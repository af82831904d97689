// Block data forms: polygon, rectangular, given-weight, L-shaped, caisson and cellular
// blocks, each with its forms, the filling layers of the member blocks and the reserve
// line that keeps a group together on one page.
#include "inputlist/block_data_forms.h"

#include <algorithm>
#include <array>

#include "datalib/block_dimensions.h"
#include "datalib/block_kinds.h"
#include "datalib/design_data.h"

namespace inputlist {
namespace {

using datalib::block_letter;
using datalib::design;
using datalib::ReportDocument;
using datalib::WallBlock;

// The opening form of a group: "$1" for the first group of the document, "$0" after.
void open_group(ReportDocument& document, bool first, const char* form) {
  // Only the first group opens through page_form. Every later group opens through form, after its
  // caller has reserved room with keep_together.
  if (first) {
    document.page_form(form);
  } else {
    document.form(form);
  }
}

// Fields 0 and 1 of every opening form: the block's letter with "ブロック", and its name in 《》.
void head_fields(ReportDocument& document, int slot) {
  document.field_printf(0, "%cブロック", block_letter(slot));
  document.field_printf(1, "《%s》", design.blocks[slot].name.c_str());
}

// A vertex cell of a polygon row: its number and offsets, or dashes past the last.
void vertex_fields(ReportDocument& document, const WallBlock& b, int k, int field) {
  // A vertex cell takes three consecutive fields from field, so vertex v of a row writes fields 3v
  // to 3v+2. A k at or past vertex_count fills the row's last cells: with 5 vertices, the second
  // row writes vertices 4 and 5, and dashes for the third cell.
  if (k < b.vertex_count) {
    document.field_printf(field, "%2d│", k + 1);
    document.field_printf(field + 1, "%8.3f", b.vertex_x[k]);
    document.field_printf(field + 2, "%8.3f", b.vertex_y[k]);
  } else {
    document.field(field, "--│");
    document.field(field + 1, "--------");
    document.field(field + 2, "--------");
  }
}

// Three vertices to a row.
constexpr int kVerticesPerRow = 3;

void write_polygon_block(ReportDocument& document, int slot, bool first) {
  const WallBlock& b = design.blocks[slot];
  const int n = b.vertex_count;
  // Rounds up to whole rows. 7 vertices give (7 + 2) / 3 = 3 rows, and 0 vertices give 0 rows, so
  // no row form is written.
  const int rows = (n + kVerticesPerRow - 1) / kVerticesPerRow;
  // The reserve grows with the vertex rows. It is asked only for a later group, since the first
  // opens through page_form.
  if (!first) document.keep_together(rows + 9, 2);
  open_group(document, first, "VXQ_BKN0.PFM");
  head_fields(document, slot);
  document.field_printf(2, "%7.3f", b.saturated_unit_weight);
  document.field_printf(3, "%7.3f", b.unit_weight);
  document.field_printf(4, "%7.3f", b.submerged_unit_weight);
  document.field_printf(5, "%8.3f", b.origin_x);
  document.field_printf(6, "%8.3f", b.origin_y);
  // k steps by three, and each row gets its own VXQ_BKN1 form before its nine fields are set.
  for (int k = 0; k < n; k += kVerticesPerRow) {
    document.form("VXQ_BKN1.PFM");
    for (int v = 0; v < kVerticesPerRow; ++v) vertex_fields(document, b, k + v, 3 * v);
  }
  document.form("VXQ_BKN2.PFM");
}

void write_rectangular_block(ReportDocument& document, int slot, bool first) {
  const WallBlock& b = design.blocks[slot];
  open_group(document, first, "VXQ_BKK.PFM");
  head_fields(document, slot);
  document.field_printf(2, "%8.3f", b.vertex_x[0]);  // width
  document.field_printf(3, "%8.3f", b.vertex_y[0]);  // height
  document.field_printf(4, "%7.3f", b.saturated_unit_weight);
  document.field_printf(5, "%7.3f", b.unit_weight);
  document.field_printf(6, "%7.3f", b.submerged_unit_weight);
  document.field_printf(7, "%8.3f", b.origin_x);
  document.field_printf(8, "%8.3f", b.origin_y);
}

// The unit weights as the blocks file gives them (the check list runs no weight stage).
void write_given_weight_block(ReportDocument& document, int slot, bool first) {
  const WallBlock& b = design.blocks[slot];
  open_group(document, first, "VXQ_BKH.PFM");
  head_fields(document, slot);
  // Fields 2 to 13 in the form's order. Only listed_value is printed with two decimals and a
  // narrower width.
  document.field_printf(2, "%9.3f", b.given_weight);
  document.field_printf(3, "%8.3f", b.volume);
  document.field_printf(4, "%8.3f", b.box_width);
  document.field_printf(5, "%8.3f", b.box_height);
  document.field_printf(6, "%8.3f", b.box_length);
  document.field_printf(7, "%4.2f", b.listed_value);
  document.field_printf(8, "%8.3f", b.given_centroid_x);
  document.field_printf(9, "%8.3f", b.given_centroid_y);
  document.field_printf(10, "%8.3f", b.unit_weight);
  document.field_printf(11, "%8.3f", b.submerged_unit_weight);
  document.field_printf(12, "%8.3f", b.origin_x);
  document.field_printf(13, "%8.3f", b.origin_y);
}

// The filling layers of a member block between the opening and the closing form.
void write_filling_layers(ReportDocument& document, const WallBlock& b, const char* opening) {
  // A layer_count of zero or below writes nothing, not even the opening and closing forms.
  if (b.layer_count <= 0) return;
  document.form(opening);
  // One VXQ_BKS4 row per layer with its five fields, then VXQ_BKS5 closes the list.
  for (int j = 0; j < b.layer_count; ++j) {
    document.form("VXQ_BKS4.PFM");
    document.field_printf(0, "%6.3f", b.layer_thickness[j]);
    document.field_printf(1, "%-16s", b.layer_name[j].c_str());
    document.field_printf(2, "%6.3f", b.layer_weight_below[j]);
    document.field_printf(3, "%6.3f", b.layer_weight_above[j]);
    document.field_printf(4, "%6.3f", b.layer_weight_submerged[j]);
  }
  document.form("VXQ_BKS5.PFM");
}

// L-shaped block: the inclined front wall (sub-type 3) has no fields 16 to 18, nor have
// the sub-types above it.
const char* lblock_sub_type_text(int sub_type) {
  // The default also takes every sub-type above the inclined front wall.
  switch (sub_type) {
    case datalib::kLBlockFlatFooting:
      return "フーチング水平";
    case datalib::kLBlockTrapezoidalFooting:
      return "フーチング台形";
    case datalib::kLBlockInclinedFrontWall:
      return "前 壁 傾 斜   ";
    default:
      return "フーチングなし";
  }
}

// A dimension field of the L-shaped form: "%6.3f".
struct DimensionField {
  // The field number in the form, a pointer to one of WallBlock's four-element arrays, and the
  // element printed from it.
  int number;
  const std::array<double, 4> WallBlock::*group;
  int index;
};

// Fields 7 to 15, written for every sub-type.
const std::array<DimensionField, 9> kLBlockDimensions = {{
    {7, &WallBlock::wb, 0},
    {8, &WallBlock::wh, 0},
    {9, &WallBlock::wl, 0},
    {10, &WallBlock::wb, 1},
    {11, &WallBlock::wh, 1},
    {12, &WallBlock::wl, 1},
    {13, &WallBlock::wb, 2},
    {14, &WallBlock::wh, 2},
    {15, &WallBlock::ws, 0},
}};

// Only below sub-type 3.
const std::array<DimensionField, 3> kLBlockFootingDimensions = {{
    {16, &WallBlock::wb, 3},
    {17, &WallBlock::wh, 3},
    {18, &WallBlock::ws, 1},
}};

template <size_t N>
void lblock_dimension_fields(ReportDocument& document, const WallBlock& b,
                             const std::array<DimensionField, N>& fields) {
  for (const DimensionField& f : fields) {
    // Each entry reads one array element of the block: {10, wb, 1} prints b.wb[1] into field 10.
    document.field_printf(f.number, "%6.3f", (b.*f.group)[f.index]);
  }
}

void write_lblock(ReportDocument& document, int slot, bool first) {
  const WallBlock& b = design.blocks[slot];
  const int m = b.layer_count;
  const char* form = "VXQ_BKL0.PFM";
  // The form and the reserve follow the sub-type. Below the inclined front wall it is VXQ_BKL0
  // with m + 21 lines. At it, VXQ_BKL1 with m + 20, and above it, VXQ_BKL3 with m + 20. With 2
  // layers and the inclined wall the reserve is 22.
  int reserve = m + 21;
  if (b.sub_type == datalib::kLBlockInclinedFrontWall) {
    form = "VXQ_BKL1.PFM";
    reserve = m + 20;
  } else if (b.sub_type > datalib::kLBlockInclinedFrontWall) {
    form = "VXQ_BKL3.PFM";
    reserve = m + 20;
  }
  if (!first) document.keep_together(reserve, 2);
  open_group(document, first, form);
  head_fields(document, slot);
  document.field_printf(2, "%s", lblock_sub_type_text(b.sub_type));
  document.field_printf(3, "%7.3f", b.origin_x);
  document.field_printf(4, "%7.3f", b.origin_y);
  document.field_printf(5, "%7.3f", b.unit_weight);
  document.field_printf(6, "%7.3f", b.submerged_unit_weight);
  lblock_dimension_fields(document, b, kLBlockDimensions);
  // The footing fields go only into VXQ_BKL0, the form taken below the inclined front wall.
  if (b.sub_type < datalib::kLBlockInclinedFrontWall)
    lblock_dimension_fields(document, b, kLBlockFootingDimensions);
  write_filling_layers(document, b, "VXQ_BKL2.PFM");
}

const char* member_sub_type_text(datalib::CaissonFooting footing) {
  // Every enumerator has a case. The return after the switch covers a value that is none of them.
  switch (footing) {
    case datalib::CaissonFooting::kFlatBothSides:
      return "水平形状、両側";
    case datalib::CaissonFooting::kTrapezoidalBothSides:
      return "台形形状、両側";
    case datalib::CaissonFooting::kFlatOneSide:
      return "水平形状、片側";
    case datalib::CaissonFooting::kTrapezoidalOneSide:
      return "台形形状、片側";
    case datalib::CaissonFooting::kNone:
      return "フーチングなし";
  }
  return "フーチングなし";
}

// Fields 05 to 15 of the caisson form: a dimension below this prints as dashes.
constexpr double kSmallestDimension = 0.0001;

// The fields 5 to 15 that member_dimension_fields writes, in the form's order of fields.
const std::array<DimensionField, 11> kMemberDimensions = {{
    {5, &WallBlock::wb, 0},
    {6, &WallBlock::wb, 2},
    {7, &WallBlock::wb, 3},
    {8, &WallBlock::wl, 0},
    {9, &WallBlock::wl, 1},
    {10, &WallBlock::wl, 2},
    {11, &WallBlock::wh, 0},
    {12, &WallBlock::wh, 1},
    {13, &WallBlock::wb, 1},
    {14, &WallBlock::wh, 2},
    {15, &WallBlock::ws, 2},
}};

void member_dimension_fields(ReportDocument& document, const WallBlock& b) {
  for (const DimensionField& f : kMemberDimensions) {
    const double value = (b.*f.group)[f.index];
    // Zero and negative values fall below the bound too: a wb[3] of 0 prints "------" in field 7.
    if (value < kSmallestDimension) {
      document.field(f.number, "------");
    } else {
      document.field_printf(f.number, "%6.3f", value);
    }
  }
}

// A span of the cell columns: the value, or dashes past the cells of its direction.
void span_field(ReportDocument& document, int field, int k, int count,
                const std::array<double, datalib::kMaxCells>& spans) {
  // count is the number of cells in that direction. A k at or past it prints dashes, so the
  // shorter direction pads its rows.
  if (k < count) {
    document.field_printf(field, "%6.3f", spans[k]);
  } else {
    document.field(field, "------");
  }
}

void write_member_block(ReportDocument& document, int slot, bool first) {
  const WallBlock& b = design.blocks[slot];
  const int nx = b.count_x;
  const int ny = b.count_y;
  // The span rows run to the larger of the two cell counts. The reserve adds those rows and the
  // filling layers to 23 lines.
  const int nmax = std::max(nx, ny);
  if (!first) document.keep_together(nmax + b.layer_count + 23, 2);
  open_group(document, first, "VXQ_BKS0.PFM");
  head_fields(document, slot);
  document.field_printf(2, "%s", member_sub_type_text(datalib::caisson_footing(b)));
  document.field_printf(3, "%7.3f", b.unit_weight);
  document.field_printf(4, "%7.3f", b.submerged_unit_weight);
  member_dimension_fields(document, b);
  document.field_printf(16, "%3d", nx);
  document.field_printf(17, "%3d", ny);
  // The first span of each direction goes into the opening form. The loop from k = 1 writes one
  // row per further span: with nx = 3 and ny = 1, rows k = 1 and 2 print spans_x[1] and
  // spans_x[2], with dashes for y.
  document.field_printf(18, "%6.3f", b.spans_x[0]);
  document.field_printf(19, "%6.3f", b.spans_y[0]);
  document.field_printf(20, "%8.3f", b.origin_x);
  document.field_printf(21, "%8.3f", b.origin_y);
  for (int k = 1; k < nmax; ++k) {
    document.form("VXQ_BKS1.PFM");
    span_field(document, 0, k, nx, b.spans_x);
    span_field(document, 1, k, ny, b.spans_y);
  }
  document.form("VXQ_BKS2.PFM");
  // Field 0 of VXQ_BKS2 takes member C of caisson_dimensions(b), printed "%6.3f".
  document.field_printf(0, "%6.3f", datalib::caisson_dimensions(b).C);
  write_filling_layers(document, b, "VXQ_BKS3.PFM");
}

void write_block_group(ReportDocument& document, int slot, bool first) {
  // Caisson and cellular blocks share one form, VXQ_BKS0. The kind comes from block_kind, not from
  // the slot.
  switch (datalib::block_kind(design.blocks[slot])) {
    case datalib::BlockKind::kUnused:
      break;  // never listed
    case datalib::BlockKind::kPolygon:
      write_polygon_block(document, slot, first);
      break;
    case datalib::BlockKind::kRectangle:
      write_rectangular_block(document, slot, first);
      break;
    case datalib::BlockKind::kCaisson:
    case datalib::BlockKind::kCellular:
      write_member_block(document, slot, first);
      break;
    case datalib::BlockKind::kGivenWeight:
      write_given_weight_block(document, slot, first);
      break;
    case datalib::BlockKind::kLBlock:
      write_lblock(document, slot, first);
      break;
  }
}

}  // namespace

int write_block_data_forms(ReportDocument& document) {
  bool first = true;
  // first stays true until the first participating slot is written. Every slot after it opens with
  // form and a reserve.
  for (int slot = 0; slot < datalib::kBlockSlots; ++slot) {
    if (!datalib::block_participates(slot)) continue;
    write_block_group(document, slot, first);
    first = false;
  }
  // end and then close run once, after the last group, whether or not any slot took part.
  document.end();
  document.close();
  return 0;
}

}  // namespace inputlist
