/*
 * Looks up, switches, removes and describes entries of the user-system list whose ends the model
 * state holds. The active system is recorded twice, as a pointer in the model state and as a flag
 * in the list entry, and switching keeps both in step. Deleting clears the pointer before entries
 * are freed, then regenerates the scene and last refreshes the status line.
 */
#include "dialogs/user_system_management.h"

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/status_texts.h"
#include "dialogs/form_services.h"
#include "display/regenerate.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

ListEnds<BKSliste> Systems() { return {model().UserSystemsHead, model().UserSystemsTail}; }

// Clears the old flag before setting the new one, so activating the current system again leaves
// its flag at 1. Null leaves no system active, which is the world system.
void SetActive(BKSliste* system) {
    ModelState& m = model();
    if (m.ActiveUserSystem) m.ActiveUserSystem->active = 0;
    m.ActiveUserSystem = system;
    if (system) system->active = 1;
    SetStatusText(ModelStatusText());
}

}  // namespace

std::vector<std::string> UserSystemNames() {
    std::vector<std::string> names;
    for (const BKSliste* s : Systems()) names.push_back(s->name);
    return names;
}

bool ActivateUserSystem(const std::string& name) {
    BKSliste* system = FindUserSystem(name, Systems());
    if (!system) {
        SetStatusText(ModelStatusText());
        return false;
    }
    SetActive(system);
    return true;
}

void ActivateWorldSystem() { SetActive(nullptr); }

bool DeleteUserSystem(const std::string& name) {
    ModelState& m = model();
    BKSliste* system = FindUserSystem(name, Systems());
    if (!system) return false;
    // Cleared while the entry still exists, or the next switch would write the flag through a
    // freed pointer.
    if (system == m.ActiveUserSystem) m.ActiveUserSystem = nullptr;
    Unlink(system, m.UserSystemsHead, m.UserSystemsTail);
    FreeNode(system);
    RegenerateScene(nullptr);
    SetStatusText(ModelStatusText());
    return true;
}

bool DeleteAllUserSystems() {
    ModelState& m = model();
    if (!m.UserSystemsHead) return false;
    m.ActiveUserSystem = nullptr;
    FreeList(m.UserSystemsHead, m.UserSystemsTail);
    RegenerateScene(nullptr);
    SetStatusText(ModelStatusText());
    return true;
}

std::string UserSystemInfoText(const std::string& name, int language) {
    const BKSliste* s = FindUserSystem(name, Systems());
    if (!s) return {};
    // Language 1 is German; every other value gives English.
    const bool german = language == 1;
    std::string text = "Name: " + s->name + "\r";
    text += (german ? "Ursprung: " : "Origin: ") + PointToText(s->origin) + "\r";
    text += (german ? "Punkt auf x-Achse: " : "Point on x-axis: ") + PointToText(s->pointOnXAxis) + "\r";
    text += (german ? "Punkt in [xy]-Ebene: " : "Point in [xy]-plane: ") + PointToText(s->pointInXYPlane) + "\r";
    if (german) text += s->active ? "aktiv\r" : "nicht aktiv\r";
    else text += s->active ? "active\r" : "not active\r";
    return text;
}

}  // namespace kiv
