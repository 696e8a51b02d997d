#pragma once
// The menu command of edge and face removal: the way is asked first.

#include <functional>
#include <optional>

namespace kiv {

// The mode letter of the way the user chose; none when cancelled.
using DeletionWayQuestion = std::function<std::optional<char>()>;

// kind 'K' edges or 'F' faces. The drawn ways need a view with one image.
void CmdDeleteEdgesOrFaces(char kind, const DeletionWayQuestion& askWay);

// The pop-up's removal of every face of the object it was opened on.
void DeleteAllFacesOfPickedObject();

}  // namespace kiv
