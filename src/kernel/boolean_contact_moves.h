#pragma once
// Bringing an operand's corners onto their rests without bending its faces:
// corner by corner, or the whole operand shifted, or turned a little and
// shifted, whichever first keeps every face flat.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/model_records.h"
#include "kernel/boolean_contact_rests.h"
#include "kernel/boolean_contacts.h"

namespace kiv {

// The corners and face planes a move changed, as they were and as they are,
// so that it can be taken back and made again. A motion of the whole object,
// which always stands, keeps none of them: what must precede a move that
// stands is called before it instead.
class MovedCorners {
public:
    explicit MovedCorners(std::function<void()> beforeWhole = {}) : beforeWhole_(std::move(beforeWhole)) {}
    void BeforeWhole() const {
        if (beforeWhole_) beforeWhole_();
    }
    void Moved(PointNode* point, const Vector3& was);
    void Refitted(FaceNode* face, const Plane& was);
    // Notes where the corners and planes are now, once the move stands.
    void Keep();
    void Undo() const;
    void Redo() const;
    // Takes the move back for good.
    void Revert();
    // Notes that the move shifted every corner by `by` and turned none.
    void NoteShift(const Vector3& by) { shift_ = by; }
    const std::optional<Vector3>& Shift() const { return shift_; }
    // Calls f with each face whose plane the move refitted.
    template <class F> void ForEachFace(F f) const {
        for (const FacePlane& p : planes_) f(p.face);
    }

private:
    struct Corner {
        PointNode* point;
        Vector3 was, now;
    };
    struct FacePlane {
        FaceNode* face;
        Plane was, now;
    };
    std::function<void()> beforeWhole_;
    std::vector<Corner> corners_;
    std::vector<FacePlane> planes_;
    std::optional<Vector3> shift_;
};

// Moves the object's corners onto their rests in the first allowed way that
// bends no face beyond what it did and leaves every corner within the
// tolerance of where it was built: corner by corner, the whole object shifted
// when its moving corners moved alike, or the whole object turned a little and
// shifted, fitted to every corner in contact; where `letGoTouches` and no
// turn keeps the touches as built, turned to meet the other rests alone.
// Gives the way taken; none (0), with everything as it was, when no way fits.
ContactWays MoveOntoRests(Objektdaten* object, const ContactRests& rests, Extended tolerance, ContactWays allowed,
                          bool letGoTouches, MovedCorners& moved, CornerOrigins& origins);

}  // namespace kiv
