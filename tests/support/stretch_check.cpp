/*
 * Checks the layout of the model's global lists by numbering their nodes and comparing the
 * objects' first and last nodes by number. StretchFaults describes points, edges and faces as one
 * Family each and runs the same FamilyFaults over them. There PlacesOf numbers the list first, and
 * only if that succeeds are the objects walked in their order. Faults are gathered as text, so one
 * call can report several.
 */
#include "support/stretch_check.h"

#include <unordered_map>

#include "core/list.h"
#include "core/model_state.h"

namespace kiv::test {

namespace {

// Pointers to members let one check serve three node types. The list ends and the total are
// copies, taken when the Family is built.
template <class N> struct Family {
    const char* name;
    N* Objektdaten::*first;
    N* Objektdaten::*last;
    int32_t Objektdaten::*count;
    N* head;
    N* tail;
    int32_t total;
};

std::string Line(const char* family, long object, const std::string& what) {
    return std::string(family) + " of object " + std::to_string(object) + ": " + what + "\n";
}

// Places of the global list's nodes counting from 0; a ring or a broken tail shows as a fault.
template <class N>
bool PlacesOf(const Family<N>& f, std::unordered_map<const N*, long>& places, std::string& faults) {
    long place = 0;
    for (const N* p = f.head; p; p = p == f.tail ? nullptr : p->next) {
        // A node met a second time means the list turns back before its tail; without this stop
        // the walk would not end.
        if (!places.emplace(p, place++).second) {
            faults += std::string(f.name) + ": the global list runs in a ring\n";
            return false;
        }
        if (p != f.tail && !p->next) {
            faults += std::string(f.name) + ": the global list ends before its tail\n";
            return false;
        }
    }
    if (f.head && !f.tail) faults += std::string(f.name) + ": a list without a tail\n";
    // A wrong total is reported, but the places are complete and the objects can still be checked.
    if (place != f.total) faults += std::string(f.name) + ": the global count is not the list's length\n";
    return true;
}

template <class N> std::string FamilyFaults(const Family<N>& f, StrayNodes strays) {
    std::string faults;
    std::unordered_map<const N*, long> places;
    if (!PlacesOf(f, places, faults)) return faults;
    long expected = 0;  // the place where the next stretch must begin
    long number = 0;
    for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) {
        ++number;
        N* first = o->*f.first;
        N* last = o->*f.last;
        // An empty stretch leaves `expected` alone, so the next object must begin where this one
        // would have.
        if (!first || !last) {
            if (first || last) faults += Line(f.name, number, "one end of the stretch is missing");
            if (o->*f.count != 0) faults += Line(f.name, number, "an empty stretch with a count");
            continue;
        }
        const auto begin = places.find(first);
        const auto end = places.find(last);
        if (begin == places.end() || end == places.end()) {
            faults += Line(f.name, number, "the stretch lies outside the global list");
            continue;
        }
        // After a stretch at places 0 to 7 the next is expected at 8. Beginning at 7 is a fault in
        // both modes, beginning at 9 only where stray nodes are refused.
        if (begin->second < expected || (strays == StrayNodes::Refused && begin->second != expected))
            faults += Line(f.name, number, "the stretch does not follow the previous one");
        // Both ends count: places 8 to 15 make 15 - 8 + 1 = 8 nodes. A last node lying before the
        // first gives zero or less, which no positive count matches.
        if (end->second - begin->second + 1 != o->*f.count)
            faults += Line(f.name, number, "the count is not the stretch's length");
        expected = end->second + 1;
    }
    // Nodes before or between stretches show up in the loop; those behind the last one can only be
    // seen here.
    if (strays == StrayNodes::Refused && expected != static_cast<long>(places.size()))
        faults += std::string(f.name) + ": nodes of no object after the last stretch\n";
    return faults;
}

}  // namespace

std::string StretchFaults(StrayNodes strays) {
    ModelState& m = model();
    return FamilyFaults<PointNode>({"points", &Objektdaten::firstPoint, &Objektdaten::lastPoint,
                                    &Objektdaten::pointCount, m.PointListHead, m.PointListTail, m.PointCount},
                                   strays) +
           FamilyFaults<EdgeNode>({"edges", &Objektdaten::firstEdge, &Objektdaten::lastEdge, &Objektdaten::edgeCount,
                                   m.EdgeListHead, m.EdgeListTail, m.EdgeCount},
                                  strays) +
           FamilyFaults<FaceNode>({"faces", &Objektdaten::firstFace, &Objektdaten::lastFace, &Objektdaten::faceCount,
                                   m.FaceListHead, m.FaceListTail, m.FaceCount},
                                  strays);
}

}  // namespace kiv::test
