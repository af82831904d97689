// Turning finished drawings by 180 degrees: the option file ZUMEN.DAT, the point
// transform and the rewrite of a drawing through ZUMEN.TMP, for every program that
// draws.
#pragma once

#include <string_view>

namespace datalib {

// The rotation option: the first four characters of the first line of ZUMEN.DAT read
// as a decimal integer (leading blanks, a sign, digits); 0 without the file, an
// empty file or a line without a number. Only 1 asks for the turn. A ZUMEN.DAT that
// is there but cannot be read ends the run through the error path.
// The file is read once per run, at the first call; every later call gives the
// option then read, so that every drawing of the run is turned alike whatever
// becomes of the file meanwhile.
int read_rotation_option();

// Forgets the option read, so that the next read_rotation_option reads ZUMEN.DAT
// again: for the tests, which run many walls in one process (reset_design_data does
// it with the rest).
void forget_rotation_option();

// (x, y) turned about (cx, cy) by the angle of cosine c and sine s, scaled, and moved
// to (ox, oy):
//   u = ((x - cx) c + (y - cy) s) scale + ox,  v = ((y - cy) c - (x - cx) s) scale + oy.
int transform_point(double x, double y, double cx, double cy, double c, double s, double scale,
                    double ox, double oy, double& u, double& v);

// Rewrites the drawing turned by 180 degrees about (x + width / 2, y + height / 2),
// whole halves. The caller passes the sheet frame 100, 3900, 300, 5900: a point
// (x, y) becomes (4100 - x, 6500 - y). The drawing was written a moment before: one
// that is not there, or cannot be opened or read, ends the run through the error path
// ("出力ファイル (<name>) が読み込めません。"), as it would otherwise pass for a turned
// one.
// The drawing is never lost: the turned one is written whole to ZUMEN.TMP and then
// renamed over it; when ZUMEN.TMP cannot be written the drawing stays as it was and
// the run ends through the error path. Only a regular file of that name is replaced:
// anything else under it (a directory, a FIFO, a link) stays, and the run ends as
// where ZUMEN.TMP cannot be created.
int rotate_drawing_file(std::string_view name, int x, int width, int y, int height);

}  // namespace datalib
