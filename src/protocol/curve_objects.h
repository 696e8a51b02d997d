#pragma once
// Curve objects named in DEF lines. In the checking pass a surface's DEF branch
// builds the named curve as a temporary object, checks it, keeps a private copy
// of its points in a CachedCurve record and deletes the object; in the building
// pass the generator takes the records in the same order.

#include <string>

#include "core/model_records.h"
#include "protocol/object_sizes.h"

namespace kiv {

// Deletes a temporary object however the scope is left.
class TemporaryObject {
public:
    explicit TemporaryObject(Objektdaten* object) : object_(object) {}
    TemporaryObject(const TemporaryObject&) = delete;
    TemporaryObject& operator=(const TemporaryObject&) = delete;
    ~TemporaryObject();
    Objektdaten* get() const { return object_; }

private:
    Objektdaten* object_;
};

// An object text can serve as a curve when it has at most one face and its
// edges form one chain; else ErrorText names the file and the fault. The object
// is not deleted here: its TemporaryObject does that.
bool CheckCurveObject(Objektdaten* object, const std::string& fileName);

// The object's last edge ends where its first edge starts.
bool CurveIsClosed(const Objektdaten* object);

// Appends a record with a copy of the object's points to the cached curves.
CachedCurve* KeepCurve(const Objektdaten* object, bool closed);

// The record for the next curve reference of the building pass; the cursor
// moves on whatever becomes of the build. Nil when the records are used up.
CachedCurve* TakeCachedCurve();

// The record that TakeCachedCurve would give, left in place; nil when none is left.
const CachedCurve* NextCachedCurve();

// The points of a record's first chain (second: its second chain); 0 without a record.
Extended CachedPointCount(const CachedCurve* record, bool second = false);

// CountsFitOrRefuse before a generator reads its curves: a refused object
// built over a curve record still takes it, so that the next finds its own.
bool CountsFitBeforeCurves(const ObjectCounts& counts, bool takesRecord, Extended limit = MaxObjectRecords);

}  // namespace kiv
