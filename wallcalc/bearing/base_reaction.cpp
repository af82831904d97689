// The one owner of the base reaction record.
#include "wallcalc/bearing/base_reaction.h"

namespace wallcalc {

BaseReaction base_reaction;

}  // namespace wallcalc
