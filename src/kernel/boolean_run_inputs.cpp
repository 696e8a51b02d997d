/*
 * Folds what a settled Boolean run holds into two 64-bit words, and keeps a growing list of such
 * pairs with the failure each led to. InputOf feeds the run's numbers through both mixes in a
 * fixed order, so lists holding the same items in another order count as another input.
 * RefusedInputs compares whole pairs.
 */
#include "kernel/boolean_run_inputs.h"

#include <cstring>

#include "core/list.h"
#include "core/model_state.h"
#include "kernel/boolean_run.h"

namespace kiv {

namespace {

// Two mixes of every word, so that two inputs that differ share a
// fingerprint only by the slightest chance.
class Fingerprint {
public:
    void Add(uint64_t word) {
        a_ = (a_ ^ word) * 0x9E3779B97F4A7C15ULL;
        a_ ^= a_ >> 29;
        b_ += word;
        // Sums alone would not depend on order; the turn by 23 bits (23 + 41 = 64) loses none and
        // makes it count.
        b_ = (b_ << 23) | (b_ >> 41);
    }
    // The value's bits that carry it: mantissa, sign and exponent.
    void Add(Extended value) {
        uint64_t mantissa = 0;
        uint16_t exponent = 0;
        std::memcpy(&mantissa, &value, sizeof mantissa);
        std::memcpy(&exponent, reinterpret_cast<const unsigned char*>(&value) + sizeof mantissa, sizeof exponent);
        // 1.0 has mantissa 0x8000000000000000 and exponent 0x3FFF, which fold to
        // 0xBFFF0000000003FF.
        Add(mantissa ^ (static_cast<uint64_t>(exponent) << 48) ^ (static_cast<uint64_t>(exponent) >> 4));
        // Two values that fold to one word must differ in exponent, so this still parts them in
        // b_.
        b_ += exponent;
    }
    void Add(const Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    RunInput Value() const { return {a_, b_}; }

private:
    uint64_t a_ = 0xCBF29CE484222325ULL, b_ = 0x2545F4914F6CDD1DULL;
};

}  // namespace

RunInput InputOf(const BooleanRun& run) {
    Fingerprint print;
    print.Add(static_cast<uint64_t>(run.mode));
    print.Add(static_cast<uint64_t>(run.settledBy));
    // The checks read these beside the operands: the bounds' slack, and where
    // the contacts lay.
    print.Add(run.settlingReach);
    print.Add(static_cast<uint64_t>(run.contactBoxes.size()));
    for (const BoundingBox& box : run.contactBoxes)
        for (const Extended side : {box.xMin, box.xMax, box.yMin, box.yMax, box.zMin, box.zMax}) print.Add(side);
    for (const Objektdaten* o : run.operands) {
        // The address counts too: an equal solid held elsewhere is another input. No operand may
        // be null.
        print.Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(o)));
        for (const Extended side : {o->xMin, o->xMax, o->yMin, o->yMax, o->zMin, o->zMax}) print.Add(side);
        print.Add(static_cast<uint64_t>(o->convex));
        for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) print.Add(p->position);
        for (const FaceNode* f : Walk(o->firstFace, o->lastFace)) {
            print.Add(f->plane.normal);
            print.Add(f->plane.d);
        }
    }
    return print.Value();
}

void RefusedInputs::Refused(const RunInput& input, const Failure& failure) {
    // The first failure of an input stands; a later one for it is dropped.
    if (!RefusalOf(input)) refused_.push_back({input, failure});
}

std::optional<Failure> RefusedInputs::RefusalOf(const RunInput& input) const {
    for (const auto& [known, failure] : refused_)
        if (known == input) return failure;
    return std::nullopt;
}

std::optional<Failure> RefusedInputs::RefusalWith(int32_t message) const {
    for (const auto& [input, failure] : refused_)
        if (failure.message == message) return failure;
    return std::nullopt;
}

}  // namespace kiv
