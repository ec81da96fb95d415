// The split step: cuts each staged rectangle line into link and corners.
#pragma once

#include "convert/working_state.h"

#include <string>

namespace quenby {

// Splits slots 0 to ALL at their first three spaces into the area tables;
// slots that do not begin with "r" are skipped. Throws Failure for a line with
// fewer than three spaces and when the memory does not hold the fields;
// `path` only names the file in those failures.
void splitAreas(WorkingState &state, const std::string &path);

} // namespace quenby
