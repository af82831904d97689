// Buoyancy of the wall members: the weight of the water that the part of each block
// below the residual water level displaces, into part 1 of the block results.
//
// Polygon and rectangular blocks weigh their submerged part with γsat − γ', per metre
// of wall; caissons their outer section (body and footings) with the unit weight of
// water, per metre; cellular blocks their members and fillings over the whole length
// (cellular_blocks.cpp); given-weight blocks with γ − γ' (given_weight_blocks.cpp).
#include "wallcalc/weight/member_buoyancy.h"

#include <string>
#include <vector>

#include "datalib/block_dimensions.h"
#include "datalib/block_kinds.h"
#include "datalib/polygon_division.h"
#include "datalib/residual_water_split.h"
#include "datalib/rounding.h"
#include "wallcalc/weight/block_weight_result.h"
#include "wallcalc/weight/cellular_blocks.h"
#include "wallcalc/weight/given_weight_blocks.h"
#include "wallcalc/weight/lblock_tables.h"
#include "wallcalc/weight/piece_tables.h"

namespace wallcalc {
namespace {

using datalib::design;

using datalib::residual_water_level;

// One row of the caisson buoyancy table: a · b · γw / divisor · count.
struct BuoyancyRow {
  const char* name;
  double a;
  double b;
  // 1 for a rectangle and 2 for the triangular haunch, whose weight is halved and whose row shows
  // "x1/2" on the page.
  int divisor;
  // The number of footings for footing and haunch rows. A count of 0 makes the row's weight 0 and
  // leaves the row off both tables.
  int count;
  // x and y are offsets from the block origin until the summing loop moves them by origin_x and
  // origin_y and rounds them.
  double x;
  double y;
  double weight = 0.0;
  double moment_x = 0.0;
  double moment_y = 0.0;
};

// Takes the pieces of the block outline below R.W.L. and passes them to the shared piece-table
// writer in buoyancy mode, returning its result unchanged.
int write_polygon_buoyancy(int block, ReportDocument& document) {
  std::vector<datalib::PolygonPiece> pieces;
  std::vector<int> submerged;
  // The lower pass also when γ equals γsat: the buoyancy acts all the same.
  add_outline_pieces(datalib::split_polygon_at_residual_water(block, datalib::WaterPass::kLower), 1,
                     pieces, submerged);
  return write_piece_table_fields(block, pieces, submerged, PieceTableMode::kBuoyancy, document);
}

}  // namespace

// Chooses a zone from where R.W.L. stands against the block top, the haunch top and the footing
// top. The tests are strict, so water exactly at the top falls into zone 1 with a wall height of
// H. With base 0, H 10, Tf 1, Cf 0.5 and water at 1.2, the result is zone 2 with wall height 1.2,
// footing height 1 and dry haunch 0.3. With the water at or below the base, no branch runs and s
// keeps its default values.
Submergence submergence_zone(const datalib::WallBlock& b) {
  const double water = residual_water_level();
  const datalib::CaissonDimensions d = datalib::caisson_dimensions(b);
  const double base = b.origin_y;
  const double top = base + d.H;
  const double footing_top = base + d.Tf;
  const double haunch_top = footing_top + d.Cf;
  Submergence s;
  if (water > top) {
    s = {0, d.H, d.Tf, 0.0};
  } else if (water > haunch_top) {
    s = {1, water - base, d.Tf, 0.0};
  } else if (water > footing_top) {
    s = {2, water - base, d.Tf, haunch_top - water};
  } else if (water > base) {
    s = {3, water - base, water - base, 0.0};
  }
  return s;
}

// The heights of the whole block under zone 4, with no dry haunch part.
Submergence full_heights(const datalib::WallBlock& b) {
  const datalib::CaissonDimensions d = datalib::caisson_dimensions(b);
  return {4, d.H, d.Tf, 0.0};
}

// Splits the footing haunch into a lower part and a dry part from the dry_haunch height; a block
// without footings gets empty widths.
HaunchWidths footing_haunch_widths(const datalib::WallBlock& b, double dry_haunch) {
  const datalib::CaissonDimensions d = datalib::caisson_dimensions(b);
  const double bf = d.Bf;
  const double hf = d.Cf;
  switch (datalib::caisson_footing(b)) {
    case datalib::CaissonFooting::kFlatBothSides:
    case datalib::CaissonFooting::kFlatOneSide:
      return {hf - dry_haunch, dry_haunch};
    case datalib::CaissonFooting::kTrapezoidalBothSides:
    case datalib::CaissonFooting::kTrapezoidalOneSide: {
      // The trapezoidal haunch narrows from bf at the footing to 0 at its top; a haunch
      // of no height has no dry part to take off.
      const double dry_width = hf != 0.0 ? bf * dry_haunch / hf : 0.0;
      // With bf 2.0, hf 0.5 and dry_haunch 0.3, the dry width is 1.2 and the submerged width is
      // 0.8.
      return {bf - dry_width, dry_width};
    }
    case datalib::CaissonFooting::kNone:
      return {};
  }
  return {};
}

// x offsets from the block origin for the footing, the haunch triangle and the haunch rectangle,
// given the widths from footing_haunch_widths.
FootingCentroids footing_centroids(const datalib::WallBlock& b, double dry_haunch,
                                   const HaunchWidths& widths) {
  const datalib::CaissonDimensions d = datalib::caisson_dimensions(b);
  const double bc = d.B;
  const double bf = d.Bf;
  const double hf = d.Cf;
  const double e = dry_haunch;
  switch (datalib::caisson_footing(b)) {
    case datalib::CaissonFooting::kFlatBothSides:
    case datalib::CaissonFooting::kTrapezoidalBothSides:
      // The pair of footings is symmetric about the body.
      return {bc / 2 + bf, bc / 2 + bf, bc / 2 + bf};
    case datalib::CaissonFooting::kFlatOneSide:
      return {bf / 2, bf - e - (hf - e) / 3, bf - e / 2};
    case datalib::CaissonFooting::kTrapezoidalOneSide:
      // With bf 2.0, a triangle of 0.8 and a rectangle of 1.2, the offsets are 1.0, 0.533 and 1.4.
      return {bf / 2, widths.triangle * 2 / 3, bf - widths.rectangle / 2};
    case datalib::CaissonFooting::kNone:
      return {};
  }
  return {};
}

// Takes the rectangle's width and height from its first vertex, measured from its origin. A block
// wholly above R.W.L. gets the no-buoyancy page and ΣW 0, and the function returns -1.
int write_rect_buoyancy_table(int block, ReportDocument& document) {
  const datalib::WallBlock& b = design.blocks[block];
  const double width = b.vertex_x[0];
  const double height = b.vertex_y[0];
  const double base = b.origin_y;
  const double water = residual_water_level();
  WeightPart& part = result_part(block, PieceTableMode::kBuoyancy);
  const datalib::RectangleWaterPosition position =
      datalib::rectangle_water_position(base, base + height, water);
  if (position == datalib::RectangleWaterPosition::kWhollyAbove) {
    write_no_buoyancy_page(document, block_page_name("FKNI_", block), b.name);
    part.total_weight = 0.0;
    return -1;
  }
  const double submerged =
      position == datalib::RectangleWaterPosition::kWhollyBelow ? height : water - base;
  PieceTableRow row;
  row.dimension_1 = width;
  row.dimension_2 = submerged;
  row.unit_weight = b.saturated_unit_weight - b.submerged_unit_weight;
  // With width 3, a submerged height of 2.5 and γsat − γ' of 10, the weight is 75 and y is base +
  // 1.25. The moments use the rounded weight and coordinates, so the products match the printed
  // values.
  row.weight = datalib::round_to_thousandth(width * submerged * row.unit_weight);
  row.x = datalib::round_to_thousandth(width * 0.5 + b.origin_x);
  row.y = datalib::round_to_thousandth(submerged * 0.5 + base);
  row.moment_x = datalib::round_to_thousandth(row.weight * row.x);
  row.moment_y = datalib::round_to_thousandth(row.weight * row.y);
  set_part_from_single_row(part, row);
  write_piece_table_page(document, block_page_name("FKNI_", block), b.name,
                         piece_unit_weight_label(PieceTableMode::kBuoyancy), {&row, 1}, part);
  return 0;
}

// Builds the caisson's submerged rows for the zone from submergence_zone, sums them into part 1
// and writes the FKVV_ page. Zone 4 gives the no-buoyancy page, ΣW 0 and -1.
int write_caisson_buoyancy_tables(int block, ReportDocument& document) {
  const datalib::WallBlock& b = design.blocks[block];
  const std::string page_name = block_page_name("FKVV_", block);
  WeightPart& part = result_part(block, PieceTableMode::kBuoyancy);
  const Submergence s = submergence_zone(b);
  if (s.zone == 4) {
    write_no_buoyancy_page(document, page_name, b.name);
    part.total_weight = 0.0;
    return -1;
  }
  const double water_weight = design.conditions.water_unit_weight;
  const datalib::CaissonDimensions d = datalib::caisson_dimensions(b);
  const double bc = d.B;
  const double bf = d.Bf;
  const double hf = d.Cf;
  const int footings = datalib::footing_count(datalib::caisson_footing(b));
  const HaunchWidths widths = footing_haunch_widths(b, s.dry_haunch);
  const FootingCentroids fx = footing_centroids(b, s.dry_haunch, widths);
  const double haunch_height = hf - s.dry_haunch;

  std::vector<BuoyancyRow> rows;
  // The body's centroid lies bf further along x when cells_offset_by_footing holds for the block.
  rows.push_back({"ケーソン  ", bc, s.wall_height, 1, 1,
                  !datalib::cells_offset_by_footing(b) ? bc / 2 : bc / 2 + bf, s.wall_height / 2});
  rows.push_back(
      {"ﾌｰﾁﾝｸﾞ    ", bf, s.footing_height, 1, footings, fx.footing, s.footing_height / 2});
  // Haunch rows appear only when the water reaches above the footing (zones 0 to 2). In zone 2 the
  // submerged haunch is split into a triangle (named 1) and a rectangle (named 2) under the dry
  // part.
  if (s.zone <= 2) {
    rows.push_back({s.zone == 2 ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ1" : "ﾌｰﾁﾝｸﾞﾊﾝﾁ ", widths.triangle, haunch_height, 2,
                    footings, fx.triangle, haunch_height / 3 + s.footing_height});
  }
  if (s.zone == 2) {
    rows.push_back({"ﾌｰﾁﾝｸﾞﾊﾝﾁ2", widths.rectangle, haunch_height, 1, footings, fx.rectangle,
                    haunch_height / 2 + s.footing_height});
  }

  // The part is reset before summing, so any earlier totals are discarded. The totals add the
  // rounded row values, which keeps them equal to the sums of the printed rows.
  part.total_weight = 0.0;
  part.moment_x = 0.0;
  part.moment_y = 0.0;
  for (BuoyancyRow& row : rows) {
    row.x = datalib::round_to_thousandth(row.x + b.origin_x);
    row.y = datalib::round_to_thousandth(row.y + b.origin_y);
    row.weight =
        datalib::round_to_thousandth(row.a * row.b * water_weight / row.divisor * row.count);
    row.moment_x = datalib::round_to_thousandth(row.weight * row.x);
    row.moment_y = datalib::round_to_thousandth(row.weight * row.y);
    part.total_weight += row.weight;
    part.moment_x += row.moment_x;
    part.moment_y += row.moment_y;
  }
  // The centroid marked * on the page is taken from these summed moments and weight.
  set_part_centroid(part);

  document.form(page_name);
  GeneratedPage page(page_name);
  page.line();
  page.print("    《%s》 \n", b.name.c_str());
  page.line("   ┌─────┬─────────────┬─┬─────┐");
  page.line("   │ 名    称 │  形状寸法 (m)            │数│  重  量  │");
  page.line("   │          │                          │  │ Ｗ (kN/m)│");
  page.line("   ├─────┼─────────────┼─┼─────┤");
  for (const BuoyancyRow& row : rows) {
    // Rows with no footings are skipped here. Their weight is already 0, so the total printed
    // below still matches.
    if (row.count < 1) continue;
    page.print("   │%-10s│%6.3fx%6.3fx%6.3f%4s  │%2d│%10.3f│\n", row.name, row.a, row.b,
               water_weight, row.divisor == 2 ? "x1/2" : "    ", row.count, row.weight);
  }
  page.line("   ├─────┼─────────────┴─┼─────┤");
  page.print("   │     計   │                              │%10.3f│\n", part.total_weight);
  page.line("   └─────┴───────────────┴─────┘");
  page.line("   ┌─────┬─────┬────┬────┬──────┬──────┐");
  page.line("   │ 名    称 │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │");
  page.line("   │          │ Ｗ (kN/m)│ ｘ (m) │ ｙ (m) │  (kN･m/m)  │  (kN･m/m)  │");
  page.line("   ├─────┼─────┼────┼────┼──────┼──────┤");
  for (const BuoyancyRow& row : rows) {
    if (row.count < 1) continue;
    page.print("   │%-10s│%10.3f│%8.3f│%8.3f│%12.3f│%12.3f│\n", row.name, row.weight, row.x, row.y,
               row.moment_x, row.moment_y);
  }
  page.line("   ├─────┼─────┼────┼────┼──────┼──────┤");
  page.print("   │     計   │%10.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│\n", part.total_weight,
             part.centroid_x, part.centroid_y, part.moment_x, part.moment_y);
  page.line("   └─────┴─────┴────┴────┴──────┴──────┘");
  page.close();
  return 0;
}

// Sets the chapter's page form and writes each participating block slot in turn by its kind,
// ignoring each writer's return value. It then switches to the next form and always returns 0.
int write_member_buoyancy_chapter(ReportDocument& document) {
  document.page_form("VXQ_FRK.PFM");
  for (int block = 0; block < datalib::kBlockSlots; ++block) {
    if (!block_participates(block)) continue;
    switch (datalib::block_kind(design.blocks[block])) {
      case datalib::BlockKind::kUnused:
        break;  // never participates
      case datalib::BlockKind::kPolygon:
        write_polygon_buoyancy(block, document);
        break;
      case datalib::BlockKind::kRectangle:
        write_rect_buoyancy_table(block, document);
        break;
      case datalib::BlockKind::kCaisson:
        write_caisson_buoyancy_tables(block, document);
        break;
      case datalib::BlockKind::kCellular:
        write_cellular_block_tables(block, document, PieceTableMode::kBuoyancy);
        break;
      case datalib::BlockKind::kGivenWeight:
        write_given_weight_block(block, document, PieceTableMode::kBuoyancy);
        break;
      case datalib::BlockKind::kLBlock:
        // L-shaped blocks write their own FKVV_/FKVM_ or FKLB_ pages over the whole block length,
        // not per metre.
        write_lblock_tables(block, document, PieceTableMode::kBuoyancy);
        break;
    }
  }
  document.form("VXQ_BXY.PFM");
  return 0;
}

}  // namespace wallcalc
