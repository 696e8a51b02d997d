#pragma once
// The object builder: every object of the model is made here, as a copy of
// another object, from an object text of the cache, or from the built-in
// catalogue. Texts and catalogue objects take one road: both become a
// BuiltinShape, which one routine checks and turns into records at the tails of
// the global lists.
//
// BuildNewObject hands its outcome back by value: the new object, at
// ObjectListTail; or the failure, with no new object: a data error
// (Fault::BadOperands), memory (Fault::OutOfMemory), the catalogue's own text
// when a generator refuses its parameters (Fault::NoResult), or a cancel
// (Fault::Cancelled, no text). A face without a plane is told through the
// control at once, as it happens. BuildObject, the protocol run's road, leaves
// the same in model().ErrorCode and model().ErrorText: 0 and a new object; 40
// (data error) or 41 (memory) with the text; or 0 with the catalogue's text.
// Whatever fails leaves the model as it was.

#include <cstdint>
#include <string>

#include "core/model_records.h"
#include "core/outcome.h"
#include "protocol/builtin_shape.h"
#include "protocol/object_text_reader.h"

namespace kiv {

inline constexpr int32_t DataErrorCode = 40;

// With a source: a copy of it. Otherwise fileName is the object name followed
// by ".dat"; mode >= 1 (the type number of a built-in name) builds it from the
// catalogue, any other mode from the cached object text of that name.
// headerColour, the colour of the object's header line, replaces the colour
// that the catalogue gives. True when a new object was made. A cancel request
// of the control between the steps of a build leaves no object and no error.
Outcome<Objektdaten*> BuildNewObject(const Objektdaten* source, int mode, const std::string& fileName,
                                     const std::string& headerColour = std::string(),
                                     const RunControl& control = {});
bool BuildObject(const Objektdaten* source, int mode, const std::string& fileName,
                 const std::string& headerColour = std::string(), const RunControl& control = {});

// The ErrorCode of a build's failure: 40, 41, or 0 for a refusal or a cancel.
int32_t BuildErrorCode(const Failure& failure);

// The first data error of the shape in the order the builder meets them: point
// count, edge count, each edge's point numbers, then face by face its edge
// count and its edge numbers. `stop` is where an object text could not go on;
// its error follows those of the parts read before it. Empty when the shape
// can be built.
std::string ShapeDataError(const BuiltinShape& shape, const ObjectTextStop& stop = ObjectTextStop());

// The first data error of the cached object text of that name, as the builder
// would meet it; empty when the text can be built.
std::string CachedTextDataError(const std::string& name);

}  // namespace kiv
