#pragma once
// Taking edges or faces out of objects with the mouse; every changed object
// becomes a stored object so that undo and a rerun keep the change.

#include <string>

#include "core/model_records.h"

namespace kiv {

// mode: 'K' edges or 'F' faces, then 'E' one by one, 'L' crossed by a drawn
// line, 'F' inside a drawn window, 'O' every face of one object.
void DeleteEdgesOrFaces(const std::string& mode);

}  // namespace kiv
