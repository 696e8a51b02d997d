#pragma once
// The commands that add glue tabs to the edges of a net and remove them
// again, each edge picked in the drawing.

#include "core/model_records.h"

namespace kiv {

// Asks for the tab width and adds a tab to each picked edge of the net until
// Esc; without a net the user picks one first. The net is stored anew when a
// tab was added.
void AddGlueTabs(Objektdaten* net);

// Removes the tabs whose fold edges the user picks until Esc, from the
// preselected or a picked net; stored anew when a tab went.
void RemoveGlueTab();

// The net the user picks (only objects with one face pass), the
// preselected one first when preselected is set; nil on Esc or when the only
// visible object is no net.
Objektdaten* ChooseNet(bool preselected);

}  // namespace kiv
