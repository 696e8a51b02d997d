#pragma once
// Bringing an operand's corners onto their rests without bending its faces:
// corner by corner, or the whole operand shifted, or turned a little and
// shifted, whichever first keeps every face flat.

#include <cstdint>
#include <vector>

#include "core/model_records.h"
#include "kernel/boolean_contact_rests.h"
#include "kernel/boolean_contacts.h"

namespace kiv {

// The corners and face planes a move changed, as they were and as they are,
// so that it can be taken back and made again.
class MovedCorners {
public:
    void Moved(PointNode* point, const Vector3& was);
    void Refitted(FaceNode* face, const Plane& was);
    // Notes where the corners and planes are now, once the move stands.
    void Keep();
    void Undo() const;
    void Redo() const;
    // Takes the move back for good.
    void Revert();

private:
    struct Corner {
        PointNode* point;
        Vector3 was, now;
    };
    struct FacePlane {
        FaceNode* face;
        Plane was, now;
    };
    std::vector<Corner> corners_;
    std::vector<FacePlane> planes_;
};

// Moves the object's corners onto their rests in the first allowed way that
// bends no face beyond what it did and leaves every corner within the
// tolerance of where it was built: corner by corner, the whole object shifted
// when its moving corners moved alike, or the whole object turned a little and
// shifted, fitted to every corner in contact. Gives the way taken; none (0),
// with everything as it was, when no way fits.
ContactWays MoveOntoRests(Objektdaten* object, const ContactRests& rests, Extended tolerance, ContactWays allowed,
                          MovedCorners& moved, CornerOrigins& origins);

}  // namespace kiv
